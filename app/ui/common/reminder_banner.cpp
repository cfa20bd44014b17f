/*
 * Builds a hidden framed row of a warning icon, a stretching label and an outlined button, and
 * names the label and button after the banner's own object name. setText then sets both the shown
 * text and whether the banner is visible.
 */
#include "ui/common/reminder_banner.h"

#include "ui/common/buttons.h"
#include "ui/common/icons.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace rolvane {

ReminderBanner::ReminderBanner(const QString& objectName, const QString& buttonText, QWidget* parent)
    : QFrame(parent), m_label(createLabel({}, TextRole::body)),
      m_open(createButton(buttonText, ButtonVariant::outlined, QStringLiteral("table_view"))) {
    setObjectName(objectName);
    // The role property is what the style rules can select on to give the banner its look.
    setProperty("role", QStringLiteral("reminderBanner"));
    m_label->setObjectName(objectName + QStringLiteral("Text"));
    m_open->setObjectName(objectName + QStringLiteral("Button"));
    auto* icon = new QLabel;
    icon->setPixmap(materialPixmap(QStringLiteral("warning_amber"), 22, theme::noticeIcon));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 8, 10, 8);
    layout->setSpacing(10);
    layout->addWidget(icon);
    // Stretch 1 gives the label all spare width, so the icon and button keep their natural sizes.
    layout->addWidget(m_label, 1);
    layout->addWidget(m_open);
    connect(m_open, &QPushButton::clicked, this, &ReminderBanner::openRequested);
    // Stays hidden until setText gives it non-empty text.
    hide();
}

void ReminderBanner::setText(const QString& text) {
    m_label->setText(text);
    // The accessible name follows the text, so an assistive tool reads the reminder itself.
    setAccessibleName(text);
    setVisible(!text.isEmpty());
}

} // namespace rolvane
