/*
 * Builds the ordered observations, draws a line through the last two, and projects from it.
 * treadPoints must run before wearLine, which reads its order.
 */
#include "domain/tread_projection.h"

#include <algorithm>

namespace rolvane {

std::vector<TreadPoint> treadPoints(const Tire& tire, const std::vector<const InspectionRow*>& inspections) {
    std::vector<TreadPoint> points;
    if (tire.initialDistance && tire.initialTreadDepth) {
        points.push_back({*tire.initialDistance, *tire.initialTreadDepth});
    }
    for (const InspectionRow* inspection : inspections) {
        if (inspection->tireDistance) {
            points.push_back({*inspection->tireDistance, inspection->treadDepth});
        }
    }
    // Stable, so the starting depth stays ahead of an inspection recorded at the same distance.
    std::stable_sort(points.begin(), points.end(), [](const TreadPoint& a, const TreadPoint& b) {
        return a.tireDistance < b.tireDistance;
    });
    return points;
}

std::variant<WearLine, WearLineGap> wearLine(const std::vector<TreadPoint>& points) {
    if (points.size() < 2) {
        return WearLineGap::fewerThanTwoPoints;
    }
    const TreadPoint& previous = points[points.size() - 2];
    const TreadPoint& last = points.back();
    const std::int64_t distance = last.tireDistance - previous.tireDistance;
    const double wear = previous.treadDepth - last.treadDepth;
    if (distance <= 0) {
        return WearLineGap::noDistanceBetween;
    }
    if (wear <= 0) {
        return WearLineGap::notWearing;
    }
    // Previous 7.0 mm at 20,000 km and last 6.0 mm at 25,000 km give 1.0 / 5,000 = 0.0002 mm per
    // km.
    return WearLine{previous, last, wear / double(distance)};
}

TreadReach treadReach(const WearLine& line, std::int64_t currentDistance, double replacementDepth) {
    const std::int64_t runSinceLast = std::max<std::int64_t>(currentDistance - line.last.tireDistance, 0);
    // With that line, at 27,000 km with a replacement depth of 1.6: 2,000 km since last, depth now
    // 6.0 - 0.4 = 5.6, remaining (5.6 - 1.6) / 0.0002 = 20,000 km.
    const double remaining =
        (line.last.treadDepth - double(runSinceLast) * line.rate - replacementDepth) / line.rate;
    // The estimated depth works back from the remaining distance to the depth now: 1.6 + 0.0002 ×
    // 20,000 = 5.6.
    return {remaining, replacementDepth + line.rate * remaining};
}

} // namespace rolvane
