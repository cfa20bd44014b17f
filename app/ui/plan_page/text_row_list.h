#pragma once

#include "ui/plan_page/text_row_delegate.h"
#include "ui/plan_page/text_rows_model.h"

#include <QListView>

namespace rolvane {

// A list of TextRows on a transparent background. It either grows to hold every row (inside a
// scrolling page) or keeps the height it is given and scrolls its rows itself.
class TextRowList : public QListView {
    Q_OBJECT
public:
    enum class Height { fitRows, scrollRows };

    TextRowList(const RowLook& look, Height height, QWidget* parent = nullptr);

    void setRows(QList<TextRow> rows);
    TextRowsModel* rowsModel() const { return m_model; }

private:
    TextRowsModel* m_model;
    int m_rowHeight;
    Height m_height;
};

} // namespace rolvane
