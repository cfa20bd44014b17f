/*
 * Mirrors a wide table's horizontal scroll bar along the bottom edge of the page's viewport while
 * the table's own bar is scrolled out of view. The two bars copy each other's value, and range
 * changes on the table's bar are copied over. place decides visibility and geometry. It runs when
 * the page scrolls, and on moves, resizes, shows and hides of the table, of each ancestor up to
 * the viewport, and of the viewport itself.
 */
#include "ui/vehicle_page/sticky_scroll_bar.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollArea>
#include <QTableView>

namespace rolvane {

StickyScrollBar::StickyScrollBar(QAbstractScrollArea* table, QScrollArea* page)
    : QScrollBar(Qt::Horizontal, page->viewport()), m_table(table), m_page(page) {
    setObjectName(QStringLiteral("stickyScrollBar"));
    setAccessibleName(table->accessibleName());
    hide();
    QScrollBar* own = table->horizontalScrollBar();
    connect(own, &QScrollBar::rangeChanged, this, [this](int minimum, int maximum) {
        setRange(minimum, maximum);
        place();
    });
    // The value is synced both ways without looping, because a scroll bar emits valueChanged only
    // when its value actually changes.
    connect(own, &QScrollBar::valueChanged, this, &QScrollBar::setValue);
    connect(this, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    connect(page->verticalScrollBar(), &QScrollBar::valueChanged, this, &StickyScrollBar::place);
    // The table moves on the page whenever something above it changes size.
    for (QWidget* watched = table; watched && watched != page->viewport();
         watched = watched->parentWidget()) {
        watched->installEventFilter(this);
    }
    page->viewport()->installEventFilter(this);
}

bool StickyScrollBar::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    default:
        break;
    }
    // Events are only watched here and never consumed.
    return QScrollBar::eventFilter(watched, event);
}

void StickyScrollBar::place() {
    QWidget* viewport = m_page->viewport();
    const QScrollBar* own = m_table->horizontalScrollBar();
    // The table's rectangle in viewport coordinates.
    const QRect table(m_table->mapTo(viewport, QPoint(0, 0)), m_table->size());
    const int barHeight = own->sizeHint().height();
    const int bottom = viewport->height();
    int header = 0;
    if (const auto* view = qobject_cast<const QTableView*>(m_table)) {
        header = view->horizontalHeader()->height();
    }
    // Needed while the table is wide, its own bar is below the screen and some rows are on it.
    const bool needed = m_table->isVisible() && own->maximum() > 0 && table.bottom() >= bottom &&
                        table.top() + header + barHeight < bottom;
    if (!needed) {
        hide();
        return;
    }
    setPageStep(own->pageStep());
    setSingleStep(own->singleStep());
    setRange(own->minimum(), own->maximum());
    setValue(own->value());
    // Spans the table's width along the viewport's bottom edge.
    setGeometry(table.left(), bottom - barHeight, table.width(), barHeight);
    // Kept above the page content it overlaps.
    raise();
    show();
}

} // namespace rolvane
