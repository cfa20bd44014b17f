#pragma once

// The straight wear line the tread forecast draws through a tire's last two wear observations, and
// where it reaches the replacement depth. The replacement plan and the wear chart both use it.

#include "domain/records.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace rolvane {

// One observation of a tire's wear: its accumulated distance and the depth measured there.
struct TreadPoint {
    std::int64_t tireDistance = 0;
    double treadDepth = 0;

    bool operator==(const TreadPoint&) const = default;
};

// The depth at the start of management (at the distance before management) when both are recorded,
// then each inspection that has its distance, in the given order; sorted by distance, equal distances
// keeping that order.
std::vector<TreadPoint> treadPoints(const Tire& tire, const std::vector<const InspectionRow*>& inspections);

// Why no wear line can be drawn.
enum class WearLineGap {
    fewerThanTwoPoints,
    // The last two observations lie at the same distance.
    noDistanceBetween,
    // The last observation is not shallower than the one before.
    notWearing,
};

// The line through the two furthest-run observations.
struct WearLine {
    TreadPoint previous;
    TreadPoint last;
    // Millimetres per kilometre, above 0.
    double rate = 0;
};

std::variant<WearLine, WearLineGap> wearLine(const std::vector<TreadPoint>& points);

// The line seen from the tire's accumulated distance now: the distance still to run until the
// replacement depth (negative once below it) and the depth now. Distance run before the last
// observation does not count twice.
struct TreadReach {
    double remainingKm = 0;
    double estimatedDepth = 0;
};

TreadReach treadReach(const WearLine& line, std::int64_t currentDistance, double replacementDepth);

} // namespace rolvane
