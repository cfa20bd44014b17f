#pragma once

#include "domain/date.h"
#include "domain/records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

// The loaded lists a plan is computed from (the controller's fields).
struct PlanInputs {
    const std::vector<Tire>& tires;
    const std::vector<InstallationRow>& activeInstallations;
    const std::vector<InstallationRow>& installationRows;
    // Newest first, as the store reads them: a vehicle's first reading is its latest.
    const std::vector<MeterRow>& meterRows;
    const std::vector<InspectionRow>& treadInspections;
    int averageMonths = 3;
};

// When one tire in use should be replaced, and why.
struct ReplacementPlan {
    Tire tire;
    std::string unitName;
    std::optional<TirePosition> position;
    std::optional<Date> replacementMonth;
    std::optional<std::int64_t> distanceAtReplacement;
    std::optional<std::int64_t> currentDistance;
    double averageMonthlyKm = 0;
    int monthsWithData = 0;
    int missingMonths = 0;
    std::optional<Date> latestRecordDate;
    std::string basis;
    std::optional<double> estimatedTreadDepth;
    // The month the tread projection reaches the replacement depth, whether or not it is the plan's.
    std::optional<Date> treadMonth;
    std::string message;

    bool operator==(const ReplacementPlan&) const = default;
};

// One plan per tire in use, in the order of the tires list. `today` is the caller's local date.
std::vector<ReplacementPlan> createPlans(const PlanInputs& inputs, const Date& today);

// The plans of one calendar year and its purchase budget.
struct YearPlan {
    int year = 0;
    // Plans with a month in the year, in plan order.
    std::vector<ReplacementPlan> plans;
    // Index 0 is January.
    std::array<std::vector<ReplacementPlan>, 12> byMonth;
    // Sum of the next unit prices of the year's tires that have one (yen).
    std::int64_t budget = 0;
};

YearPlan yearPlan(const std::vector<ReplacementPlan>& plans, int year);
// What buying the plans' tires costs: the sum of the next unit prices of those that have one (yen).
std::int64_t purchaseAmount(const std::vector<ReplacementPlan>& plans);
// Plans without a month: the tires that cannot be predicted.
std::vector<ReplacementPlan> undatedPlans(const std::vector<ReplacementPlan>& plans);

// The vehicle's distance in each of the last `averageMonths` complete calendar months, newest first.
// A month has one only with readings on exactly its last day and on the last day of the month before,
// and only when the odometer did not fall; the current month never counts.
std::vector<std::optional<std::int64_t>> monthlyDistances(const std::vector<MeterRow>& meterRows,
                                                          std::int64_t vehicleId, int averageMonths,
                                                          const Date& today);

namespace detail {

// A date as `record_date` stores it: "yyyy-MM-dd", zero-padded.
std::string dateKey(const Date& date);

} // namespace detail

} // namespace rolvane
