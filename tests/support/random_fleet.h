#pragma once

#include "support/plan_rows.h"

namespace rolvane::testing {

struct FleetShape {
    int vehicles = 30;
    // Tires in use per vehicle; a few more stored and disposed tires come on top.
    int tiresPerVehicle = 8;
    int years = 3;
    Date today{2024, 5, 20};
    unsigned seed = 20240520;
};

// A fleet with the irregularities real data has: gaps and falling month ends, readings on other days,
// vehicles without readings or without month-end readings, tires moved between vehicles and onto the spare,
// inspections without distances or with equal distances, tires without a known distance or tread depths.
PlanRows randomFleet(const FleetShape& shape);

} // namespace rolvane::testing
