// The whole lists, the settings, and the rows one write changed, read with the lists' own statements
// so that they equal what a whole read of the list would give.
#include "data/sql_store.h"

#include "data/list_queries.h"
#include "data/reading_uses.h"
#include "domain/errors.h"

namespace rolvane {

using namespace list_queries;

namespace {

// The number of rows counted by `countSql`, the most that a read of those rows can return.
std::size_t rowCount(sql::Connection& connection, const char* countSql) {
    // A count that returns no row is taken as 0. The count runs as its own statement before the
    // read, and its result is passed on as readRows' expected size.
    return std::size_t(sql::firstInt(connection, countSql).value_or(0));
}

// Reads with an expected size of 1 and keeps only the first row. If `sql` matches several rows,
// its own order decides which one is returned, and no match gives nullopt.
template <typename Row>
std::optional<Row> readRow(sql::Connection& connection, const std::string& sql, std::vector<Value> values) {
    std::vector<Row> rows = readRows<Row>(connection, sql, 1, std::move(values));
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::move(rows.front());
}

// The uses of the readings by the installations of `sql` (in id order), counted as they are read.
ReadingUses readingUses(sql::Connection& connection, const std::string& sql, std::vector<Value> values) {
    // Each installation goes to `uses.add` as it is stepped, without a list being kept, and the
    // order clause in `sql` sets the order that add sees them in.
    ReadingUses uses;
    forEachRow<InstallationEnds>(connection, sql, std::move(values),
                                 [&](const InstallationEnds& installation) { uses.add(installation); });
    return uses;
}

// Gives one row for each tire joined to its installation whose end_date is NULL, and NULL
// installation and vehicle columns for a tire without one. The two subqueries give the vehicle's
// latest reading date and highest odometer, each taken on its own.
const char* const kDashboardSql =
    "SELECT t.*, i.vehicle_id, i.position, i.start_date, i.start_odometer,\n"
    "      v.unit_name,\n"
    "      (SELECT MAX(record_date) FROM meter_records WHERE vehicle_id=i.vehicle_id) latest_date,\n"
    "      (SELECT MAX(odometer) FROM meter_records WHERE vehicle_id=i.vehicle_id) latest_odometer\n"
    "      FROM tires t LEFT JOIN installations i ON i.tire_id=t.id AND i.end_date IS NULL\n"
    "      LEFT JOIN vehicles v ON v.id=i.vehicle_id";

} // namespace

// Returns nullopt when the key has no row. The value column is read through requireText, and what
// that text means is left to settingValue.
std::optional<std::string> SqlStore::storedSetting(const SettingDefinition& definition) {
    const auto query = connection().prepare("SELECT value FROM settings WHERE key=?", {definition.key});
    if (!query->step()) {
        return std::nullopt;
    }
    return column::requireText(query->row(), "value");
}

// Looks up the setting's definition and lets settingValue turn the stored text, or its absence,
// into the int returned.
int SqlStore::setting(Setting setting) {
    const SettingDefinition& definition = definitionOf(setting);
    return settingValue(definition, storedSetting(definition));
}

std::vector<Vehicle> SqlStore::vehicles() {
    return readRows<Vehicle>(connection(), kVehicles, 0);
}

std::vector<Tire> SqlStore::tires() {
    sql::Connection& db = connection();
    // The count and the read are separate statements with no transaction around them, and the
    // order clause comes from the dialect.
    return readRows<Tire>(db, kTires + tireOrder(dialect()), rowCount(db, "SELECT COUNT(*) FROM tires"));
}

std::vector<std::string> SqlStore::tireBrandOptions() {
    // Sorts by the dialect's caseless form of name, so names that differ only in letter case sort
    // next to each other.
    const auto query = connection().prepare(
        "SELECT name FROM tire_brand_options ORDER BY " + dialect().caseless("name"), {});
    std::vector<std::string> names;
    while (query->step()) {
        names.push_back(column::requireText(query->row(), "name"));
    }
    return names;
}

std::vector<MeterRow> SqlStore::meterRows() {
    sql::Connection& db = connection();
    // One snapshot for both reads, so that another program's write cannot fall between them.
    sql::Transaction snapshot(db, sql::TransactionKind::snapshot);
    std::vector<MeterRow> rows = readRows<MeterRow>(db, kMeterRows + kMeterRowOrder,
                                                    rowCount(db, "SELECT COUNT(*) FROM meter_records"));
    // Built from every installation in kInstallationEndOrder and applied to each reading only
    // after the commit, so the fill is given no connection.
    const ReadingUses uses = readingUses(db, kInstallationEnds + kInstallationEndOrder, {});
    snapshot.commit();
    for (MeterRow& row : rows) {
        uses.fill(row);
    }
    return rows;
}

// The count uses the same end_date IS NULL condition as the read, so the expected size matches the
// open installations at that moment.
std::vector<InstallationRow> SqlStore::activeInstallations() {
    sql::Connection& db = connection();
    return readRows<InstallationRow>(
        db, kInstallationRows + " WHERE i.end_date IS NULL" + kActiveInstallationOrder,
        rowCount(db, "SELECT COUNT(*) FROM installations WHERE end_date IS NULL"));
}

std::vector<InstallationRow> SqlStore::installationRows() {
    sql::Connection& db = connection();
    return readRows<InstallationRow>(db, kInstallationRows + kInstallationRowOrder,
                                     rowCount(db, "SELECT COUNT(*) FROM installations"));
}

std::vector<InspectionRow> SqlStore::treadInspections() {
    sql::Connection& db = connection();
    return readRows<InspectionRow>(db, kTreadInspections + treadInspectionOrder(dialect()),
                                   rowCount(db, "SELECT COUNT(*) FROM tread_inspections"));
}

std::vector<ReplacementRow> SqlStore::replacementRecords() {
    sql::Connection& db = connection();
    return readRows<ReplacementRow>(db, kReplacementRecords + replacementRecordOrder(dialect()),
                                    rowCount(db, "SELECT COUNT(*) FROM replacement_records"));
}

std::vector<DashboardRow> SqlStore::dashboardRows() {
    // Read once before the query and copied into every row afterwards, so all rows carry the same
    // value.
    const std::int64_t averageMonths = setting(Setting::averageMonths);
    // Each row carries the averaging period next to its columns.
    std::vector<DashboardRow> rows =
        readRows<DashboardRow>(connection(), kDashboardSql + tireOrder(dialect()), 0);
    for (DashboardRow& row : rows) {
        row.averageMonths = averageMonths;
    }
    return rows;
}

// Uses the list's own statement with an id filter, so the row equals the tire's entry in tires().
// Returns nullopt when no tire has that id.
std::optional<Tire> SqlStore::tire(std::int64_t id) {
    return readRow<Tire>(connection(), kTires + " WHERE id=?", {id});
}

std::vector<MeterRow> SqlStore::meterRowsOn(const std::set<VehicleDay>& days) {
    sql::Connection& db = connection();
    // One snapshot for the readings and the installations that use them, as in meterRows().
    sql::Transaction snapshot(db, sql::TransactionKind::snapshot);
    std::vector<MeterRow> rows;
    // Days are taken in the set's order, and each day reads its reading with an expected size of
    // 1, along with the installations that start or end on it.
    for (const VehicleDay& day : days) {
        const std::string date = day.date.text();
        std::vector<MeterRow> readings = readRows<MeterRow>(
            db, kMeterRows + " WHERE m.vehicle_id=? AND m.record_date=?", 1, {day.vehicleId, date});
        // Only installations of this vehicle starting or ending on this day can use its reading.
        const ReadingUses uses =
            readingUses(db,
                        kInstallationEnds + " WHERE i.vehicle_id=? AND (i.start_date=? OR i.end_date=?)" +
                            kInstallationEndOrder,
                        {day.vehicleId, date, date});
        for (MeterRow& reading : readings) {
            uses.fill(reading);
            rows.push_back(std::move(reading));
        }
    }
    // Committed after the loop, so every day's rows come from the same snapshot.
    snapshot.commit();
    return rows;
}

std::vector<InstallationRow> SqlStore::installationRowsOfTire(std::int64_t tireId) {
    // Has no order clause and an expected size of 0, so rows come in whatever order the engine
    // gives.
    return readRows<InstallationRow>(connection(), kInstallationRows + " WHERE i.tire_id=?", 0, {tireId});
}

std::optional<InspectionRow> SqlStore::treadInspection(std::int64_t tireId, const Date& date) {
    // writeTreadInspection deletes a tire's row for a day before inserting another, so this filter
    // names the row the latest save for that tire and day left.
    return readRow<InspectionRow>(connection(),
                                  kTreadInspections + " WHERE x.tire_id=? AND x.inspection_date=?",
                                  {tireId, date.text()});
}

std::vector<InspectionRow> SqlStore::treadInspectionsOn(const std::set<Date>& dates) {
    sql::Connection& db = connection();
    // One snapshot spans all the per-day reads, so every day is read from one state.
    sql::Transaction snapshot(db, sql::TransactionKind::snapshot);
    std::vector<InspectionRow> rows;
    for (const Date& date : dates) {
        std::vector<InspectionRow> day = readRows<InspectionRow>(
            db, kTreadInspections + " WHERE x.inspection_date=?" + treadInspectionOrder(dialect()), 0,
            {date.text()});
        // Each day's rows, already in the list's order, are moved onto the end, so the result runs
        // day by day in the set's order.
        std::move(day.begin(), day.end(), std::back_inserter(rows));
    }
    snapshot.commit();
    return rows;
}

std::optional<ReplacementRow> SqlStore::replacementRecord(std::int64_t id) {
    return readRow<ReplacementRow>(connection(), kReplacementRecords + " WHERE r.id=?", {id});
}

} // namespace rolvane
