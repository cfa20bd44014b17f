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

// The months of an averaging period that have a distance and the sum of their distances: the average
// monthly distance as an exact fraction, so that whole months and rounded kilometres derived from it
// carry no rounding error of a real division (an exact multiple of the average is never a month more).
struct MonthlyTotal {
    std::int64_t distanceSum = 0;
    int monthsWithData = 0;

    static MonthlyTotal of(const std::vector<std::optional<std::int64_t>>& monthlyDistances);

    // The following need a positive distance sum.
    // Whole months to run `remainingKm` (> 0) at this average, rounded up; capped so that the month
    // reached from `from` stays within four-digit years, which the stored date text can hold.
    int monthsToRun(std::int64_t remainingKm, const Date& from) const;
    // The same for a distance worked out from real numbers (tread depths), counted in whole metres:
    // finer than any measurement, and coarse enough that rounding noise cannot add a month.
    int monthsToRun(double remainingKm, const Date& from) const;
    // The distance run in `months` months (>= 0), rounded to whole km, halves away from zero.
    std::int64_t distanceIn(int months) const;
};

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

} // namespace detail

} // namespace rolvane
