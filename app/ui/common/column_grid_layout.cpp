/*
 * Lays items out in equal columns using QLayout, and owns its items. arrange() drops empty
 * (hidden) items, asks the column rule how many columns fit the width, and takes each cell's left
 * edge and width from columnSpans. The same arrange() serves both measuring (heightForWidth,
 * sizeHint) and placing (setGeometry), so size and placement always agree. balanced() wraps
 * balancedColumns and records the minimum column width that sizeHint uses.
 */
#include "ui/common/column_grid_layout.h"

#include "presentation/column_grid.h"

#include <QWidget>

#include <algorithm>

namespace rolvane {

ColumnGridLayout::ColumnGridLayout(QWidget* parent, int gap, ColumnRule columns, int preferredWidth)
    : QLayout(parent), m_columns(std::move(columns)), m_preferredWidth(preferredWidth) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(gap);
}

// Deleting a QWidgetItem leaves its widget alone; the widgets stay with their parent.
ColumnGridLayout::~ColumnGridLayout() {
    qDeleteAll(m_items);
}

ColumnGridLayout* ColumnGridLayout::balanced(QWidget* parent, int gap, int minimumColumnWidth) {
    auto* layout = new ColumnGridLayout(parent, gap, [gap, minimumColumnWidth](int width, int itemCount) {
        return balancedColumns(width, minimumColumnWidth, gap, itemCount);
    });
    layout->m_minimumColumnWidth = minimumColumnWidth;
    return layout;
}

// There is no invalidate(), so the other items keep their places; `to` is parented to the layout's
// widget and takes over the old cell's rectangle.
bool ColumnGridLayout::replaceInPlace(QWidget* from, QWidget* to) {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [from](const QLayoutItem* item) { return item->widget() == from; });
    if (found == m_items.end()) {
        return false;
    }
    const QRect cell = (*found)->geometry();
    delete *found;
    addChildWidget(to);
    *found = new QWidgetItem(to);
    to->setGeometry(cell);
    return true;
}

void ColumnGridLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

int ColumnGridLayout::count() const {
    return int(m_items.size());
}

QLayoutItem* ColumnGridLayout::itemAt(int index) const {
    // value() gives null past the end, which is what QLayout expects when it walks the items.
    return m_items.value(index);
}

QLayoutItem* ColumnGridLayout::takeAt(int index) {
    // An out-of-range index gives null and leaves the list unchanged.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations ColumnGridLayout::expandingDirections() const {
    // Only the width expands; the height always comes from heightForWidth.
    return Qt::Horizontal;
}

bool ColumnGridLayout::hasHeightForWidth() const {
    return true;
}

int ColumnGridLayout::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    // Measures with apply false: arrange reads only the width and the top, so the height of 0 does
    // not matter.
    return arrange(QRect(0, 0, width, 0), false) + margins.top() + margins.bottom();
}

QSize ColumnGridLayout::minimumSize() const {
    // The height follows the width (heightForWidth); alone, one item is the least it needs.
    QSize size;
    for (const QLayoutItem* item : m_items) {
        size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize ColumnGridLayout::sizeHint() const {
    // A balanced grid would like one row of its narrowest columns; a fixed rule its preferred width.
    int width = m_preferredWidth;
    if (m_minimumColumnWidth > 0) {
        const int visible = int(std::count_if(m_items.begin(), m_items.end(),
                                              [](const QLayoutItem* item) { return !item->isEmpty(); }));
        // Example: 3 visible items, 210 px columns and spacing 16 give 3 × 210 + 2 × 16 = 662 px.
        width = visible * m_minimumColumnWidth + std::max(0, visible - 1) * spacing();
    }
    return {width, heightForWidth(width)};
}

void ColumnGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect.marginsRemoved(contentsMargins()), true);
}

int ColumnGridLayout::arrange(const QRect& rect, bool apply) const {
    QList<QLayoutItem*> visible;
    std::copy_if(m_items.begin(), m_items.end(), std::back_inserter(visible),
                 [](const QLayoutItem* item) { return !item->isEmpty(); });
    if (visible.isEmpty()) {
        return 0;
    }
    const int gap = spacing();
    const std::vector<GridColumn> columns =
        columnSpans(rect.width(), m_columns(rect.width(), int(visible.size())), gap);
    // One row holds as many items as there are columns.
    const qsizetype perRow = qsizetype(columns.size());
    int top = rect.top();
    // Example: 5 items at 2 per row make the rows [0, 1], [2, 3] and [4]; the last row fills only
    // the first column.
    for (qsizetype first = 0; first < visible.size(); first += perRow) {
        const qsizetype end = std::min(visible.size(), first + perRow);
        int rowHeight = 0;
        for (qsizetype i = first; i < end; ++i) {
            const QLayoutItem* item = visible[i];
            const int width = columns[std::size_t(i - first)].width;
            // Items that support height-for-width are measured at their column's width; the others
            // give their size hint's height.
            rowHeight = std::max(rowHeight, item->hasHeightForWidth() ? item->heightForWidth(width)
                                                                      : item->sizeHint().height());
        }
        if (apply) {
            for (qsizetype i = first; i < end; ++i) {
                const GridColumn& column = columns[std::size_t(i - first)];
                visible[i]->setGeometry(QRect(rect.left() + column.left, top, column.width, rowHeight));
            }
        }
        top += rowHeight + gap;
    }
    // Drops the gap after the last row: rows 100 and 80 high with a gap of 10 leave top 200 above
    // the start, so the height is 190.
    return top - gap - rect.top();
}

} // namespace rolvane
