/*
 * Counts a tire's age in whole years from its purchase date, or its management start without one,
 * and reports it once it reaches a limit unless the tire is disposed.
 */
#include "domain/tire_age.h"

#include "domain/calculations.h"

namespace rolvane {

Date ageStartDate(const Tire& tire) {
    return tire.purchaseDate.value_or(tire.managementStartDate);
}

int ageInYears(const Tire& tire, const Date& today) {
    const Date start = ageStartDate(tire);
    const int years = today.year() - start.year();
    // One year comes off while this year's anniversary, clamped to the month's end, is still after
    // today: 2020-06-10 checked on 2026-06-09 gives 5.
    return detail::addMonthsClamped(start, years * 12) > today ? years - 1 : years;
}

std::optional<int> oldTireAge(const Tire& tire, const Date& today, int limitYears) {
    if (tire.status == TireStatus::disposed) {
        return std::nullopt;
    }
    const int years = ageInYears(tire, today);
    return years >= limitYears ? std::optional(years) : std::nullopt;
}

} // namespace rolvane
