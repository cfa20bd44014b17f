#pragma once

// Sanity checks on a tread measurement. They warn, they never refuse: the user may have measured
// right after all.

#include "domain/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace rolvane {

enum class TreadWarning {
    // Deeper than the previous inspection, with no replacement recorded between.
    deeperThanBefore,
    // Worn more since the previous inspection than three times the tire's average wear so far.
    wearTooFast,
};

std::string_view treadWarningText(TreadWarning warning);

// A measurement to check: its date text ("yyyy-MM-dd"), the depth and the tire's accumulated distance
// on that date (absent when unknown).
struct TreadMeasurement {
    std::string date;
    double depth = 0;
    std::optional<std::int64_t> tireDistance;
};

// Checks `measured` against the tire's inspections dated before it. Lists may hold other tires' rows;
// only the tire's own count. A replacement dated from the previous inspection's day to the measurement's
// day (both included) means a different tire may be on the number: nothing is compared across it.
std::optional<TreadWarning> treadWarning(const Tire& tire, const std::vector<InspectionRow>& inspections,
                                         const std::vector<ReplacementRow>& replacements,
                                         const TreadMeasurement& measured);

// The tires whose newest inspection carries a warning, worked out once for the whole register.
std::unordered_set<std::int64_t> tiresNeedingCheck(const std::vector<Tire>& tires,
                                                   const std::vector<InspectionRow>& inspections,
                                                   const std::vector<ReplacementRow>& replacements);

} // namespace rolvane
