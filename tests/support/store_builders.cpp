#include "support/store_builders.h"

#include <stdexcept>

namespace rolvane::testing {

namespace {

std::int64_t singleId(AppDatabase& db, const char* sql, std::int64_t id, std::string_view text = {}) {
    SQLite::Statement query(db.db(), sql);
    query.bind(1, id);
    if (query.getBindParameterCount() > 1) {
        query.bind(2, std::string(text));
    }
    if (!query.executeStep()) {
        throw std::runtime_error(std::string("no row for: ") + sql);
    }
    return query.getColumn(0).getInt64();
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

std::int64_t addVehicle(AppDatabase& db, const std::string& unitName, bool active) {
    return db.saveVehicle(Vehicle{std::nullopt, unitName, "品川 100 あ 12-34", "", active});
}

std::int64_t addTire(AppDatabase& db, const std::string& number,
                     std::optional<std::int64_t> initialDistance) {
    return db.saveTire(newTire(number, initialDistance));
}

void addReading(AppDatabase& db, std::int64_t vehicleId, std::string_view date, std::int64_t odometer,
                bool confirmedZero) {
    db.saveMeterRecord(MeterRecord{vehicleId, day(date), odometer, confirmedZero});
}

std::int64_t openInstallationOf(AppDatabase& db, std::int64_t tireId) {
    return singleId(db, "SELECT id FROM installations WHERE tire_id=? AND end_date IS NULL", tireId);
}

std::int64_t readingId(AppDatabase& db, std::int64_t vehicleId, std::string_view date) {
    return singleId(db, "SELECT id FROM meter_records WHERE vehicle_id=? AND record_date=?", vehicleId, date);
}

void insertRawInstallation(AppDatabase& db, const RawInstallation& row) {
    SQLite::Statement insert(db.db(), "INSERT INTO installations(tire_id, vehicle_id, position, start_date, "
                                      "start_odometer, end_date, end_odometer, removal_reason) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, row.tireId);
    insert.bind(2, row.vehicleId);
    insert.bind(3, row.position);
    insert.bind(4, row.startDate);
    insert.bind(5, row.startOdometer);
    if (row.endDate) {
        insert.bind(6, *row.endDate);
        insert.bind(8, "保管");
    }
    if (row.endOdometer) {
        insert.bind(7, *row.endOdometer);
    }
    insert.exec();
}

void execSql(AppDatabase& db, const std::string& sql) {
    db.db().exec(sql);
}

} // namespace rolvane::testing
