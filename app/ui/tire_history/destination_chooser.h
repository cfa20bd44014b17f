#pragma once

// Choosing where a tire goes without dragging: a vehicle in use (starting at the first) and a
// position of it, each listed with its state ("前左（T00002 取付中）", "その他（空き）"); taken
// positions cannot be chosen. It starts at the first free position of the first vehicle,
// whatever the tire's place now. "次へ" accepts the dialog; the caller then handles the choice as a
// drop there.

#include "presentation/movement_board.h"
#include "ui/common/form_dialog.h"

#include <memory>

namespace rolvane {

class ComboField;

class DestinationChooser : public FormDialog {
    Q_OBJECT
public:
    DestinationChooser(const Tire& tire, std::shared_ptr<const MovementBoard> board, QWidget* parent);

    const Vehicle& chosenVehicle() const;
    TirePosition chosenPosition() const;
    ComboField* vehicleField() const { return m_vehicle; }
    ComboField* positionField() const { return m_position; }

private:
    // Lists the chosen vehicle's positions with their states and moves off a taken one.
    void showPositions();

    std::shared_ptr<const MovementBoard> m_board;
    ComboField* m_vehicle;
    ComboField* m_position;
};

} // namespace rolvane
