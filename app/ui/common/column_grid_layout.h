#pragma once

// Items in equal columns, left to right and then onto the next row; how many columns follows the
// width the layout gets. Each row is as high as its highest item, and every item of a row gets that
// height. Hidden items take no cell.
//
//   auto* months = new ColumnGridLayout(grid, 10, [](int width, int) { return monthGridColumns(width); });
//   auto* cards = ColumnGridLayout::balanced(container, 16, 210);   // as many 210 px columns as fit

#include <QLayout>
#include <QList>

#include <functional>

namespace rolvane {

class ColumnGridLayout : public QLayout {
public:
    // The number of columns for a width and a number of visible items.
    using ColumnRule = std::function<int(int width, int itemCount)>;

    ColumnGridLayout(QWidget* parent, int gap, ColumnRule columns, int preferredWidth = 0);
    ~ColumnGridLayout() override;

    // Equal columns at least `minimumColumnWidth` wide, balanced over the rows.
    static ColumnGridLayout* balanced(QWidget* parent, int gap, int minimumColumnWidth);

    // Puts `to` into the cell of `from` without laying the other items out again; `from` leaves the
    // layout and stays its owner's. False when `from` is not in the layout.
    bool replaceInPlace(QWidget* from, QWidget* to);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items when `apply`; returns the height used.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
    ColumnRule m_columns;
    int m_preferredWidth;
    int m_minimumColumnWidth = 0;
};

} // namespace rolvane
