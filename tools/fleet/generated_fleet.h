#pragma once

#include "data/sql_store.h"
#include "domain/date.h"

#include <optional>
#include <string_view>

namespace rolvane::fleet {

struct FleetScale {
    int vehicles = 30;
    int years = 3;
    // Every mounted wheel inspected each quarter and every wheel tire replaced as it wears, as a
    // fleet that keeps full records does; otherwise one wheel a quarter and one front tire in four years.
    bool fullRecords = false;
};

// small: 6 vehicles over 2 years, typical: 30 over 3 (sparse records); large: 200 over 10, xlarge:
// 500 over 10 (full records).
std::optional<FleetScale> namedScale(std::string_view name);

// Writes a consistent fleet into an open, empty store through its public writes: month-end readings
// ending with the month before `today` (a few missing, some mid-month ones), six wheel tires and a
// spare per vehicle, yearly rotations, winter sets on every fourth vehicle, spares swapped between
// vehicles, quarterly inspections, worn tires replaced and disposed, and a little stock.
// Deterministic for given arguments.
void buildFleet(SqlStore& database, const FleetScale& scale, const Date& today);

} // namespace rolvane::fleet
