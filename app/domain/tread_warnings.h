#pragma once

// Sanity checks on a tread measurement. They warn, they never refuse: the user may have measured
// right after all.

#include "domain/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rolvane {

enum class TreadWarning {
    // Deeper than the previous inspection, with no replacement recorded between.
    deeperThanBefore,
    // Worn more since the previous inspection than three times the tire's average wear so far.
    wearTooFast,
};

std::string_view treadWarningText(TreadWarning warning);
// The mark on the card of a tire whose newest inspection carries a warning.
inline const char* const kNeedsCheckMark = "要確認";
// The question the inspection dialog asks before saving a measurement that carries a warning.
inline const char* const kTreadWarningTitle = "残り溝の確認";
inline const char* const kSaveAnywayText = "このまま保存";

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

// The tires whose newest inspection carries a warning, with that warning, worked out once for the
// whole register.
std::unordered_map<std::int64_t, TreadWarning>
tiresNeedingCheck(const std::vector<Tire>& tires, const std::vector<InspectionRow>& inspections,
                  const std::vector<ReplacementRow>& replacements);

} // namespace rolvane
