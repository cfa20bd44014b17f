/*
 * Lays out a screen header with the title and subtitle stacked on the left and any trailing
 * controls in a right-aligned FlowLayout beside them. On each resize, arrange() checks whether the
 * controls still fit beside the texts. If they do not, it turns the outer box vertical, so the
 * controls sit below the texts, left-aligned and free to wrap.
 */
#include "ui/common/page_header.h"

#include "ui/common/flow_layout.h"
#include "ui/common/text.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace rolvane {

namespace {

// The texts keep at least this much beside the trailing controls before those move underneath.
constexpr int kMinimumTextWidth = 320;

} // namespace

PageHeader::PageHeader(const QString& title, const QString& subtitle, const QList<QWidget*>& trailing,
                       QWidget* parent)
    : QWidget(parent), m_title(createLabel(title, TextRole::headline)),
      m_subtitle(createLabel(subtitle, TextRole::subtitle)),
      m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
    setObjectName(QStringLiteral("pageHeader"));
    m_title->setObjectName(QStringLiteral("pageTitle"));
    m_subtitle->setObjectName(QStringLiteral("pageSubtitle"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    m_layout->addLayout(texts, 1);
    // Without trailing controls, m_trailing stays null and arrange() does nothing.
    if (!trailing.isEmpty()) {
        m_trailing = new QWidget(this);
        m_trailing->setObjectName(QStringLiteral("pageHeaderTrailing"));
        m_trailingLayout = new FlowLayout(m_trailing, 8);
        m_trailingLayout->setAlignRight(true);
        for (QWidget* control : trailing) {
            m_trailingLayout->addWidget(control);
        }
        m_layout->addWidget(m_trailing, 0, Qt::AlignVCenter);
    }
}

void PageHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(event->size().width());
}

void PageHeader::arrange(int width) {
    if (!m_trailing) {
        return;
    }
    // Example: a 700-pixel header whose controls hint 300 wide leaves 700 − 300 − 12 = 388 ≥ 320,
    // so they stay beside the texts. At 600 only 288 remains, and they move underneath.
    const bool beside =
        width - m_trailingLayout->sizeHint().width() - m_layout->spacing() >= kMinimumTextWidth;
    const auto direction = beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // The layout changes only when the direction differs. When stacked, the alignment is cleared
    // so the controls span the width and wrap there.
    if (m_layout->direction() != direction) {
        m_layout->setDirection(direction);
        m_trailingLayout->setAlignRight(beside);
        m_layout->setAlignment(m_trailing, beside ? Qt::AlignVCenter : Qt::Alignment());
    }
}

} // namespace rolvane
