#pragma once

#include "domain/date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

// When a tire reaches its replacement distance, and how far that answer can be trusted.
struct Prediction {
    // First day of the month; absent when no prediction is possible.
    std::optional<Date> replacementMonth;
    std::string status;
    // Unrounded; 0 in every outcome that computes no average.
    double averageMonthlyKm = 0;
    int monthsWithData = 0;
    int missingMonths = 0;
    std::optional<Date> latestRecordDate;

    bool operator==(const Prediction&) const = default;
};

// The mean over the months that have a distance; 0 when none has one.
struct MonthlyAverage {
    double km = 0;
    int monthsWithData = 0;
    int missingMonths = 0;
};

// Absent entries are months without a known distance; an entry of 0 is a month with data.
MonthlyAverage averageMonthlyDistance(const std::vector<std::optional<std::int64_t>>& monthlyDistances);

class TireCalculations {
public:
    // Pure: reads no clock and no store. An absent entry of `monthlyDistances` is a month without a
    // known distance; the order of the entries does not matter.
    static Prediction predict(const std::optional<Date>& latestRecordDate,
                              const std::vector<std::optional<std::int64_t>>& monthlyDistances,
                              std::int64_t replacementDistance,
                              const std::optional<std::int64_t>& currentDistance);
};

namespace detail {

// The same day `months` months later, clamped to the last day of the target month (31 Jan + 1 = 28/29 Feb).
Date addMonthsClamped(const Date& date, int months);

// Whole months needed to cover `months` (a positive real), rounded up; capped so that the month reached
// from `from` stays within four-digit years, which the stored date text can hold.
int monthsRoundedUp(double months, const Date& from);

} // namespace detail

} // namespace rolvane
