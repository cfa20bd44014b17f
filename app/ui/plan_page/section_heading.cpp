/*
 * Lays a title beside a flow of controls. On each resize it switches to stacking them when the
 * width cannot fit both preferred widths plus the spacing. The flow aligns its controls right only
 * in the side-by-side arrangement.
 */
#include "ui/plan_page/section_heading.h"

#include "ui/common/flow_layout.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace rolvane {

SectionHeading::SectionHeading(QLabel* title, const QList<QWidget*>& controls, QWidget* parent)
    : QWidget(parent), m_title(title), m_controls(new QWidget(this)), m_flow(new FlowLayout(m_controls, 12)),
      m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
    // With an ignored horizontal policy, the heading's size hint never forces a minimum width on
    // the page.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_flow->setContentsMargins(0, 0, 0, 0);
    m_flow->setAlignRight(true);
    for (QWidget* control : controls) {
        m_flow->addWidget(control);
    }
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(8);
    m_layout->addWidget(title);
    m_layout->addWidget(m_controls, 1);
}

void SectionHeading::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // For example, a title of 120 px, spacing of 8 and controls of 200 need 328 px, so at a width
    // of 320 the heading stacks.
    const bool beside = m_title->sizeHint().width() + m_layout->spacing() + m_flow->sizeHint().width() <=
                        event->size().width();
    const auto direction = beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_layout->direction() != direction) {
        m_layout->setDirection(direction);
        m_flow->setAlignRight(beside);
    }
}

} // namespace rolvane
