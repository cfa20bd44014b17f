/*
 * A list view that owns a TextRowsModel and a TextRowDelegate for one RowLook, with selection and
 * editing turned off. In fitRows mode the scroll bar is off and each setRows sets the height to
 * the row count times the row height, so the enclosing page does the scrolling. Keyboard focus and
 * changes of the current row lead to presentCurrentRow, which reveals the row in the page and
 * shows its tooltip.
 */
#include "ui/plan_page/text_row_list.h"

#include "ui/common/page_reveal.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QToolTip>

namespace rolvane {

TextRowList::TextRowList(const RowLook& look, Height height, QWidget* parent)
    : QListView(parent), m_model(new TextRowsModel(this)), m_rowHeight(look.height), m_height(height) {
    setModel(m_model);
    setItemDelegate(new TextRowDelegate(look, this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    setProperty("role", QStringLiteral("textRows"));
    viewport()->setAutoFillBackground(false);
    if (m_height == Height::fitRows) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The list stays at zero height until the first setRows, so an empty list takes no space.
        setFixedHeight(0);
    }
}

void TextRowList::setRows(QList<TextRow> rows) {
    const int count = int(rows.size());
    m_model->setRows(std::move(rows));
    if (m_height == Height::fitRows) {
        // For example, 4 rows at 52 px give 208 px; this works because every row has the
        // delegate's single height.
        setFixedHeight(count * m_rowHeight);
    }
}

void TextRowList::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // Focus gained by mouse click or by code does not move to or present a row.
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) {
        return;
    }
    if (!currentIndex().isValid() && m_model->rowCount() > 0) {
        // Tabbing into a list with no current row starts on the first row.
        setCurrentIndex(m_model->index(0, 0));
    }
    // After the focus change has run its course: the tooltip closes on focus events.
    QMetaObject::invokeMethod(this, &TextRowList::presentCurrentRow, Qt::QueuedConnection);
}

void TextRowList::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    QToolTip::hideText();
}

void TextRowList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    // A click shows the row's tooltip by hovering already.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        presentCurrentRow();
    }
}

void TextRowList::presentCurrentRow() {
    const QModelIndex current = currentIndex();
    // The queued call may run after focus has moved elsewhere; in that case nothing is revealed or
    // shown.
    if (!current.isValid() || !hasFocus()) {
        return;
    }
    const QRect row = visualRect(current);
    revealInPage(viewport(), row);
    const QString details = current.data(Qt::ToolTipRole).toString();
    if (details.isEmpty()) {
        QToolTip::hideText();
    } else {
        // The tooltip is anchored at the row's bottom-left corner and is tied to the row's
        // rectangle.
        QToolTip::showText(viewport()->mapToGlobal(row.bottomLeft()), details, viewport(), row);
    }
}

} // namespace rolvane
