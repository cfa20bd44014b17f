/*
 * A strip that starts hidden, with a warning icon, a stretching text label and an outlined button
 * whose click is re-emitted as openRequested. setText is the only thing that shows it. The text is
 * copied to the accessible name, and the banner is visible exactly while the text is non-empty.
 */
#include "ui/vehicle_page/month_end_banner.h"

#include "ui/common/buttons.h"
#include "ui/common/icons.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace rolvane {

MonthEndBanner::MonthEndBanner(QWidget* parent)
    : QFrame(parent), m_label(createLabel({}, TextRole::body)),
      m_open(
          createButton(QStringLiteral("一括入力"), ButtonVariant::outlined, QStringLiteral("table_view"))) {
    setObjectName(QStringLiteral("monthEndBanner"));
    m_label->setObjectName(QStringLiteral("monthEndBannerText"));
    m_open->setObjectName(QStringLiteral("monthEndBannerButton"));
    auto* icon = new QLabel;
    icon->setPixmap(materialPixmap(QStringLiteral("warning_amber"), 22, theme::noticeIcon));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 8, 10, 8);
    layout->setSpacing(10);
    layout->addWidget(icon);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_open);
    connect(m_open, &QPushButton::clicked, this, &MonthEndBanner::openRequested);
    hide();
}

void MonthEndBanner::setText(const QString& text) {
    m_label->setText(text);
    setAccessibleName(text);
    setVisible(!text.isEmpty());
}

} // namespace rolvane
