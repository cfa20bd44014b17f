#pragma once

// A layout that places its items at their natural widths in rows and wraps onto further rows when
// the width runs out (chips, buttons). Items keep their size hint height. Equal columns are
// ColumnGridLayout's.
//
//   auto* chips = new FlowLayout(container);

#include <QLayout>
#include <QList>

namespace rolvane {

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 8);
    ~FlowLayout() override;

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

    QList<QLayoutItem*> m_items;
    bool m_alignRight = false;
};

} // namespace rolvane
