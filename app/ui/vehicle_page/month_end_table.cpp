#include "ui/vehicle_page/month_end_table.h"

#include "ui/vehicle_page/month_end_delegate.h"
#include "ui/vehicle_page/month_end_model.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace rolvane {

namespace {

constexpr int kHeaderHeight = 44;

struct ColumnWidths {
    int previous;
    int value;
    int distance;
    int maximumText;
};
constexpr ColumnWidths kWide{204, 150, 124, 200};
constexpr ColumnWidths kNarrow{118, 112, 104, 120};

} // namespace

MonthEndTable::MonthEndTable(MonthEndModel* model, QWidget* parent)
    : QTableView(parent), m_model(model), m_delegate(new MonthEndDelegate(this)) {
    setObjectName(QStringLiteral("monthEndTable"));
    setAccessibleName(QStringLiteral("月末メーター"));
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(m_delegate);
    setModel(model);

    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(MonthEndDelegate::rowHeight);
    QHeaderView* columns = horizontalHeader();
    columns->setObjectName(QStringLiteral("dataTableHeader"));
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setStretchLastSection(true);
    columns->setHighlightSections(false);
    columns->setSectionsClickable(false);
    columns->setFixedHeight(kHeaderHeight);

    connect(m_delegate, &MonthEndDelegate::moveRequested, this, &MonthEndTable::moveRows);
    connect(m_delegate, &MonthEndDelegate::leaveRequested, this, &MonthEndTable::tabFrom);
    connect(m_delegate, &MonthEndDelegate::pasteRequested, this, &MonthEndTable::paste);
    connect(model, &QAbstractItemModel::modelReset, this, &MonthEndTable::arrangeColumns);
}

bool MonthEndTable::tickOffered(int row) const {
    return m_model->index(row, MonthEndModel::status).flags() & Qt::ItemIsUserCheckable;
}

void MonthEndTable::editRow(int row) {
    if (row < 0 || row >= m_model->rowCount()) {
        return;
    }
    const QModelIndex field = m_model->index(row, MonthEndModel::value);
    setFocus(Qt::OtherFocusReason);
    if (currentIndex() == field) {
        edit(field);
    } else {
        setCurrentIndex(field);
    }
    scrollTo(field);
}

void MonthEndTable::moveRows(int delta) {
    const int row = std::clamp(currentIndex().row() + delta, 0, m_model->rowCount() - 1);
    editRow(row);
}

void MonthEndTable::tabFrom(bool forward) {
    const QModelIndex current = currentIndex();
    if (forward && current.column() == MonthEndModel::value && tickOffered(current.row())) {
        setCurrentIndex(m_model->index(current.row(), MonthEndModel::status));
        setFocus(Qt::TabFocusReason);
        return;
    }
    if (!forward && current.column() == MonthEndModel::status) {
        editRow(current.row());
        return;
    }
    leave(forward);
}

void MonthEndTable::leave(bool forward) {
    // Closing the open field first puts the focus back on the table, from where the chain goes on.
    if (QWidget* editor = QApplication::focusWidget(); editor && editor != this && isAncestorOf(editor)) {
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    QAbstractScrollArea::focusNextPrevChild(forward);
}

bool MonthEndTable::focusNextPrevChild(bool next) {
    if (hasFocus() && currentIndex().isValid()) {
        tabFrom(next);
        return true;
    }
    return QTableView::focusNextPrevChild(next);
}

void MonthEndTable::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Entering the table by Tab opens the current row's field, the first row's at first.
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) {
        return;
    }
    if (!currentIndex().isValid()) {
        editRow(0);
    } else if (currentIndex().column() == MonthEndModel::value) {
        edit(currentIndex());
    }
}

void MonthEndTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // The tint of the current row follows it.
    viewport()->update();
}

void MonthEndTable::paste(const QString& clipboard) {
    const int row = std::max(currentIndex().row(), 0);
    const std::size_t overflow = m_model->paste(row, clipboard);
    if (overflow > 0) {
        emit pasteOverflowed(overflow);
    }
}

void MonthEndTable::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste) {
        paste(QApplication::clipboard()->text());
        return;
    }
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        moveRows(current.isValid() ? 1 : 0);
        return;
    case Qt::Key_Up:
        moveRows(-1);
        return;
    case Qt::Key_Left:
        if (current.column() == MonthEndModel::status) {
            editRow(current.row());
        }
        return;
    case Qt::Key_Right:
        if (current.column() == MonthEndModel::value && tickOffered(current.row())) {
            setCurrentIndex(m_model->index(current.row(), MonthEndModel::status));
        }
        return;
    default:
        QTableView::keyPressEvent(event);
    }
}

int MonthEndTable::widestText(int column) const {
    const QFontMetrics metrics(font());
    int widest = metrics.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < m_model->rowCount(); ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(m_model->index(row, column).data().toString()));
    }
    return widest + 2 * MonthEndDelegate::padding + 2;
}

void MonthEndTable::arrangeColumns() {
    const bool narrow = viewport()->width() < narrowWidth;
    const ColumnWidths& widths = narrow ? kNarrow : kWide;
    setColumnHidden(MonthEndModel::registration, narrow);
    setColumnWidth(MonthEndModel::unit, std::min(widestText(MonthEndModel::unit), widths.maximumText));
    setColumnWidth(MonthEndModel::registration,
                   std::min(widestText(MonthEndModel::registration), widths.maximumText));
    setColumnWidth(MonthEndModel::previous, widths.previous);
    setColumnWidth(MonthEndModel::value, widths.value);
    setColumnWidth(MonthEndModel::distance, widths.distance);
}

void MonthEndTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    arrangeColumns();
}

} // namespace rolvane
