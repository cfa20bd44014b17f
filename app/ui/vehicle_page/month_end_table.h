#pragma once

// The readings sheet's table, typed into like a spreadsheet: the current row's value field is open
// for typing; Enter and ↓ go to the next row, ↑ back; Tab goes to the row's zero-distance tick when
// it is offered, otherwise (and from the tick) out of the table; Space ticks; a pasted column fills
// the rows from the current one down. The page of rows scrolls; columns share the width, and a
// narrow table leaves the registration number out.

#include <QTableView>

#include <cstddef>

namespace rolvane {

class MonthEndDelegate;
class MonthEndModel;

class MonthEndTable : public QTableView {
    Q_OBJECT
public:
    // Narrower than this, the registration number column is left out.
    static constexpr int narrowWidth = 760;

    explicit MonthEndTable(MonthEndModel* model, QWidget* parent = nullptr);

    // Makes the row's value field current and opens it.
    void editRow(int row);
    // Pastes a column at the current row (the first without one).
    void paste(const QString& clipboard);

signals:
    // A pasted column was longer than the rows from the current one down.
    void pasteOverflowed(std::size_t lines);

protected:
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
    void arrangeColumns();
    int widestText(int column) const;

    MonthEndModel* m_model;
    MonthEndDelegate* m_delegate;
};

} // namespace rolvane
