#pragma once

#include <QLayout>
#include <QList>

namespace rolvane {

// The month cards in 4, 3, 2 or 1 equal columns by the width it gets (monthGridColumns), 10 px
// apart both ways; each row as high as its highest card.
class MonthGridLayout : public QLayout {
public:
    explicit MonthGridLayout(QWidget* parent = nullptr);
    ~MonthGridLayout() override;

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
};

} // namespace rolvane
