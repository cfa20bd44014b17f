#pragma once

// The vehicle cards in 3, 2 or 1 equal columns by the width inside the list (1450 / 920 px),
// 12 px apart both ways, left to right and then onto the next line.

#include <QList>
#include <QWidget>

namespace rolvane {

class ColumnGridLayout;
class VehicleCard;

class VehicleGrid : public QWidget {
    Q_OBJECT
public:
    explicit VehicleGrid(QWidget* parent = nullptr);
    // Lays these cards out in this order. Cards held before and left out stay the caller's.
    void setCards(const QList<VehicleCard*>& cards);
    const QList<VehicleCard*>& cards() const { return m_cards; }
    int columns() const;

private:
    ColumnGridLayout* m_layout;
    QList<VehicleCard*> m_cards;
};

} // namespace rolvane
