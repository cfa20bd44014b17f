#pragma once

#include "ui/plan_page/text_row_delegate.h"
#include "ui/plan_page/text_rows_model.h"

#include <QListView>

namespace rolvane {

// A list of TextRows on a transparent background. It either grows to hold every row (inside a
// scrolling page) or keeps the height it is given and scrolls its rows itself. The row the keys
// move to is scrolled into the page's view and shows its tooltip.
class TextRowList : public QListView {
    Q_OBJECT
public:
    enum class Height { fitRows, scrollRows };

    TextRowList(const RowLook& look, Height height, QWidget* parent = nullptr);

    void setRows(QList<TextRow> rows);
    TextRowsModel* rowsModel() const { return m_model; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // The keyboard's row: in the page's view, its details in a tooltip as the mouse would show.
    void presentCurrentRow();

    TextRowsModel* m_model;
    int m_rowHeight;
    Height m_height;
};

} // namespace rolvane
