// Vehicles, odometer readings, brand options and settings.
#include "data/app_database.h"

#include "data/sql_helpers.h"
#include "data/text_checks.h"
#include "domain/errors.h"
#include "domain/reading_messages.h"
#include "domain/text_rules.h"

#include <SQLiteCpp/Transaction.h>

#include <algorithm>

namespace rolvane {

namespace {

// Id and odometer of one meter_records row.
struct Reading {
    std::int64_t id;
    std::int64_t odometer;
};

// The statement must bind the vehicle first and the date second. Only the first row is read, so
// callers order and limit the query to pick the one they want.
std::optional<Reading> readingWhere(SQLite::Database& db, const char* sql, std::int64_t vehicleId,
                                    const std::string& date) {
    SQLite::Statement query(db, sql);
    query.bind(1, vehicleId);
    query.bind(2, date);
    if (!query.executeStep()) {
        return std::nullopt;
    }
    return Reading{query.getColumn("id").getInt64(), query.getColumn("odometer").getInt64()};
}

// Whether any installation of the vehicle matching the reading (date, old odometer) fails the bound.
bool anyInstallation(SQLite::Database& db, const char* sql, std::int64_t vehicleId, const std::string& date,
                     std::int64_t oldOdometer, std::int64_t newOdometer) {
    // The query text must take its four placeholders in this order: vehicle, date, old odometer,
    // new odometer.
    SQLite::Statement query(db, sql);
    query.bind(1, vehicleId);
    query.bind(2, date);
    query.bind(3, oldOdometer);
    query.bind(4, newOdometer);
    return query.executeStep();
}

// The order differs from anyInstallation: the new odometer comes first, because the SET
// placeholder comes before the WHERE ones.
void moveInstallationEnds(SQLite::Database& db, const char* sql, std::int64_t vehicleId,
                          const std::string& date, std::int64_t oldOdometer, std::int64_t newOdometer) {
    SQLite::Statement update(db, sql);
    update.bind(1, newOdometer);
    update.bind(2, vehicleId);
    update.bind(3, date);
    update.bind(4, oldOdometer);
    update.exec();
}

} // namespace

// A unit name of only ASCII digits gets the 号車 suffix, so "12" is stored as "12号車". A new vehicle
// is inserted without a transaction, since it has nothing to check against.
std::int64_t AppDatabase::saveVehicle(const Vehicle& vehicle) {
    SQLite::Database& database = db();
    std::string unitName = trim(vehicle.unitName);
    if (isAsciiDigits(unitName)) {
        unitName += "号車";
    }
    // Called only for its check of the suffixed name; the result is not kept.
    checkedText(unitName);
    const std::string registration = checkedText(trim(vehicle.registrationNumber));
    const std::string notes = checkedText(trim(vehicle.notes));
    const int active = vehicle.active ? 1 : 0;
    if (!vehicle.id) {
        SQLite::Statement insert(
            database,
            "INSERT INTO vehicles (unit_name, registration_number, notes, active) VALUES (?, ?, ?, ?)");
        insert.bind(1, unitName);
        insert.bind(2, registration);
        insert.bind(3, notes);
        insert.bind(4, active);
        insert.exec();
        return database.getLastInsertRowid();
    }
    // The check and the update see one state: no tire can be mounted in between.
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    // Marking a vehicle inactive is refused while any period on it is still open. Reactivating, or
    // editing an active vehicle, skips the count.
    if (!vehicle.active &&
        sql::count(database, "SELECT COUNT(*) FROM installations WHERE vehicle_id=? AND end_date IS NULL",
                   *vehicle.id) > 0) {
        throw StateError("タイヤが取り付け中の車両は使用終了にできません。先にタイヤを取り外してください。");
    }
    SQLite::Statement update(
        database,
        "UPDATE vehicles SET unit_name = ?, registration_number = ?, notes = ?, active = ? WHERE id = ?");
    update.bind(1, unitName);
    update.bind(2, registration);
    update.bind(3, notes);
    update.bind(4, active);
    update.bind(5, *vehicle.id);
    update.exec();
    transaction.commit();
    return *vehicle.id;
}

// A vehicle with any reading or any installation, open or closed, is refused; the message points
// to marking it inactive instead.
void AppDatabase::deleteVehicle(std::int64_t id) {
    SQLite::Database& database = db();
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    const auto readings = sql::count(database, "SELECT COUNT(*) FROM meter_records WHERE vehicle_id=?", id);
    const auto installations =
        sql::count(database, "SELECT COUNT(*) FROM installations WHERE vehicle_id=?", id);
    if (readings != 0 || installations != 0) {
        throw StateError(
            "走行距離または取付履歴がある車両は削除できません。「使用終了」に変更してください。");
    }
    SQLite::Statement remove(database, "DELETE FROM vehicles WHERE id=?");
    remove.bind(1, id);
    remove.exec();
    transaction.commit();
}

namespace {

// The checks and writes of one reading inside the caller's transaction. Every refusal comes before
// the row's first write, so a refused row has written nothing.
void writeMeterRecord(SQLite::Database& database, const MeterRecord& record) {
    // The comparisons that follow are against the nearest readings on earlier and later days; the
    // same-day row is left out by the strict < and >. Equal values pass. Example: previous 10000
    // and next 10500 accept 10200 and refuse 9990 and 10600.
    const std::string date = AppDatabase::dateText(record.recordDate);
    const std::int64_t vehicle = record.vehicleId;
    const std::int64_t value = record.odometer;
    const int confirmedZero = record.confirmedZero ? 1 : 0;

    const auto existing = readingWhere(
        database, "SELECT * FROM meter_records WHERE vehicle_id = ? AND record_date = ?", vehicle, date);
    const auto previous = readingWhere(database,
                                       "SELECT * FROM meter_records WHERE vehicle_id = ? AND record_date < ? "
                                       "ORDER BY record_date DESC LIMIT 1",
                                       vehicle, date);
    const auto next = readingWhere(
        database,
        "SELECT * FROM meter_records WHERE vehicle_id = ? AND record_date > ? ORDER BY record_date LIMIT 1",
        vehicle, date);
    if (previous && value < previous->odometer) {
        throw StateError(kReadingBelowPrevious);
    }
    if (next && next->odometer < value) {
        throw StateError(kReadingAboveNext);
    }
    // A new day has no installations tied to its reading, so only the reading row is written.
    if (!existing) {
        SQLite::Statement insert(database, "INSERT INTO meter_records (vehicle_id, record_date, odometer, "
                                           "confirmed_zero) VALUES (?, ?, ?, ?)");
        insert.bind(1, vehicle);
        insert.bind(2, date);
        insert.bind(3, value);
        insert.bind(4, confirmedZero);
        insert.exec();
        return;
    }
    const std::int64_t old = existing->odometer;
    // A changed value moves every period of the vehicle that starts or ends on this day at the old
    // value, since those periods use this reading. Example: a period starting here at 20000 and
    // removed at 20800 refuses a correction to 20900, which would leave it ending below its start.
    if (value != old) {
        if (anyInstallation(
                database,
                "SELECT id FROM installations WHERE vehicle_id=? AND start_date=? AND start_odometer=? "
                "AND end_odometer IS NOT NULL AND end_odometer < ? LIMIT 1",
                vehicle, date, old, value)) {
            throw StateError(kCorrectionAboveRemoval);
        }
        if (anyInstallation(
                database,
                "SELECT id FROM installations WHERE vehicle_id=? AND end_date=? AND end_odometer=? "
                "AND start_odometer > ? LIMIT 1",
                vehicle, date, old, value)) {
            throw StateError(kCorrectionBelowMounting);
        }
        // The start update runs before the end update. A period that starts and ends on this day
        // at the old value therefore has both ends moved to the new value.
        moveInstallationEnds(database,
                             "UPDATE installations SET start_odometer = ? "
                             "WHERE vehicle_id=? AND start_date=? AND start_odometer=?",
                             vehicle, date, old, value);
        moveInstallationEnds(database,
                             "UPDATE installations SET end_odometer = ? "
                             "WHERE vehicle_id=? AND end_date=? AND end_odometer=?",
                             vehicle, date, old, value);
    }
    // Also runs when the value is unchanged, so a save that only changes confirmed_zero still
    // updates the row.
    SQLite::Statement update(database,
                             "UPDATE meter_records SET odometer = ?, confirmed_zero = ? WHERE id=?");
    update.bind(1, value);
    update.bind(2, confirmedZero);
    update.bind(3, existing->id);
    update.exec();
}

} // namespace

void AppDatabase::saveMeterRecord(const MeterRecord& record) {
    SQLite::Database& database = db();
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    writeMeterRecord(database, record);
    transaction.commit();
}

// A refused row writes nothing, so the rows after it are checked against the batch without it. Any
// refusal throws BatchRefusal before the commit, so the whole batch is rolled back. Each refusal
// carries its row's index in the input. Errors other than StateError end the loop at once.
void AppDatabase::saveMeterRecords(const std::vector<MeterRecord>& records) {
    SQLite::Database& database = db();
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    // Every row is tried so that all refused rows can be shown at once; the rows after a refused
    // one are checked against the batch without it.
    std::vector<RowRefusal> refusals;
    for (std::size_t index = 0; index < records.size(); ++index) {
        try {
            writeMeterRecord(database, records[index]);
        } catch (const StateError& refusal) {
            refusals.push_back({index, refusal.what()});
        }
    }
    if (!refusals.empty()) {
        throw BatchRefusal(std::move(refusals));
    }
    transaction.commit();
}

// A reading is refused while any period of its vehicle starts or ends on its date at its exact
// odometer, since that period takes its value from it.
void AppDatabase::deleteMeterRecord(std::int64_t id) {
    SQLite::Database& database = db();
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    SQLite::Statement reading(database, "SELECT * FROM meter_records WHERE id=?");
    reading.bind(1, id);
    if (!reading.executeStep()) {
        throw StateError("No element");
    }
    const std::int64_t vehicle = reading.getColumn("vehicle_id").getInt64();
    const std::string date = reading.getColumn("record_date").getString();
    const std::int64_t odometer = reading.getColumn("odometer").getInt64();
    SQLite::Statement uses(
        database,
        "SELECT COUNT(*) FROM installations\n"
        "                 WHERE vehicle_id=? AND\n"
        "                 ((start_date=? AND start_odometer=?) OR (end_date=? AND end_odometer=?))");
    uses.bind(1, vehicle);
    uses.bind(2, date);
    uses.bind(3, odometer);
    uses.bind(4, date);
    uses.bind(5, odometer);
    // COUNT always returns one integer row; value_or only covers a non-integer result.
    if (firstIntValue(uses).value_or(0) != 0) {
        throw StateError("タイヤ履歴で使用しているため削除できません。メーター値を修正すると、関連履歴も一緒"
                         "に更新されます。");
    }
    SQLite::Statement remove(database, "DELETE FROM meter_records WHERE id=?");
    remove.bind(1, id);
    remove.exec();
    transaction.commit();
}

// A name that is empty after trimming is refused. INSERT OR IGNORE makes a name that clashes with
// a unique constraint a silent no-op.
void AppDatabase::saveTireBrandOption(const std::string& name) {
    const std::string trimmed = checkedText(trim(name));
    if (trimmed.empty()) {
        throw StateError("メーカー・銘柄を入力してください。");
    }
    SQLite::Statement insert(db(), "INSERT OR IGNORE INTO tire_brand_options (name) VALUES (?)");
    insert.bind(1, trimmed);
    insert.exec();
}

// Matches without regard to ASCII case and without trimming. Returns how many rows were deleted, 0
// when none matched.
int AppDatabase::deleteTireBrandOption(const std::string& name) {
    SQLite::Statement remove(db(), "DELETE FROM tire_brand_options WHERE name = ? COLLATE NOCASE");
    remove.bind(1, name);
    return remove.exec();
}

// INSERT OR REPLACE keeps one value per key when key is the table's unique key; the int is stored
// through storedSettingText.
void AppDatabase::setSetting(Setting setting, int value) {
    SQLite::Statement upsert(db(), "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    upsert.bind(1, definitionOf(setting).key);
    upsert.bind(2, storedSettingText(value));
    upsert.exec();
}

} // namespace rolvane
