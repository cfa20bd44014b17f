/*
 * Shows a FigureTable as a read-only table. FigureTableModel serves its cells and headers, aligns
 * numeric columns to the right and shows faint rows in the outline colour. FigureTableView sizes
 * itself to that content. Each setFigures resets the model, and the modelReset signal makes the
 * view measure its columns and fix its height so every row shows with no vertical scroll bar. A
 * resize refits only the height, since that depends on whether a sideways scroll bar is showing.
 */
#include "ui/charts/figure_table.h"

#include "ui/common/formats.h"
#include "ui/theme.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace rolvane {

void FigureTableModel::setFigures(FigureTable figures) {
    // A full reset, since the new figures may have a different number of rows and columns.
    beginResetModel();
    m_figures = std::move(figures);
    endResetModel();
}

int FigureTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_figures.rows.size());
}

int FigureTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_figures.headers.size());
}

QVariant FigureTableModel::data(const QModelIndex& index, int role) const {
    // Rejects indexes from other models or with a parent before the row vector is indexed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const auto& row = m_figures.rows[std::size_t(index.row())];
    const std::size_t column = std::size_t(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // The accessible text matches the display text so a screen reader reads the cell. A row
        // shorter than the headers shows empty cells past its end.
        return column < row.size() ? toQString(row[column]) : QString();
    case Qt::TextAlignmentRole: {
        // The numeric and faint vectors may be shorter than the columns or rows; a missing entry
        // counts as false.
        const bool numeric = column < m_figures.numeric.size() && m_figures.numeric[column];
        return QVariant::fromValue(Qt::AlignVCenter | (numeric ? Qt::AlignRight : Qt::AlignLeft));
    }
    case Qt::ForegroundRole: {
        const std::size_t rowIndex = std::size_t(index.row());
        const bool faint = rowIndex < m_figures.faint.size() && m_figures.faint[rowIndex];
        // An empty QVariant leaves the view's usual text colour.
        return faint ? QVariant(theme::outline) : QVariant();
    }
    default:
        return {};
    }
}

QVariant FigureTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only column headers have data; the vertical header is hidden.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return toQString(m_figures.headers[std::size_t(section)]);
    }
    if (role == Qt::TextAlignmentRole) {
        const bool numeric =
            std::size_t(section) < m_figures.numeric.size() && m_figures.numeric[std::size_t(section)];
        return QVariant::fromValue(Qt::AlignVCenter | (numeric ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

FigureTableView::FigureTableView(const QString& accessibleName, QWidget* parent)
    : QTableView(parent), m_model(new FigureTableModel(this)) {
    setObjectName(QStringLiteral("figureTable"));
    setProperty("role", QStringLiteral("figureTable"));
    setAccessibleName(accessibleName);
    setModel(m_model);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table; the arrow keys walk its cells.
    setTabKeyNavigation(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row is fixed at rowHeight, which is what fitHeight multiplies by the row count.
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setStretchLastSection(true);
    // Refitting on modelReset means each setFigures resizes the columns and the height.
    connect(m_model, &QAbstractItemModel::modelReset, this, &FigureTableView::fitToRows);
}

void FigureTableView::setFigures(FigureTable figures) {
    m_model->setFigures(std::move(figures));
}

void FigureTableView::setScrollsSideways(bool sideways) {
    m_scrollsSideways = sideways;
    setHorizontalScrollBarPolicy(sideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    fitToRows();
}

void FigureTableView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitHeight();
}

void FigureTableView::fitToRows() {
    // As wide as its widest cells with room around them, the last column taking what is left.
    m_columnsWidth = 0;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        // Example: a header hint of 60 and a widest cell of 80 give a column 80 + 32 = 112 wide.
        const int natural =
            std::max(horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column)) + columnPadding;
        horizontalHeader()->resizeSection(column, natural);
        m_columnsWidth += natural;
    }
    const int width = m_columnsWidth + 2 * frameWidth();
    // A table that scrolls sideways may shrink to any width. Otherwise its minimum is the full
    // width of its columns, so no column is cut.
    setMinimumWidth(m_scrollsSideways ? 0 : width);
    // The table may grow up to 120 pixels wider than its columns; the stretched last column takes
    // that room.
    setMaximumWidth(width + stretchAllowance);
    fitHeight();
}

void FigureTableView::fitHeight() {
    // The scroll bar's height counts only when the columns are wider than the viewport, and that
    // changes with each resize.
    const bool sideways = m_scrollsSideways && m_columnsWidth > width() - 2 * frameWidth();
    // Example: with a 30-pixel header, 3 rows and a 1-pixel frame, the height is 30 + 90 + 2 =
    // 122.
    setFixedHeight(horizontalHeader()->sizeHint().height() + m_model->rowCount() * rowHeight +
                   (sideways ? horizontalScrollBar()->sizeHint().height() : 0) + 2 * frameWidth());
}

} // namespace rolvane
