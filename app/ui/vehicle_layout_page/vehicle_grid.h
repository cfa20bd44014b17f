#pragma once

// The vehicle cards in 3, 2 or 1 equal columns by the width inside the list (1450 / 920 px),
// 12 px apart both ways, left to right and then onto the next line.

#include <QList>
#include <QWidget>

class QGridLayout;

namespace rolvane {

class VehicleCard;

class VehicleGrid : public QWidget {
    Q_OBJECT
public:
    explicit VehicleGrid(QWidget* parent = nullptr);
    // Lays these cards out in this order. Cards held before and left out stay the caller's.
    void setCards(const QList<VehicleCard*>& cards);
    const QList<VehicleCard*>& cards() const { return m_cards; }
    int columns() const { return m_columns; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int columns);

    QGridLayout* m_layout;
    QList<VehicleCard*> m_cards;
    int m_columns = 1;
};

} // namespace rolvane
