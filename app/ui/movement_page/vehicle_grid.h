#pragma once

// The vehicle cards in 3, 2 or 1 equal columns by the width inside the list (1450 / 920 px),
// 12 px apart both ways, left to right and then onto the next line. Cards still to come keep their
// rows' height, so that the scroll bar does not change while they are made.

#include <QList>
#include <QWidget>

namespace rolvane {

class ColumnGridLayout;
class VehicleCard;

class VehicleGrid : public QWidget {
    Q_OBJECT
public:
    explicit VehicleGrid(QWidget* parent = nullptr);
    // Lays these cards out in this order, with room for `toCome` more after them. Cards held before
    // and left out stay the caller's.
    void setCards(const QList<VehicleCard*>& cards, int toCome = 0);
    // Puts `cards`, made after the grid was shown, after the others; `toCome` are still to come.
    void appendCards(const QList<VehicleCard*>& cards, int toCome);
    const QList<VehicleCard*>& cards() const { return m_cards; }
    int columns() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The height of every row, cards to come included.
    void reserveRoom();

    ColumnGridLayout* m_layout;
    QList<VehicleCard*> m_cards;
    int m_toCome = 0;
};

} // namespace rolvane
