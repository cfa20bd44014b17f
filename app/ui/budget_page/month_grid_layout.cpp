/*
 * Lays out the month cards in rows of columns, taking each column's position and width from
 * monthGridColumnSpans for the width available. One routine, arrange, both measures and places:
 * heightForWidth and sizeHint call it only to measure, and setGeometry calls it to set each item's
 * rectangle. The layout owns its items and deletes those it still holds when it is destroyed.
 */
#include "ui/budget_page/month_grid_layout.h"

#include "domain/plan_texts.h"

#include <QWidget>

#include <algorithm>

namespace rolvane {

MonthGridLayout::MonthGridLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
}

MonthGridLayout::~MonthGridLayout() {
    // Deletes only the items still held; an item removed through takeAt belongs to the caller.
    qDeleteAll(m_items);
}

void MonthGridLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

int MonthGridLayout::count() const {
    return int(m_items.size());
}

QLayoutItem* MonthGridLayout::itemAt(int index) const {
    // QList::value returns nullptr for an index out of range, as itemAt must.
    return m_items.value(index);
}

QLayoutItem* MonthGridLayout::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations MonthGridLayout::expandingDirections() const {
    return Qt::Horizontal;
}

bool MonthGridLayout::hasHeightForWidth() const {
    return true;
}

int MonthGridLayout::heightForWidth(int width) const {
    // Measures only; the zero height of the rectangle is not used.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize MonthGridLayout::minimumSize() const {
    // The height follows the width (heightForWidth); alone, one card is the least it needs.
    QSize size;
    for (const QLayoutItem* item : m_items) {
        // Takes the largest minimum width and height over all cards, each independently.
        size = size.expandedTo(item->minimumSize());
    }
    return size;
}

QSize MonthGridLayout::sizeHint() const {
    return {1250, heightForWidth(1250)};
}

void MonthGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Fills rows of columns.size() items, each row as high as its tallest card's sizeHint. For
// example, 5 cards in 4 columns, with rows of height 120 and 90, give 120+10+90 = 220 when the gap
// is 10.
int MonthGridLayout::arrange(const QRect& rect, bool apply) const {
    const std::vector<GridColumn> columns = monthGridColumnSpans(rect.width());
    int top = rect.top();
    for (qsizetype first = 0; first < m_items.size(); first += qsizetype(columns.size())) {
        const qsizetype end = std::min(m_items.size(), first + qsizetype(columns.size()));
        int rowHeight = 0;
        for (qsizetype i = first; i < end; ++i) {
            rowHeight = std::max(rowHeight, m_items[i]->sizeHint().height());
        }
        if (apply) {
            for (qsizetype i = first; i < end; ++i) {
                const GridColumn& column = columns[std::size_t(i - first)];
                // Each card spans its column's width and the whole row height, offset by the
                // rectangle's left edge.
                m_items[i]->setGeometry(QRect(rect.left() + column.left, top, column.width, rowHeight));
            }
        }
        top += rowHeight + kMonthGridGap;
    }
    // The gap added after the last row is taken back, and an empty layout measures 0.
    return m_items.isEmpty() ? 0 : top - kMonthGridGap - rect.top();
}

} // namespace rolvane
