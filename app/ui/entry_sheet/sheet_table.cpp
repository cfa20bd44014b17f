/*
 * Implements the spreadsheet-like table. The constructor wires the delegate's move, leave and
 * paste signals to the table's own slots, and editRow is the one path that makes a row's value
 * field current and opens it. Because CurrentChanged is an edit trigger, setting the current index
 * opens the editor, so editRow calls edit() only when the field is already current. Tab runs
 * through focusNextPrevChild and tabFrom, which either step to the row's tick or leave the table
 * through leave(). Subclasses set the column widths in arrangeColumns, which runs after every
 * resize and every model reset.
 */
#include "ui/entry_sheet/sheet_table.h"

#include "ui/entry_sheet/sheet_delegate.h"
#include "ui/entry_sheet/sheet_model.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace rolvane {

namespace {

constexpr int kHeaderHeight = 44;

} // namespace

SheetTable::SheetTable(SheetModel* model, QWidget* parent)
    : QTableView(parent), m_model(model), m_delegate(new SheetDelegate(this)) {
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    // CurrentChanged opens the field whenever the current cell changes, which the row moves rely
    // on; AnyKeyPressed lets typing on a closed field open it.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // Tab is handled in focusNextPrevChild instead, so that the table stays one Tab stop.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(m_delegate);
    setModel(model);

    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(SheetDelegate::rowHeight);
    QHeaderView* columns = horizontalHeader();
    columns->setObjectName(QStringLiteral("dataTableHeader"));
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setStretchLastSection(true);
    columns->setHighlightSections(false);
    columns->setSectionsClickable(false);
    columns->setFixedHeight(kHeaderHeight);

    connect(m_delegate, &SheetDelegate::moveRequested, this, &SheetTable::moveRows);
    connect(m_delegate, &SheetDelegate::leaveRequested, this, &SheetTable::tabFrom);
    connect(m_delegate, &SheetDelegate::pasteRequested, this, &SheetTable::paste);
    // A reset can change the texts the widths are measured from, so the columns are arranged
    // again.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { arrangeColumns(); });
}

bool SheetTable::tickOffered(int row) const {
    // A tick is offered exactly when the row's status cell carries the user-checkable flag.
    return m_model->index(row, m_model->statusColumn()).flags() & Qt::ItemIsUserCheckable;
}

void SheetTable::editRow(int row) {
    // Rows outside the model are ignored.
    if (row < 0 || row >= m_model->rowCount()) {
        return;
    }
    const QModelIndex field = m_model->index(row, m_model->valueColumn());
    setFocus(Qt::OtherFocusReason);
    // When the field is already current, setCurrentIndex would fire no change and so would open
    // nothing, which is why edit() is called directly.
    if (currentIndex() == field) {
        edit(field);
    } else {
        setCurrentIndex(field);
    }
    scrollTo(field);
}

void SheetTable::moveRows(int delta) {
    // The target is clamped to the rows, so ↑ on the first row or ↓ on the last reopens the same
    // row; with no current row (-1), a delta of 0 gives clamp(-1, 0, n-1) = 0.
    const int row = std::clamp(currentIndex().row() + delta, 0, m_model->rowCount() - 1);
    editRow(row);
}

void SheetTable::tabFrom(bool forward) {
    const QModelIndex current = currentIndex();
    // Forward from a value field goes to the tick only when the row offers one; the status cell
    // becomes current and the table keeps focus.
    if (forward && current.column() == m_model->valueColumn() && tickOffered(current.row())) {
        setCurrentIndex(m_model->index(current.row(), m_model->statusColumn()));
        setFocus(Qt::TabFocusReason);
        return;
    }
    // Backward from the tick returns to the same row's value field; every other case leaves the
    // table.
    if (!forward && current.column() == m_model->statusColumn()) {
        editRow(current.row());
        return;
    }
    leave(forward);
}

void SheetTable::leave(bool forward) {
    // Closing the open field first puts the focus back on the table, from where the chain goes on.
    if (QWidget* editor = QApplication::focusWidget(); editor && editor != this && isAncestorOf(editor)) {
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // Calls the scroll area's version so that SheetTable's own override is skipped, since that
    // override would send Tab back into tabFrom.
    QAbstractScrollArea::focusNextPrevChild(forward);
}

bool SheetTable::focusNextPrevChild(bool next) {
    // This applies only while the table itself holds focus and has a current cell; while an editor
    // is open, the delegate reports Tab through leaveRequested instead.
    if (hasFocus() && currentIndex().isValid()) {
        tabFrom(next);
        return true;
    }
    return QTableView::focusNextPrevChild(next);
}

void SheetTable::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Entering the table by Tab opens the current row's field, the first row's at first.
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) {
        return;
    }
    // With no current cell, Tab enters at row 0; when the tick is current, the table only takes
    // focus.
    if (!currentIndex().isValid()) {
        editRow(0);
    } else if (currentIndex().column() == m_model->valueColumn()) {
        edit(currentIndex());
    }
}

void SheetTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // The tint of the current row follows it.
    viewport()->update();
}

void SheetTable::paste(const QString& clipboard) {
    // With no current row (-1), the paste starts at row 0.
    const int row = std::max(currentIndex().row(), 0);
    // The model returns how many lines found no row; only a positive count is reported.
    const std::size_t overflow = m_model->paste(row, clipboard);
    if (overflow > 0) {
        emit pasteOverflowed(overflow);
    }
}

void SheetTable::keyPressEvent(QKeyEvent* event) {
    // Paste is tested before the key switch, so it follows the platform's paste sequence rather
    // than one fixed key.
    if (event == QKeySequence::Paste) {
        paste(QApplication::clipboard()->text());
        return;
    }
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        // With no current cell, the first press opens row 0 instead of skipping to row 1.
        moveRows(current.isValid() ? 1 : 0);
        return;
    case Qt::Key_Up:
        moveRows(-1);
        return;
    case Qt::Key_Left:
        // ← acts only on the tick, where it returns to the value field; → acts only on a value
        // field whose row offers a tick; otherwise both keys are swallowed.
        if (current.column() == m_model->statusColumn()) {
            editRow(current.row());
        }
        return;
    case Qt::Key_Right:
        if (current.column() == m_model->valueColumn() && tickOffered(current.row())) {
            setCurrentIndex(m_model->index(current.row(), m_model->statusColumn()));
        }
        return;
    default:
        // Every other key, including the typing that opens a field through AnyKeyPressed, goes to
        // QTableView.
        QTableView::keyPressEvent(event);
    }
}

int SheetTable::widestText(int column) const {
    // Texts are measured in the table's font, one line each, so the widest advance sets the width.
    const QFontMetrics metrics(font());
    int widest = metrics.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < m_model->rowCount(); ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(m_model->index(row, column).data().toString()));
    }
    // Adds the delegate's padding on both sides plus 2 pixels; for example, a widest text of 100
    // gives 100 + 32 + 2 = 134.
    return widest + 2 * SheetDelegate::padding + 2;
}

void SheetTable::resizeEvent(QResizeEvent* event) {
    // The base class runs first, so the viewport already has its new width when the subclass
    // arranges the columns.
    QTableView::resizeEvent(event);
    arrangeColumns();
}

} // namespace rolvane
