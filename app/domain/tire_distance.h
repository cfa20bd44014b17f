#pragma once

// The distance each tire has run up to the end of a day, worked out from the loaded lists exactly as
// the store's tireDistanceAt reads it: the initial distance, plus every period on a wheel (not the
// spare) that started by that day, counted to its end when it ended by then, else to the vehicle's
// newest reading from its start to that day. Absent without an initial distance.
//
//   const TireDistances distances(controller.installationRows(), controller.meterRows());
//   distances.at(tire, day);

#include "domain/date.h"
#include "domain/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace rolvane {

class TireDistances {
public:
    // Indexes copies of the lists once, so that the lists may go away.
    TireDistances(const std::vector<InstallationRow>& installationRows,
                  const std::vector<MeterRow>& meterRows);

    std::optional<std::int64_t> at(const Tire& tire, const Date& date) const;

private:
    // The odometer of the vehicle's newest reading dated from `first` to `last`, both included.
    std::optional<std::int64_t> newestReading(std::int64_t vehicleId, const std::string& first,
                                              const std::string& last) const;

    struct Reading {
        std::string date;
        std::int64_t odometer = 0;
    };

    std::unordered_map<std::int64_t, std::vector<InstallationRow>> m_installations;
    // Each vehicle's readings in date order.
    std::unordered_map<std::int64_t, std::vector<Reading>> m_readings;
};

} // namespace rolvane
