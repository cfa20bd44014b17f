/*
 * Lays items out left to right and wraps them into rows. arrange() both measures and places: with
 * apply false it only returns the height needed for a width (heightForWidth), and with apply true
 * it also sets each item's geometry (setGeometry). sizeHint asks for everything in one row;
 * minimumSize asks only for the largest single item minimum. The layout owns its items and deletes
 * them in the destructor. setAlignRight moves every row against the right edge.
 */
#include "ui/common/flow_layout.h"

#include <QWidget>

#include <algorithm>

namespace rolvane {

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(spacing);
}

FlowLayout::~FlowLayout() {
    // takeAt returns nullptr once no items are left, which ends the loop.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::setAlignRight(bool alignRight) {
    m_alignRight = alignRight;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}
int FlowLayout::count() const {
    return int(m_items.size());
}
QLayoutItem* FlowLayout::itemAt(int index) const {
    // QList::value gives nullptr for an index out of range, as QLayout expects from itemAt.
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    // No expanding direction, so items keep their size hints instead of stretching.
    return {};
}
// Tells parent layouts to ask heightForWidth, so a narrower width gets the taller, wrapped height.
bool FlowLayout::hasHeightForWidth() const {
    return true;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : m_items) {
        size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
    // One row of everything: the width this layout would like when there is room.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        const QSize hint = item->sizeHint();
        // Spacing goes only between items: three 50 px items with spacing 8 give 50 + 58 + 58 =
        // 166.
        width += hint.width() + (width > 0 ? spacing() : 0);
        height = std::max(height, hint.height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();
    int y = area.y();
    int index = 0;
    int total = 0;
    while (index < m_items.size()) {
        // Collect one row: as many items as fit, at least one.
        QList<QLayoutItem*> row;
        int rowWidth = 0;
        int rowHeight = 0;
        for (; index < m_items.size(); ++index) {
            QLayoutItem* item = m_items[index];
            // Empty items, such as hidden widgets, take neither room nor a gap.
            if (item->isEmpty()) {
                continue;
            }
            const QSize hint = item->sizeHint();
            const int needed = rowWidth + (row.isEmpty() ? 0 : gap) + hint.width();
            // The first item of a row is always taken, even if it is wider than the area, so every
            // pass makes progress. With width 200, gap 8 and three 90 px items: 90 fits, 188 fits,
            // 286 breaks, giving a row of two and then a row of one.
            if (!row.isEmpty() && needed > area.width()) {
                break;
            }
            row.append(item);
            rowWidth = needed;
            rowHeight = std::max(rowHeight, hint.height());
        }
        // The row can only be empty when all the remaining items are empty.
        if (row.isEmpty()) {
            break;
        }
        // For right alignment the row ends at area.right(): with area x 0 and width 200 (right
        // 199), a 188 px row starts at x = 12.
        int x = m_alignRight ? area.right() + 1 - rowWidth : area.x();
        for (QLayoutItem* item : row) {
            const QSize hint = item->sizeHint();
            // An item wider than the area is squeezed to the area width.
            const int width = std::min(hint.width(), area.width());
            if (apply) {
                // Items are centred vertically in their row: a 30 px item in a 40 px row is moved
                // down 5.
                item->setGeometry(QRect(x, y + (rowHeight - hint.height()) / 2, width, hint.height()));
            }
            x += width + gap;
        }
        // The bottom of the last row so far, relative to the top of the area; the gap after the
        // last row is not counted.
        total = y + rowHeight - area.y();
        y += rowHeight + gap;
    }
    const QMargins margins = contentsMargins();
    // The margins removed at the start are added back, so the result is the full height of the
    // layout.
    return total + margins.top() + margins.bottom();
}

} // namespace rolvane
