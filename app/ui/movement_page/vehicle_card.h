#pragma once

// One vehicle in use: a header line (truck icon, unit name, registration number) over its diagram.

#include "domain/records.h"
#include "ui/common/card.h"
#include "ui/movement_page/movement_actions.h"

namespace rolvane {

class TruckDiagram;

class VehicleCard : public Card {
    Q_OBJECT
public:
    VehicleCard(MovementActions& actions, VehicleCardContent content, QWidget* parent = nullptr);
    TruckDiagram* diagram() const { return m_diagram; }
    std::int64_t vehicleId() const { return m_content.vehicle.id.value_or(-1); }
    const VehicleCardContent& content() const { return m_content; }
    // Takes `content` of the same vehicle (name and number alike), keeping the widgets that stay.
    void setContent(VehicleCardContent content);

private:
    VehicleCardContent m_content;
    TruckDiagram* m_diagram;
};

} // namespace rolvane
