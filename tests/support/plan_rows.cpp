/*
 * Builds the lists a replacement plan is computed from, in memory, without a store. Tires, meter
 * readings, installations and inspections are appended row by row, and each row's id is its
 * position in its list. Unit names and tire numbers are derived from the ids, so rows that refer
 * to the same vehicle or tire agree without any lookup. Call inputs() only after every row is
 * added: it sorts the stored lists in place, so rows added afterwards land behind already sorted
 * rows.
 */
#include "support/plan_rows.h"

#include <algorithm>
#include <tuple>

namespace rolvane::testing {

// Vehicle 3 becomes "車両3". Readings and installations both use this, so their unit names match for
// the same vehicle id.
std::string unitNameOf(std::int64_t vehicleId) {
    return "車両" + std::to_string(vehicleId);
}

// Fields not set here keep Tire's defaults. The returned reference points into `tires`, and a
// later addTire may grow the vector and invalidate it, so adjust the tire before adding the next
// one.
Tire& PlanRows::addTire(std::int64_t id, std::int64_t replacementDistance) {
    Tire tire;
    tire.id = id;
    tire.number = "T" + std::to_string(id);
    tire.replacementDistance = replacementDistance;
    tire.initialDistance = 0;
    tire.status = TireStatus::inUse;
    return tires.emplace_back(tire);
}

void PlanRows::addReading(std::int64_t vehicleId, const std::string& date, std::int64_t odometer) {
    MeterRow& row = m_readings.emplace_back();
    // The id is the 1-based position at insertion: the third reading gets id 3. Sorting in
    // inputs() later moves the rows but keeps their ids.
    row.id = std::int64_t(m_readings.size());
    row.vehicleId = vehicleId;
    row.recordDate = date;
    row.odometer = odometer;
    row.unitName = unitNameOf(vehicleId);
}

void PlanRows::mountOpen(std::int64_t tireId, std::int64_t vehicleId, TirePosition position,
                         const std::string& startDate, std::int64_t startOdometer) {
    InstallationRow& row = m_installations.emplace_back();
    row.id = std::int64_t(m_installations.size());
    row.tireId = tireId;
    row.vehicleId = vehicleId;
    row.position = name(position);
    row.startDate = startDate;
    row.startOdometer = startOdometer;
    row.tireNumber = "T" + std::to_string(tireId);
    row.unitName = unitNameOf(vehicleId);
}

void PlanRows::mountClosed(std::int64_t tireId, std::int64_t vehicleId, TirePosition position,
                           const std::string& startDate, std::int64_t startOdometer,
                           const std::string& endDate, std::int64_t endOdometer) {
    // A closed mount is an open mount with its end filled in. back() is the row that mountOpen has
    // just appended.
    mountOpen(tireId, vehicleId, position, startDate, startOdometer);
    m_installations.back().endDate = endDate;
    m_installations.back().endOdometer = endOdometer;
}

void PlanRows::inspect(std::int64_t tireId, const std::string& date, double treadDepth,
                       std::optional<std::int64_t> tireDistance) {
    InspectionRow& row = m_inspections.emplace_back();
    row.id = std::int64_t(m_inspections.size());
    row.tireId = tireId;
    row.inspectionDate = date;
    row.treadDepth = treadDepth;
    // An unknown distance stays empty rather than zero, so inspections without a distance stay
    // distinguishable.
    row.tireDistance = tireDistance;
    row.tireNumber = "T" + std::to_string(tireId);
}

PlanInputs PlanRows::inputs(int averageMonths) {
    // Dates are compared as text, so every date string must share one format that sorts in date
    // order. The stable sort keeps rows of the same date in insertion order.
    std::stable_sort(m_readings.begin(), m_readings.end(),
                     [](const MeterRow& a, const MeterRow& b) { return a.recordDate > b.recordDate; });
    std::stable_sort(
        m_inspections.begin(), m_inspections.end(),
        [](const InspectionRow& a, const InspectionRow& b) { return a.inspectionDate > b.inspectionDate; });
    std::stable_sort(
        m_installations.begin(), m_installations.end(),
        [](const InstallationRow& a, const InstallationRow& b) { return a.startDate > b.startDate; });
    // Rebuilt on each call, so calling inputs() twice does not duplicate open rows. A row counts
    // as open when it has no end date.
    m_openInstallations.clear();
    std::copy_if(m_installations.begin(), m_installations.end(), std::back_inserter(m_openInstallations),
                 [](const InstallationRow& row) { return !row.endDate; });
    std::stable_sort(m_openInstallations.begin(), m_openInstallations.end(),
                     [](const InstallationRow& a, const InstallationRow& b) {
                         // Unit name first, then position text, both compared as strings: a tire
                         // on 車両10 sorts before one on 車両2.
                         return std::tie(a.unitName, a.position) < std::tie(b.unitName, b.position);
                     });
    return {tires, m_openInstallations, m_installations, m_readings, m_inspections, averageMonths};
}

// Fields other than those set here keep ReplacementPlan's defaults, so a plan compared against
// this one must have the defaults there too.
ReplacementPlan plannedOnFirstTruck(const Tire& tire, std::optional<Date> month) {
    ReplacementPlan plan;
    plan.tire = tire;
    plan.unitName = "1号車";
    plan.position = TirePosition::frontLeft;
    plan.replacementMonth = month;
    plan.basis = "走行距離";
    return plan;
}

} // namespace rolvane::testing
