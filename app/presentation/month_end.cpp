/*
 * Works out the month end the readings sheet opens on and names it. It also counts the active
 * vehicles without a reading on that month end and turns the count into a banner. A reading is
 * matched by comparing its stored date text with monthEnd.text().
 */
#include "presentation/month_end.h"

#include <unordered_set>

namespace rolvane {

Date latestMonthEnd(const Date& today) {
    // On the last day of a month that day is returned. On any other day, firstOfMonthPlus(-1)
    // steps back to the month before and its last day is returned.
    return today == today.lastOfMonth() ? today : today.firstOfMonthPlus(-1).lastOfMonth();
}

std::string monthEndTitle(const Date& monthEnd) {
    return std::to_string(monthEnd.year()) + "年" + std::to_string(monthEnd.month()) + "月末";
}

std::size_t vehiclesMissingReading(const std::vector<Vehicle>& vehicles,
                                   const std::vector<MeterRow>& meterRows, const Date& monthEnd) {
    const std::string date = monthEnd.text();
    std::unordered_set<std::int64_t> read;
    for (const MeterRow& row : meterRows) {
        if (row.recordDate == date) {
            read.insert(row.vehicleId);
        }
    }
    std::size_t missing = 0;
    for (const Vehicle& vehicle : vehicles) {
        // A vehicle without an id is looked up as 0.
        if (vehicle.active && !read.count(vehicle.id.value_or(0))) {
            ++missing;
        }
    }
    return missing;
}

std::string missingReadingsBanner(const Date& monthEnd, std::size_t missing) {
    if (missing == 0) {
        return {};
    }
    return monthEndTitle(monthEnd) + "のメーターが未入力の車両があります（" + std::to_string(missing) +
           "台）";
}

} // namespace rolvane
