#pragma once

// One wheel position of a truck diagram. Empty, it shows the position's label over "空き" and takes
// any dragged tire chip (highlighted while one is over it); occupied, it shows the tire's chip and
// takes nothing, so drags over it belong to the list behind.
//
// It is also a button, a Tab stop named "21号車・前左 空き" / "21号車・前左 T00002": pressed (Space,
// Enter, a click beside the chip, or a screen reader's press), an empty slot offers the stored tires
// to install there and an occupied one opens its tire's history.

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
    void press();
    // Shows `mounted` (or nothing) from now on, keeping the chip when the tire is the same.
    void setMounted(const std::optional<ChipContent>& mounted);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    std::optional<TireDragData> acceptable(const QMimeData* mime) const override;
    void dropped(const TireDragData& data) override;

private:
    // The slot's names, chip and drop rule for `mounted`, on a slot without a chip.
    void showMounted(const std::optional<ChipContent>& mounted);
    void placeChip();

    Vehicle m_vehicle;
    TirePosition m_position;
    bool m_onTruck;
    TireChip* m_chip = nullptr;
};

} // namespace rolvane
