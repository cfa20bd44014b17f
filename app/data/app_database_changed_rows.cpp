// The rows one write changed, read with the lists' own statements so that they equal what a whole
// read of the list would give.
#include "data/app_database.h"

#include "data/list_queries.h"
#include "data/reading_uses.h"

#include <SQLiteCpp/Transaction.h>

namespace rolvane {

using namespace list_queries;

namespace {

template <typename Row, typename... Values>
std::optional<Row> readRow(SQLite::Database& db, const std::string& sql, const Values&... values) {
    std::vector<Row> rows = readRows<Row>(db, sql, 1, values...);
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::move(rows.front());
}

} // namespace

std::optional<Tire> AppDatabase::tire(std::int64_t id) {
    return readRow<Tire>(db(), kTires + " WHERE id=?", id);
}

std::vector<MeterRow> AppDatabase::meterRowsOn(const std::set<VehicleDay>& days) {
    // One snapshot for the readings and the installations that use them, as in meterRows().
    SQLite::Transaction snapshot(db(), SQLite::TransactionBehavior::DEFERRED);
    std::vector<MeterRow> rows;
    for (const VehicleDay& day : days) {
        const std::string date = dateText(day.date);
        std::vector<MeterRow> readings = readRows<MeterRow>(
            db(), kMeterRows + " WHERE m.vehicle_id=? AND m.record_date=?", 1, day.vehicleId, date);
        // Only installations of this vehicle starting or ending on this day can use its reading.
        const ReadingUses uses(readRows<InstallationEnds>(
            db(),
            kInstallationEnds + " WHERE i.vehicle_id=? AND (i.start_date=? OR i.end_date=?)" +
                kInstallationEndOrder,
            0, day.vehicleId, date, date));
        for (MeterRow& reading : readings) {
            uses.fill(reading);
            rows.push_back(std::move(reading));
        }
    }
    snapshot.commit();
    return rows;
}

std::vector<InstallationRow> AppDatabase::installationRowsOfTire(std::int64_t tireId) {
    return readRows<InstallationRow>(db(), kInstallationRows + " WHERE i.tire_id=?", 0, tireId);
}

std::optional<InspectionRow> AppDatabase::treadInspection(std::int64_t tireId, const Date& date) {
    return readRow<InspectionRow>(db(), kTreadInspections + " WHERE x.tire_id=? AND x.inspection_date=?",
                                  tireId, dateText(date));
}

std::optional<ReplacementRow> AppDatabase::replacementRecord(std::int64_t id) {
    return readRow<ReplacementRow>(db(), kReplacementRecords + " WHERE r.id=?", id);
}

} // namespace rolvane
