#pragma once

// Choosing where a tire goes without dragging: a vehicle in use (starting at the first) and a
// position (starting at 前左), whatever the tire's place now. "次へ" accepts the dialog; the caller
// then handles the choice as a drop there.

#include "presentation/movement_board.h"
#include "ui/common/form_dialog.h"

#include <vector>

namespace rolvane {

class ComboField;

class DestinationChooser : public FormDialog {
    Q_OBJECT
public:
    DestinationChooser(const Tire& tire, std::vector<Vehicle> activeVehicles, QWidget* parent);

    const Vehicle& chosenVehicle() const;
    TirePosition chosenPosition() const;
    ComboField* vehicleField() const { return m_vehicle; }
    ComboField* positionField() const { return m_position; }

private:
    std::vector<Vehicle> m_vehicles;
    ComboField* m_vehicle;
    ComboField* m_position;
};

} // namespace rolvane
