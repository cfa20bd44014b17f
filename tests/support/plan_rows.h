#pragma once

#include "domain/replacement_plan.h"
#include "support/printers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rolvane::testing {

// The controller's lists a plan is made from, built row by row without a store.
class PlanRows {
public:
    // An in-use tire with a known distance before management of 0 km.
    Tire& addTire(std::int64_t id, std::int64_t replacementDistance = 100000);
    void addReading(std::int64_t vehicleId, const std::string& date, std::int64_t odometer);
    void mountOpen(std::int64_t tireId, std::int64_t vehicleId, TirePosition position,
                   const std::string& startDate, std::int64_t startOdometer);
    void mountClosed(std::int64_t tireId, std::int64_t vehicleId, TirePosition position,
                     const std::string& startDate, std::int64_t startOdometer, const std::string& endDate,
                     std::int64_t endOdometer);
    void inspect(std::int64_t tireId, const std::string& date, double treadDepth,
                 std::optional<std::int64_t> tireDistance);

    // The lists in the store's orders: readings and inspections newest first, installations by start
    // date newest first, open installations by unit name and position.
    PlanInputs inputs(int averageMonths = 3);

    std::vector<Tire> tires;

private:
    std::vector<InstallationRow> m_installations;
    std::vector<InstallationRow> m_openInstallations;
    std::vector<MeterRow> m_readings;
    std::vector<InspectionRow> m_inspections;
};

std::string unitNameOf(std::int64_t vehicleId);

// A plan of the tire on 1号車's front left, dated by distance to `month` (or undated).
ReplacementPlan plannedOnFirstTruck(const Tire& tire, std::optional<Date> month);

} // namespace rolvane::testing
