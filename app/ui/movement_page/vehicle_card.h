#pragma once

// One vehicle in use: a header line (truck icon, unit name, registration number) over its diagram.
// The diagram holds most of the screen's widgets, so it is made on first need: until then an empty
// area of its height keeps the card's size.

#include "domain/records.h"
#include "ui/common/card.h"
#include "ui/movement_page/movement_actions.h"

namespace rolvane {

class TruckDiagram;

class VehicleCard : public Card {
    Q_OBJECT
public:
    VehicleCard(MovementActions& actions, VehicleCardContent content, QWidget* parent = nullptr);
    // Makes the diagram when it is not there yet.
    TruckDiagram* diagram();
    bool hasDiagram() const { return m_diagram != nullptr; }
    std::int64_t vehicleId() const { return m_content.vehicle.id.value_or(-1); }
    const VehicleCardContent& content() const { return m_content; }
    // Takes `content` of the same vehicle (name and number alike), keeping the widgets that stay.
    void setContent(VehicleCardContent content);

private:
    MovementActions& m_actions;
    VehicleCardContent m_content;
    QWidget* m_placeholder;
    TruckDiagram* m_diagram = nullptr;
};

} // namespace rolvane
