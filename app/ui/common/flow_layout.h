#pragma once

// A layout that places its items in rows and wraps onto further rows when the width runs out.
//
//   auto* chips = new FlowLayout(container);          // natural widths (chips, buttons)
//   auto* cards = new FlowLayout(container, 16);
//   cards->setMinimumColumnWidth(220);                 // equal columns, as many as fit, stretched
//
// Items keep their size hint height; in column mode every item gets the same width and the rows
// are balanced (four items that do not fit in one row go two by two).

#include <QLayout>
#include <QList>

namespace rolvane {

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 8);
    ~FlowLayout() override;

    // With a width > 0 the items are set in equal columns at least this wide.
    void setMinimumColumnWidth(int width);
    // Right-aligns each row (for trailing controls).
    void setAlignRight(bool alignRight);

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
    int arrange(const QRect& rect, bool apply) const;
    int arrangeColumns(const QRect& rect, bool apply) const;
    int arrangeNatural(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
    int m_minimumColumnWidth = 0;
    bool m_alignRight = false;
};

} // namespace rolvane
