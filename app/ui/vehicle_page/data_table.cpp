/*
 * Implements a table view that never scrolls vertically: its fixed height is the header, plus
 * every row, plus a horizontal bar when one is shown, so the page around it scrolls instead.
 * Column widths are measured on each model reset from the heading and the model's widest-row hint.
 * On every resize, the spare or missing width goes to the flex column. Hover and focus changes
 * repaint only the rows they touch, for the delegates. Clicks on the menu column, the context
 * menu, and Enter, Space or the menu key all emit menuRequested with a global position.
 */
#include "ui/vehicle_page/data_table.h"

#include "ui/common/page_reveal.h"
#include "ui/vehicle_page/table_delegates.h"
#include "ui/vehicle_page/table_roles.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <numeric>

namespace rolvane {

DataTable::DataTable(const QString& accessibleName, QWidget* parent) : QTableView(parent) {
    setAccessibleName(accessibleName);
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of walking through thousands of cells.
    setTabKeyNavigation(false);
    setMouseTracking(true);
    // No vertical bar is needed, because updateHeight makes the table tall enough for every row.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setItemDelegate(new CellDelegate(this));

    // Fixed row heights: a model of tens of thousands of rows resets without measuring any row.
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(rowHeight);

    QHeaderView* columns = horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setHighlightSections(false);
    columns->setSectionsClickable(false);
    columns->setFixedHeight(headerHeight);
    // Its sections are padded like the cells (CellDelegate::padding) in the stylesheet.
    columns->setObjectName(QStringLiteral("dataTableHeader"));

    // A horizontal bar appearing or going away changes the height the table needs.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &DataTable::updateHeight);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // m_menuColumn stays -1 until setMenuColumn is called, so no click matches before then.
        if (index.column() == m_menuColumn) {
            emit menuRequested(index.row(), menuPosition(index.row()));
        }
    });
}

void DataTable::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    // Each reset measures the columns again from the new rows.
    connect(model, &QAbstractItemModel::modelReset, this, &DataTable::fitToContents);
    fitToContents();
}

void DataTable::setMenuColumn(int column) {
    m_menuColumn = column;
    setItemDelegateForColumn(column, new IconCellDelegate(IconCellDelegate::Look::rowMenu, this));
}

void DataTable::setFlexColumn(int column) {
    m_flexColumn = column;
}

void DataTable::setMaximumColumnWidth(int column, int width) {
    m_maximumWidths.insert(column, width);
}

QPoint DataTable::menuPosition(int row) const {
    // Without a menu column, the menu opens under the row's first cell.
    const int column = m_menuColumn >= 0 ? m_menuColumn : 0;
    const QRect cell = visualRect(model()->index(row, column));
    // The menu is anchored at the bottom centre of the cell, so it opens just below it.
    return viewport()->mapToGlobal(QPoint(cell.center().x(), cell.bottom()));
}

int DataTable::headingWidth(int column) const {
    QFont headerFont = horizontalHeader()->font();
    headerFont.setWeight(QFont::Medium);
    const QString title = model()->headerData(column, Qt::Horizontal).toString();
    return QFontMetrics(headerFont).horizontalAdvance(title) + 2 * CellDelegate::padding + 4;
}

int DataTable::naturalWidth(int column) {
    int width = headingWidth(column);
    const int widest = model()->headerData(column, Qt::Horizontal, table_roles::widestRow).toInt();
    // Only the model's hinted widest row is measured, not every row, so sizing stays cheap for
    // large models. A hint of -1, or one past the last row, leaves the heading width.
    if (widest >= 0 && widest < model()->rowCount()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex index = model()->index(widest, column);
        width = qMax(width, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    // The cap applies only to columns given a maximum; other columns keep their natural width.
    return qMin(width, m_maximumWidths.value(column, width));
}

void DataTable::fitToContents() {
    if (!model()) {
        return;
    }
    m_naturalWidths.clear();
    for (int column = 0; column < model()->columnCount(); ++column) {
        m_naturalWidths.append(naturalWidth(column));
    }
    spreadColumns();
    updateHeight();
}

void DataTable::spreadColumns() {
    const int natural = std::accumulate(m_naturalWidths.begin(), m_naturalWidths.end(), 0);
    const int spare = viewport()->width() - natural;
    for (int column = 0; column < m_naturalWidths.size(); ++column) {
        int width = m_naturalWidths[column];
        if (column == m_flexColumn) {
            // Short of room the flex column (notes, related history) gives way first, down to its
            // heading, so that the menu column stays in view before the table scrolls sideways.
            width = spare >= 0 ? width + spare : qMax(qMin(width, headingWidth(column)), width + spare);
        }
        horizontalHeader()->resizeSection(column, width);
    }
}

void DataTable::updateHeight() {
    const int rows = model() ? model()->rowCount() : 0;
    const QScrollBar* bar = horizontalScrollBar();
    // The bar's height counts only while the bar has a range, that is, while the columns overflow.
    const int barHeight = bar->maximum() > 0 ? bar->sizeHint().height() : 0;
    setFixedHeight(headerHeight + rows * rowHeight + barHeight);
}

void DataTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    spreadColumns();
}

void DataTable::setHovered(int row, int column) {
    if (row == m_hoveredRow && column == m_hoveredColumn) {
        return;
    }
    const int previous = m_hoveredRow;
    m_hoveredRow = row;
    m_hoveredColumn = column;
    // Both the old and the new row are repainted, so the old highlight clears.
    updateRow(previous);
    updateRow(row);
}

void DataTable::updateRow(int row) {
    if (row >= 0) {
        viewport()->update(0, rowViewportPosition(row), viewport()->width(), rowHeight);
    }
}

// The current row is tinted while the table has the focus: it is the row the keys act on.
void DataTable::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    updateRow(currentIndex().row());
}

void DataTable::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    updateRow(currentIndex().row());
}

void DataTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    updateRow(previous.row());
    updateRow(current.row());
    if (current.isValid()) {
        revealRow(current.row());
    }
}

void DataTable::revealRow(int row) {
    // The page scrolls, not the table: bring the row the keys moved to into the page's view.
    revealInPage(viewport(), QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight));
}

void DataTable::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // rowAt and columnAt return -1 outside the cells, which clears the highlight.
    setHovered(rowAt(at.y()), columnAt(at.x()));
    QTableView::mouseMoveEvent(event);
}

bool DataTable::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) {
        // Move events stop at the viewport's edge, so leaving must clear the hover or the last row
        // would stay lit.
        setHovered(-1, -1);
    }
    return QTableView::viewportEvent(event);
}

void DataTable::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Menu:
        // Without a current row, the key falls through to the default handling.
        if (current.isValid()) {
            emit menuRequested(current.row(), menuPosition(current.row()));
            return;
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

void DataTable::contextMenuEvent(QContextMenuEvent* event) {
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    // A context menu from the keyboard uses the current row and opens under its menu cell; one
    // from the mouse uses the row under the pointer and opens at the pointer.
    const int row = byMouse ? rowAt(event->pos().y()) : currentIndex().row();
    // Outside any row, nothing is emitted and the event is not passed on.
    if (row >= 0) {
        emit menuRequested(row, byMouse ? event->globalPos() : menuPosition(row));
    }
}

} // namespace rolvane
