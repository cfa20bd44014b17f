#include "domain/tire_history.h"

#include <algorithm>
#include <tuple>

namespace rolvane {

TireHistory::TireHistory(const std::vector<InstallationRow>& installationRows,
                         const std::vector<MeterRow>& meterRows) {
    for (const InstallationRow& row : installationRows) {
        m_rowsByTire[row.tireId].push_back(&row);
    }
    // The list is by start date only, and SQLite returns rows of one date in whatever order its index
    // gives; ids follow the order in which the rows were written.
    for (auto& [tireId, rows] : m_rowsByTire) {
        std::sort(rows.begin(), rows.end(), [](const InstallationRow* a, const InstallationRow* b) {
            return std::tie(a->startDate, a->id) > std::tie(b->startDate, b->id);
        });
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
