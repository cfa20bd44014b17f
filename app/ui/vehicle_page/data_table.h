#pragma once

// A data table for a card on a scrolling page: every row shown (the page scrolls, not the table),
// fixed row heights, columns sized to their widest cell with the rest of the width given to one
// column (which is also the first to narrow), scrolling sideways when the columns are wider than
// the card. A click on the menu column,
// the context menu, or Enter / Space / the menu key on the current row asks for the row's menu.
//
//   auto* table = new DataTable("車両");
//   table->setModel(model);
//   table->setMenuColumn(VehicleTableModel::menu);
//   table->setFlexColumn(VehicleTableModel::notes);
//   connect(table, &DataTable::menuRequested, this, [](int row, QPoint at) { ... });

#include <QHash>
#include <QTableView>

namespace rolvane {

class DataTable : public QTableView {
    Q_OBJECT
public:
    static constexpr int rowHeight = 44;
    static constexpr int headerHeight = 44;

    explicit DataTable(const QString& accessibleName, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void setMenuColumn(int column);
    void setFlexColumn(int column);
    void setMaximumColumnWidth(int column, int width);

    // The row and column under the mouse, -1 when none; the delegates highlight them.
    int hoveredRow() const { return m_hoveredRow; }
    int hoveredColumn() const { return m_hoveredColumn; }
    // Where the row's menu opens, in global coordinates.
    QPoint menuPosition(int row) const;
    // Sizes the columns to the model's widest cells and the table to its rows.
    void fitToContents();

signals:
    void menuRequested(int row, const QPoint& globalPosition);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    int headingWidth(int column) const;
    int naturalWidth(int column);
    void spreadColumns();
    void updateHeight();
    void setHovered(int row, int column);
    void updateRow(int row);
    void revealRow(int row);

    int m_menuColumn = -1;
    int m_flexColumn = -1;
    QHash<int, int> m_maximumWidths;
    QList<int> m_naturalWidths;
    int m_hoveredRow = -1;
    int m_hoveredColumn = -1;
};

} // namespace rolvane
