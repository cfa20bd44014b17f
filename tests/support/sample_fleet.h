#pragma once

#include "data/sql_store.h"
#include "domain/date.h"

#include <cstdint>
#include <vector>

namespace rolvane::testing {

// Handles to the parts of the sample fleet that tests and the gallery point at.
struct SampleFleet {
    // 1号車 to 6号車; 6号車 is out of service and carries nothing.
    std::vector<std::int64_t> vehicleIds;
    std::int64_t spareMountedTireId = 0;
    std::int64_t disposedTireId = 0;
    std::int64_t storedWinterTireId = 0;
};

// A realistic small fleet written through the store's public writes into an open, empty store:
// six trucks (one inactive), about fifty tires of common Japanese brands and sizes, two years of
// month-end readings ending with the month before `today`, rotations, a seasonal change with its
// return, tread inspections, a replacement with the worn tire disposed, spares, stored sets, and
// tires with an unknown start distance or no next unit price. Deterministic for a given `today`.
SampleFleet buildSampleFleet(SqlStore& database, const Date& today);

} // namespace rolvane::testing
