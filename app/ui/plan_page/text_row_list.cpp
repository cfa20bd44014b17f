#include "ui/plan_page/text_row_list.h"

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
        setFixedHeight(0);
    }
}

void TextRowList::setRows(QList<TextRow> rows) {
    const int count = int(rows.size());
    m_model->setRows(std::move(rows));
    if (m_height == Height::fitRows) {
        setFixedHeight(count * m_rowHeight);
    }
}

} // namespace rolvane
