#pragma once

#include "domain/records.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace rolvane {

// A tire's installation history, indexed once over the loaded lists.
class TireHistory {
public:
    TireHistory(const std::vector<InstallationRow>& installationRows, const std::vector<MeterRow>& meterRows);

    // The tire's rows, newest start first; rows of one start date newest written (highest id) first.
    const std::vector<const InstallationRow*>& rowsOf(std::int64_t tireId) const;
    // The finished rows (with an end date), in the same order.
    std::vector<const InstallationRow*> finishedRowsOf(std::int64_t tireId) const;
    // The newest reading of the vehicle, if any.
    std::optional<std::int64_t> latestOdometer(std::int64_t vehicleId) const;

private:
    std::unordered_map<std::int64_t, std::vector<const InstallationRow*>> m_rowsByTire;
    std::unordered_map<std::int64_t, std::int64_t> m_latestOdometer;
};

// The distance of one finished period as the deletion list shows it: every position counts, spare too.
std::int64_t periodDistance(const InstallationRow& row);

} // namespace rolvane
