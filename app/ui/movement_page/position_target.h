#pragma once

// One wheel position of a truck diagram. Empty, it shows the position's label over "空き" and takes
// any dragged tire chip (highlighted while one is over it); occupied, it shows the tire's chip and
// takes nothing, so drags over it belong to the list behind.

#include "domain/records.h"
#include "ui/movement_page/chip_drop_target.h"

namespace rolvane {

class TireChip;

class PositionTarget : public ChipDropTarget {
    Q_OBJECT
public:
    PositionTarget(MovementActions& actions, const Vehicle& vehicle, TirePosition position,
                   const std::optional<ChipContent>& mounted, QWidget* parent = nullptr);

    TirePosition position() const { return m_position; }
    bool isOccupied() const { return m_chip != nullptr; }
    // The mounted tire's chip, or null.
    TireChip* chip() const { return m_chip; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    std::optional<TireDragData> acceptable(const QMimeData* mime) const override;
    void dropped(const TireDragData& data) override;

private:
    Vehicle m_vehicle;
    TirePosition m_position;
    bool m_onTruck;
    TireChip* m_chip = nullptr;
};

} // namespace rolvane
