/*
 * Both public entry points gather one tire's inspection and replacement rows into TireTreadRows
 * and hand them to check. check compares a measurement with the latest inspection dated before it.
 * treadWarning gathers the rows for a single measurement by scanning the whole lists.
 * tiresNeedingCheck instead indexes all rows by tire once and checks each tire's newest
 * inspection.
 */
#include "domain/tread_warnings.h"

#include "domain/tread_projection.h"

#include <algorithm>
#include <unordered_map>

namespace rolvane {

namespace {

// How many times the average wear so far the wear since the previous inspection may be.
constexpr double kWearFactor = 3.0;
// Depths are typed with a decimal or two; this keeps "exactly three times" from warning by rounding.
constexpr double kWearTolerance = 1e-9;

// Pointers into the caller's lists, which must outlive this struct.
struct TireTreadRows {
    std::vector<const InspectionRow*> inspections;
    std::vector<const ReplacementRow*> replacements;
};

// The wear per kilometre from the first observation to the previous inspection; absent when the
// tire has not worn over a distance yet.
std::optional<double> averageWearRate(const Tire& tire, const std::vector<const InspectionRow*>& earlier,
                                      const InspectionRow& previous) {
    // The first point is the shallowest distance: the starting depth when recorded, else the
    // earliest-run inspection with a distance.
    const std::vector<TreadPoint> points = treadPoints(tire, earlier);
    if (points.empty() || !previous.tireDistance) {
        return std::nullopt;
    }
    const TreadPoint& first = points.front();
    const double worn = first.treadDepth - previous.treadDepth;
    const std::int64_t run = *previous.tireDistance - first.tireDistance;
    if (worn <= 0 || run <= 0) {
        return std::nullopt;
    }
    return worn / double(run);
}

// The previous inspection is the latest-dated earlier one; of several on that date the first in
// the list is kept, since only a strictly later date replaces it.
std::optional<TreadWarning> check(const Tire& tire, const TireTreadRows& rows,
                                  const TreadMeasurement& measured) {
    std::vector<const InspectionRow*> earlier;
    const InspectionRow* previous = nullptr;
    for (const InspectionRow* inspection : rows.inspections) {
        if (inspection->inspectionDate < measured.date) {
            earlier.push_back(inspection);
            if (!previous || inspection->inspectionDate > previous->inspectionDate) {
                previous = inspection;
            }
        }
    }
    if (!previous) {
        return std::nullopt;
    }
    // Both ends are included, so a replacement recorded on the day of the previous inspection
    // already stops the comparison.
    const bool replacedBetween = std::any_of(
        rows.replacements.begin(), rows.replacements.end(), [&](const ReplacementRow* replacement) {
            return replacement->replacementDate >= previous->inspectionDate &&
                   replacement->replacementDate <= measured.date;
        });
    if (replacedBetween) {
        return std::nullopt;
    }
    // This is tested before any distance is needed, so it warns even when the distances are
    // unknown.
    if (measured.depth > previous->treadDepth) {
        return TreadWarning::deeperThanBefore;
    }
    const double wear = previous->treadDepth - measured.depth;
    const auto averageRate = averageWearRate(tire, earlier, *previous);
    if (wear <= 0 || !averageRate || !measured.tireDistance) {
        return std::nullopt;
    }
    // A measurement with less distance than the previous one is clamped to 0 km; then any wear
    // beyond the tolerance warns. With an average of 0.0002 mm per km over 1,000 km, the limit is
    // 3 × 0.2 = 0.6 mm, so a wear of 0.7 mm warns.
    const std::int64_t run = std::max<std::int64_t>(*measured.tireDistance - *previous->tireDistance, 0);
    if (wear > kWearFactor * *averageRate * double(run) + kWearTolerance) {
        return TreadWarning::wearTooFast;
    }
    return std::nullopt;
}

template <typename Row>
std::vector<const Row*> rowsOfTire(const std::vector<Row>& rows, std::int64_t tireId) {
    std::vector<const Row*> result;
    for (const Row& row : rows) {
        if (row.tireId == tireId) {
            result.push_back(&row);
        }
    }
    return result;
}

} // namespace

std::string_view treadWarningText(TreadWarning warning) {
    switch (warning) {
    case TreadWarning::deeperThanBefore:
        return "前回の点検より溝が深くなっています。入力を確認してください。";
    case TreadWarning::wearTooFast:
        return "前回からの摩耗が大きすぎます。入力を確認してください。";
    }
    // Reached only for a value outside the two enumerators, giving empty text.
    return {};
}

std::optional<TreadWarning> treadWarning(const Tire& tire, const std::vector<InspectionRow>& inspections,
                                         const std::vector<ReplacementRow>& replacements,
                                         const TreadMeasurement& measured) {
    // A tire without an id has no rows to match.
    if (!tire.id) {
        return std::nullopt;
    }
    return check(tire, {rowsOfTire(inspections, *tire.id), rowsOfTire(replacements, *tire.id)}, measured);
}

std::unordered_map<std::int64_t, TreadWarning>
tiresNeedingCheck(const std::vector<Tire>& tires, const std::vector<InspectionRow>& inspections,
                  const std::vector<ReplacementRow>& replacements) {
    // Only tires with an inspection get an entry, so replacements of other tires are skipped.
    std::unordered_map<std::int64_t, TireTreadRows> byTire;
    for (const InspectionRow& inspection : inspections) {
        byTire[inspection.tireId].inspections.push_back(&inspection);
    }
    for (const ReplacementRow& replacement : replacements) {
        if (const auto found = byTire.find(replacement.tireId); found != byTire.end()) {
            found->second.replacements.push_back(&replacement);
        }
    }
    std::unordered_map<std::int64_t, TreadWarning> result;
    for (const Tire& tire : tires) {
        const auto found = tire.id ? byTire.find(*tire.id) : byTire.end();
        if (found == byTire.end()) {
            continue;
        }
        // An entry exists only after an inspection was added, so `newest` is never the end. Of
        // equal dates, the first in the list is taken.
        const auto newest =
            std::max_element(found->second.inspections.begin(), found->second.inspections.end(),
                             [](const InspectionRow* a, const InspectionRow* b) {
                                 return a->inspectionDate < b->inspectionDate;
                             });
        const TreadMeasurement measured{(*newest)->inspectionDate, (*newest)->treadDepth,
                                        (*newest)->tireDistance};
        // Because check keeps only inspections dated strictly before the measurement, the newest
        // one and any others of its day are not compared with it.
        if (const auto warning = check(tire, found->second, measured)) {
            result.emplace(*tire.id, *warning);
        }
    }
    return result;
}

} // namespace rolvane
