#include "domain/calculations.h"

#include <algorithm>
#include <cmath>

namespace rolvane {

namespace detail {

Date addMonthsClamped(const Date& date, int months) {
    const Date target = date.firstOfMonthPlus(months);
    const int lastDay = Date::daysInMonth(target.year(), target.month());
    return {target.year(), target.month(), std::min(date.day(), lastDay)};
}

int monthsRoundedUp(double months, const Date& from) {
    const int monthsToLastStorableMonth = from.monthsUntil(Date(9999, 12, 1));
    return int(std::min(std::ceil(months), double(monthsToLastStorableMonth)));
}

} // namespace detail

MonthlyAverage averageMonthlyDistance(const std::vector<std::optional<std::int64_t>>& monthlyDistances) {
    MonthlyAverage average;
    std::int64_t sum = 0;
    for (const auto& distance : monthlyDistances) {
        if (distance) {
            sum += *distance;
            ++average.monthsWithData;
        }
    }
    average.missingMonths = int(monthlyDistances.size()) - average.monthsWithData;
    if (average.monthsWithData > 0) {
        average.km = double(sum) / average.monthsWithData;
    }
    return average;
}

Prediction TireCalculations::predict(const std::optional<Date>& latestRecordDate,
                                     const std::vector<std::optional<std::int64_t>>& monthlyDistances,
                                     std::int64_t replacementDistance,
                                     const std::optional<std::int64_t>& currentDistance) {
    Prediction result;
    const MonthlyAverage average = averageMonthlyDistance(monthlyDistances);
    result.monthsWithData = average.monthsWithData;
    result.missingMonths = average.missingMonths;

    // An unknown accumulated distance outranks everything else, even with readings at hand.
    if (!currentDistance || !latestRecordDate) {
        result.status = "累計不明のため予測不可";
        return result;
    }
    result.latestRecordDate = latestRecordDate;
    if (result.monthsWithData == 0) {
        result.status = "実績がないため予測不可";
        return result;
    }
    if (average.km == 0) {
        result.status = "月平均0kmのため予測不可";
        return result;
    }
    result.averageMonthlyKm = average.km;

    const std::int64_t remaining = replacementDistance - *currentDistance;
    if (remaining <= 0) {
        result.replacementMonth = latestRecordDate->firstOfMonth();
        result.status = "購入対象";
        return result;
    }
    const int months = detail::monthsRoundedUp(double(remaining) / average.km, *latestRecordDate);
    result.replacementMonth = detail::addMonthsClamped(*latestRecordDate, months).firstOfMonth();
    result.status = result.missingMonths > 0 ? "実績不足（仮予測）" : "予測済み";
    return result;
}

} // namespace rolvane
