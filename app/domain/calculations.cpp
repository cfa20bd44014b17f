/*
 * Predicts the month in which a tire reaches its replacement distance, from its monthly distances.
 * MonthlyTotal keeps the average as an exact fraction, sum over months with data. predict rules
 * out a missing current distance or date, an empty period and a zero sum, in that order, before
 * any division, so monthsToRun is only reached with a nonzero sum and a positive remaining
 * distance. Month counts are worked in 128-bit integers and capped at December 9999.
 */
#include "domain/calculations.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rolvane {

namespace detail {

Date addMonthsClamped(const Date& date, int months) {
    const Date target = date.firstOfMonthPlus(months);
    const int lastDay = Date::daysInMonth(target.year(), target.month());
    // The day is kept when the target month is long enough and otherwise clamped, so 31 March plus
    // one month gives 30 April.
    return {target.year(), target.month(), std::min(date.day(), lastDay)};
}

} // namespace detail

namespace {

// Products of a distance and a month count exceed 64 bits only for absurd distances, but must not
// overflow then either.
using Wide = __int128;

int monthsToLastStorableMonth(const Date& from) {
    // This counts from from's month to December 9999, so adding the result to from never lands
    // past that month.
    return from.monthsUntil(Date(9999, 12, 1));
}

// numerator / denominator rounded up, both positive, capped as MonthlyTotal::monthsToRun says.
int monthsRoundedUp(Wide numerator, Wide denominator, const Date& from) {
    // This is ceiling division on positive values. A sum of 300 km over 3 months with 250 km
    // remaining gives numerator 750: (750+299)/300 = 3. Exactly 300 km remaining gives
    // (900+299)/300 = 3, not 4.
    const Wide months = (numerator + denominator - 1) / denominator;
    return int(std::min<Wide>(months, monthsToLastStorableMonth(from)));
}

} // namespace

MonthlyTotal MonthlyTotal::of(const std::vector<std::optional<std::int64_t>>& monthlyDistances) {
    MonthlyTotal total;
    for (const auto& distance : monthlyDistances) {
        if (distance) {
            total.distanceSum += *distance;
            ++total.monthsWithData;
        }
    }
    return total;
}

int MonthlyTotal::monthsToRun(std::int64_t remainingKm, const Date& from) const {
    // remaining / (sum / months) is rearranged as remaining * months / sum, so no real division
    // takes place.
    return monthsRoundedUp(Wide(remainingKm) * monthsWithData, distanceSum, from);
}

int MonthlyTotal::monthsToRun(double remainingKm, const Date& from) const {
    const int cap = monthsToLastStorableMonth(from);
    // A distance that already reaches the cap is answered here, without being converted to whole
    // metres.
    if (remainingKm * monthsWithData / double(distanceSum) >= cap) {
        return cap;
    }
    // A positive distance needs at least one month, however little of it there is.
    const Wide metres = std::max<Wide>(Wide(std::round(remainingKm * 1000)), 1);
    // Both sides are scaled to metres: 0.25 km remaining becomes 250 against the sum times 1000.
    return monthsRoundedUp(metres * monthsWithData, Wide(distanceSum) * 1000, from);
}

std::int64_t MonthlyTotal::distanceIn(int months) const {
    // Adding monthsWithData, which is half of the doubled denominator, before dividing rounds
    // halves up. For example, a sum of 5 over 2 months for 1 month gives (10+2)/4 = 3, from 2.5.
    const Wide km = (Wide(distanceSum) * months * 2 + monthsWithData) / (Wide(monthsWithData) * 2);
    return std::int64_t(std::min<Wide>(km, std::numeric_limits<std::int64_t>::max()));
}

Prediction TireCalculations::predict(const std::optional<Date>& latestRecordDate,
                                     const std::vector<std::optional<std::int64_t>>& monthlyDistances,
                                     std::int64_t replacementDistance,
                                     const std::optional<std::int64_t>& currentDistance) {
    Prediction result;
    const MonthlyTotal total = MonthlyTotal::of(monthlyDistances);
    result.monthsWithData = total.monthsWithData;
    result.missingMonths = int(monthlyDistances.size()) - result.monthsWithData;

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
    // The real average is kept only for display; the month count below uses the exact fraction.
    const double average = double(total.distanceSum) / result.monthsWithData;
    if (average == 0) {
        result.status = "月平均0kmのため予測不可";
        return result;
    }
    result.averageMonthlyKm = average;

    // Zero or less means the tire is at or past its replacement distance, so the month of the
    // latest record is the answer.
    const std::int64_t remaining = replacementDistance - *currentDistance;
    if (remaining <= 0) {
        result.replacementMonth = latestRecordDate->firstOfMonth();
        result.status = "購入対象";
        return result;
    }
    // The remaining distance is counted from the latest record's date, not from today, because
    // predict reads no clock.
    const int months = total.monthsToRun(remaining, *latestRecordDate);
    result.replacementMonth = detail::addMonthsClamped(*latestRecordDate, months).firstOfMonth();
    // A provisional status is given when any month of the period has no distance, even though the
    // months that do have one still yield a date.
    result.status = result.missingMonths > 0 ? "実績不足（仮予測）" : "予測済み";
    return result;
}

} // namespace rolvane
