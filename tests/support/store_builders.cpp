/*
 * Helpers that set up store states for tests. Vehicles, tires and readings go through the store's
 * own writes. The id lookups, insertRawInstallation and execSql run SQL straight on the store's
 * connection, so tests can find ids the writes do not return and can build rows the writes would
 * refuse.
 */
#include "support/store_builders.h"

#include <stdexcept>

namespace rolvane::testing {

namespace {

// An empty result becomes an exception that names the query, so a missing row fails the test at
// once instead of giving an id of zero.
std::int64_t singleId(SqlStore& db, const char* sql, std::vector<Value> values) {
    const auto id = sql::firstInt(db.connection(), sql, std::move(values));
    if (!id) {
        throw std::runtime_error(std::string("no row for: ") + sql);
    }
    return *id;
}

} // namespace

Date day(std::string_view text) {
    return Date::parse(text);
}

Tire newTire(const std::string& number, std::optional<std::int64_t> initialDistance) {
    Tire tire;
    tire.number = number;
    tire.kind = TireKind::summer;
    tire.replacementDistance = 50000;
    tire.initialDistance = initialDistance;
    tire.managementStartDate = Date(2024, 1, 1);
    tire.status = TireStatus::stored;
    return tire;
}

std::int64_t addVehicle(SqlStore& db, const std::string& unitName, bool active) {
    // Every vehicle made here gets the same registration number; only the unit name and active
    // flag vary.
    return db.saveVehicle(Vehicle{std::nullopt, unitName, "品川 100 あ 12-34", "", active});
}

std::int64_t addTire(SqlStore& db, const std::string& number, std::optional<std::int64_t> initialDistance) {
    return db.saveTire(newTire(number, initialDistance));
}

void addReading(SqlStore& db, std::int64_t vehicleId, std::string_view date, std::int64_t odometer,
                bool confirmedZero) {
    db.saveMeterRecord(MeterRecord{vehicleId, day(date), odometer, confirmedZero});
}

std::int64_t openInstallationOf(SqlStore& db, std::int64_t tireId) {
    // An open installation is one whose end_date is still NULL.
    return singleId(db, "SELECT id FROM installations WHERE tire_id=? AND end_date IS NULL", {tireId});
}

std::int64_t readingId(SqlStore& db, std::int64_t vehicleId, std::string_view date) {
    // The date is compared as text, so it must be written the way day() parses it, e.g.
    // "2024-05-01".
    return singleId(db, "SELECT id FROM meter_records WHERE vehicle_id=? AND record_date=?",
                    {vehicleId, std::string(date)});
}

void insertRawInstallation(SqlStore& db, const RawInstallation& row) {
    const auto optionalText = [](const std::optional<std::string>& text) {
        // Absent text becomes SQL NULL, not an empty string.
        return text ? Value(*text) : Value();
    };
    sql::execute(
        db.connection(),
        "INSERT INTO installations(tire_id, vehicle_id, position, start_date, start_odometer, end_date, "
        "end_odometer, removal_reason) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {row.tireId, row.vehicleId, row.position, row.startDate, row.startOdometer, optionalText(row.endDate),
         row.endOdometer ? Value(*row.endOdometer) : Value(),
         row.endDate ? Value(std::string("保管")) : Value()});
}

void execSql(SqlStore& db, const std::string& sql) {
    sql::execute(db.connection(), sql);
}

} // namespace rolvane::testing
