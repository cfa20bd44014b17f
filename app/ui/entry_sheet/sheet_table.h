#pragma once

// An entry sheet's table, typed into like a spreadsheet: the current row's value field is open for
// typing; Enter and ↓ go to the next row, ↑ back; Tab goes to the row's tick when the status offers
// one, otherwise (and from the tick) out of the table, so that the table is one Tab stop; Space
// ticks; a pasted column fills the rows from the current one down. The rows scroll; each sheet sets
// its columns' widths for the width it has (arrangeColumns).

#include <QTableView>

#include <cstddef>

namespace rolvane {

class SheetDelegate;
class SheetModel;

class SheetTable : public QTableView {
    Q_OBJECT
public:
    explicit SheetTable(SheetModel* model, QWidget* parent = nullptr);

    // Makes the row's value field current and opens it.
    void editRow(int row);
    // Pastes a column at the current row (the first without one).
    void paste(const QString& clipboard);

signals:
    // A pasted column was longer than the rows from the current one down.
    void pasteOverflowed(std::size_t lines);

protected:
    // Sets the widths for the viewport's width; called on every resize and reset of the model.
    virtual void arrangeColumns() = 0;
    // The width that shows the column's widest text (its header's too) in full.
    int widestText(int column) const;

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void moveRows(int delta);
    void tabFrom(bool forward);
    void leave(bool forward);
    bool tickOffered(int row) const;

    SheetModel* m_model;
    SheetDelegate* m_delegate;
};

} // namespace rolvane
