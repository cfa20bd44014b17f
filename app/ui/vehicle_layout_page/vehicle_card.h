#pragma once

// One vehicle in use: a header line (truck icon, unit name, registration number) over its diagram.

#include "domain/models.h"
#include "ui/common/card.h"
#include "ui/vehicle_layout_page/layout_context.h"

namespace rolvane {

class TruckDiagram;

class VehicleCard : public Card {
    Q_OBJECT
public:
    VehicleCard(const LayoutContext& context, const Vehicle& vehicle, QWidget* parent = nullptr);
    TruckDiagram* diagram() const { return m_diagram; }
    std::int64_t vehicleId() const { return m_vehicleId; }

private:
    TruckDiagram* m_diagram;
    std::int64_t m_vehicleId;
};

} // namespace rolvane
