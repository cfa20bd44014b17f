/*
 * The constructor copies installation rows into per-tire lists and meter readings into per-vehicle
 * lists. It sorts each vehicle's readings by date so that newestReading can binary-search them.
 * at() then walks one tire's periods and asks newestReading for the end of any period still open
 * on the day. Dates are compared as their texts throughout.
 */
#include "domain/tire_distance.h"

#include <algorithm>

namespace rolvane {

TireDistances::TireDistances(const std::vector<InstallationRow>& installationRows,
                             const std::vector<MeterRow>& meterRows) {
    for (const InstallationRow& installation : installationRows) {
        m_installations[installation.tireId].push_back(installation);
    }
    for (const MeterRow& reading : meterRows) {
        m_readings[reading.vehicleId].push_back({reading.recordDate, reading.odometer});
    }
    // The sort is what makes the upper_bound in newestReading valid; std::sort is not stable, so
    // two readings of one day may end up in either order.
    for (auto& [vehicle, readings] : m_readings) {
        std::sort(readings.begin(), readings.end(),
                  [](const Reading& a, const Reading& b) { return a.date < b.date; });
    }
}

std::optional<std::int64_t> TireDistances::newestReading(std::int64_t vehicleId, const std::string& first,
                                                         const std::string& last) const {
    const auto found = m_readings.find(vehicleId);
    if (found == m_readings.end()) {
        return std::nullopt;
    }
    const std::vector<Reading>& readings = found->second;
    // The first reading after the last day; the one before it is the newest up to that day.
    const auto after =
        std::upper_bound(readings.begin(), readings.end(), last,
                         [](const std::string& day, const Reading& reading) { return day < reading.date; });
    // With readings on 03-01 and 03-20, first 03-05 and last 03-15, `after` points at 03-20 and
    // the one before, 03-01, falls before the start, so there is no reading for the period.
    if (after == readings.begin() || std::prev(after)->date < first) {
        return std::nullopt;
    }
    return std::prev(after)->odometer;
}

std::optional<std::int64_t> TireDistances::at(const Tire& tire, const Date& date) const {
    // Without an initial distance there is nothing to add to, and without an id no history can be
    // looked up, so the initial distance is returned as it is.
    if (!tire.initialDistance || !tire.id) {
        return tire.initialDistance;
    }
    std::int64_t sum = 0;
    const std::string day = date.text();
    if (const auto found = m_installations.find(*tire.id); found != m_installations.end()) {
        for (const InstallationRow& installation : found->second) {
            // The store reads the position by name, so an unknown one fails here as there.
            if (installation.startDate > day ||
                tirePositionByName(installation.position) == TirePosition::spare) {
                continue;
            }
            // A period that ends after the day counts as open: one ending 04-10 seen on 04-01 is
            // measured to the newest reading up to 04-01.
            const bool endedByThen = installation.endDate && *installation.endDate <= day;
            const std::optional<std::int64_t> end =
                endedByThen ? installation.endOdometer
                            : newestReading(installation.vehicleId, installation.startDate, day);
            // A missing end, or one below the start odometer, adds nothing, so no period lowers
            // the sum.
            if (end && *end >= installation.startOdometer) {
                sum += *end - installation.startOdometer;
            }
        }
    }
    return *tire.initialDistance + sum;
}

} // namespace rolvane
