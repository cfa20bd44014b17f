/*
 * Places two widgets in one box layout that runs top to bottom and turns left to right when the
 * widget is at least sideBySideFrom pixels wide, checked on every resize. The first widget gets
 * stretch 1 and takes the spare room; the second gets no stretch and is aligned to the top.
 */
#include "ui/charts/side_by_side.h"

#include "ui/theme.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace rolvane {

SideBySide::SideBySide(QWidget* first, QWidget* second, int sideBySideFrom, QWidget* parent)
    : QWidget(parent), m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this)),
      m_sideBySideFrom(sideBySideFrom) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(theme::sectionSpacing);
    m_layout->addWidget(first, 1);
    m_layout->addWidget(second, 0, Qt::AlignTop);
}

bool SideBySide::isSideBySide() const {
    return m_layout->direction() == QBoxLayout::LeftToRight;
}

void SideBySide::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const auto direction =
        event->size().width() >= m_sideBySideFrom ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // The direction is set only when it changes, so ordinary resizes do not lay the box out again.
    if (direction != m_layout->direction()) {
        m_layout->setDirection(direction);
    }
}

} // namespace rolvane
