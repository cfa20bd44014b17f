#include "domain/tire_history.h"

namespace rolvane {

TireHistory::TireHistory(const std::vector<InstallationRow>& installationRows,
                         const std::vector<MeterRow>& meterRows) {
    for (const InstallationRow& row : installationRows) {
        m_rowsByTire[row.tireId].push_back(&row);
    }
    // Readings come newest first: the first one of a vehicle is its latest.
    for (const MeterRow& row : meterRows) {
        m_latestOdometer.try_emplace(row.vehicleId, row.odometer);
    }
}

const std::vector<const InstallationRow*>& TireHistory::rowsOf(std::int64_t tireId) const {
    static const std::vector<const InstallationRow*> kNone;
    const auto it = m_rowsByTire.find(tireId);
    return it == m_rowsByTire.end() ? kNone : it->second;
}

std::vector<const InstallationRow*> TireHistory::finishedRowsOf(std::int64_t tireId) const {
    std::vector<const InstallationRow*> finished;
    for (const InstallationRow* row : rowsOf(tireId)) {
        if (row->endDate) {
            finished.push_back(row);
        }
    }
    return finished;
}

std::optional<std::int64_t> TireHistory::latestOdometer(std::int64_t vehicleId) const {
    const auto it = m_latestOdometer.find(vehicleId);
    if (it == m_latestOdometer.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::int64_t periodDistance(const InstallationRow& row) {
    return row.endOdometer.value_or(0) - row.startOdometer;
}

} // namespace rolvane
