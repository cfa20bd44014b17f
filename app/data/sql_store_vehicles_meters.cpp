// Vehicles, odometer readings, brand options and settings.
#include "data/sql_store.h"

#include "data/text_checks.h"
#include "domain/errors.h"
#include "domain/reading_messages.h"
#include "domain/text_rules.h"

namespace rolvane {

namespace {

// The id and odometer of one meter_records row.
struct Reading {
    std::int64_t id;
    std::int64_t odometer;
};

// Binds vehicleId and date to the two placeholders of `sql` and returns only the first row, or
// nullopt when there is none.
std::optional<Reading> readingWhere(sql::Connection& db, const char* sql, std::int64_t vehicleId,
                                    const std::string& date) {
    const auto query = db.prepare(sql, {vehicleId, date});
    if (!query->step()) {
        return std::nullopt;
    }
    return Reading{column::requireInt(query->row(), "id"), column::requireInt(query->row(), "odometer")};
}

// Whether any installation of the vehicle matching the reading (date, old odometer) fails the bound.
bool anyInstallation(sql::Connection& db, const char* sql, std::int64_t vehicleId, const std::string& date,
                     std::int64_t oldOdometer, std::int64_t newOdometer) {
    // Returns true as soon as the statement yields one row. The binding order is vehicle, date,
    // old odometer, new odometer.
    return db.prepare(sql, {vehicleId, date, oldOdometer, newOdometer})->step();
}

// The new odometer binds first, to SET, and the WHERE values follow. Matching on the old odometer
// moves only the installation ends that carried this reading's value on this day.
void moveInstallationEnds(sql::Connection& db, const char* sql, std::int64_t vehicleId,
                          const std::string& date, std::int64_t oldOdometer, std::int64_t newOdometer) {
    sql::execute(db, sql, {newOdometer, vehicleId, date, oldOdometer});
}

// The checks and writes of one reading inside the caller's transaction. Every refusal comes before
// the row's first write, so a refused row has written nothing.
void writeMeterRecord(sql::Connection& db, const MeterRecord& record) {
    const std::string date = record.recordDate.text();
    const std::int64_t vehicle = record.vehicleId;
    const std::int64_t value = record.odometer;
    const std::int64_t confirmedZero = record.confirmedZero ? 1 : 0;

    // The same day's reading, if any, decides between insert and correction, while the nearest
    // earlier and later readings bound the value.
    const auto existing = readingWhere(
        db, "SELECT * FROM meter_records WHERE vehicle_id = ? AND record_date = ?", vehicle, date);
    const auto previous = readingWhere(db,
                                       "SELECT * FROM meter_records WHERE vehicle_id = ? AND record_date < ? "
                                       "ORDER BY record_date DESC LIMIT 1",
                                       vehicle, date);
    const auto next = readingWhere(
        db,
        "SELECT * FROM meter_records WHERE vehicle_id = ? AND record_date > ? ORDER BY record_date LIMIT 1",
        vehicle, date);
    // Readings may not fall as dates rise, and equal values pass. Example: with 12000 before and
    // 12500 after, 12000 through 12500 are accepted, 11999 is refused by the earlier reading and
    // 12501 by the later one.
    if (previous && value < previous->odometer) {
        throw StateError(kReadingBelowPrevious);
    }
    if (next && next->odometer < value) {
        throw StateError(kReadingAboveNext);
    }
    // A new day is inserted without touching any installation.
    if (!existing) {
        sql::execute(db,
                     "INSERT INTO meter_records (vehicle_id, record_date, odometer, confirmed_zero) "
                     "VALUES (?, ?, ?, ?)",
                     {vehicle, date, value, confirmedZero});
        return;
    }
    const std::int64_t old = existing->odometer;
    // Only a changed odometer is checked against installations and carried into them.
    if (value != old) {
        // Refused when an installation mounted at this reading has a removal odometer below the
        // new value. Example: an installation mounted at 10000 and removed at 10200 refuses a
        // correction to 10300.
        if (anyInstallation(
                db,
                "SELECT id FROM installations WHERE vehicle_id=? AND start_date=? AND start_odometer=? "
                "AND end_odometer IS NOT NULL AND end_odometer < ? LIMIT 1",
                vehicle, date, old, value)) {
            throw StateError(kCorrectionAboveRemoval);
        }
        // Refused when an installation removed at this reading started above the new value.
        // Example: an installation mounted at 9800 and removed at 10000 refuses a correction to
        // 9700.
        if (anyInstallation(
                db,
                "SELECT id FROM installations WHERE vehicle_id=? AND end_date=? AND end_odometer=? "
                "AND start_odometer > ? LIMIT 1",
                vehicle, date, old, value)) {
            throw StateError(kCorrectionBelowMounting);
        }
        // Mounting odometers move first, then removal odometers. Each statement matches on the old
        // value, so an installation that both started and ended on this day at this value has both
        // ends moved.
        moveInstallationEnds(db,
                             "UPDATE installations SET start_odometer = ? "
                             "WHERE vehicle_id=? AND start_date=? AND start_odometer=?",
                             vehicle, date, old, value);
        moveInstallationEnds(db,
                             "UPDATE installations SET end_odometer = ? "
                             "WHERE vehicle_id=? AND end_date=? AND end_odometer=?",
                             vehicle, date, old, value);
    }
    // The reading itself changes last, by its id.
    sql::execute(db, "UPDATE meter_records SET odometer = ?, confirmed_zero = ? WHERE id=?",
                 {value, confirmedZero, existing->id});
}

} // namespace

std::int64_t SqlStore::saveVehicle(const Vehicle& vehicle) {
    sql::Connection& db = connection();
    // An all-digit unit name gets a fixed suffix appended, so "12" is stored as "12" followed by
    // that suffix.
    std::string unitName = trim(vehicle.unitName);
    if (isAsciiDigits(unitName)) {
        unitName += "号車";
    }
    checkedText(unitName);
    const std::string registration = checkedText(trim(vehicle.registrationNumber));
    const std::string notes = checkedText(trim(vehicle.notes));
    const std::int64_t active = vehicle.active ? 1 : 0;
    // A new vehicle is inserted without a transaction or any installation check.
    if (!vehicle.id) {
        return *sql::firstInt(db,
                              "INSERT INTO vehicles (unit_name, registration_number, notes, active) "
                              "VALUES (?, ?, ?, ?) RETURNING id",
                              {unitName, registration, notes, active});
    }
    // The check and the update see one state: no tire can be mounted in between.
    sql::Transaction transaction(db, sql::TransactionKind::write);
    // Only a deactivation is checked, and an open installation on the vehicle refuses it.
    if (!vehicle.active &&
        sql::firstInt(db, "SELECT COUNT(*) FROM installations WHERE vehicle_id=? AND end_date IS NULL",
                      {*vehicle.id})
                .value_or(0) > 0) {
        throw StateError("タイヤが取り付け中の車両は使用終了にできません。先にタイヤを取り外してください。");
    }
    if (sql::execute(
            db,
            "UPDATE vehicles SET unit_name = ?, registration_number = ?, notes = ?, active = ? WHERE id = ?",
            {unitName, registration, notes, active, *vehicle.id}) == 0) {
        // An update that changes no row is taken to mean the vehicle was deleted meanwhile.
        throw StateError(kRowGoneMessage);
    }
    transaction.commit();
    return *vehicle.id;
}

// The counts and the delete run in one write transaction. Any reading or installation, past or
// present, refuses the delete.
void SqlStore::deleteVehicle(std::int64_t id) {
    sql::Connection& db = connection();
    sql::Transaction transaction(db, sql::TransactionKind::write);
    const auto readings = sql::firstInt(db, "SELECT COUNT(*) FROM meter_records WHERE vehicle_id=?", {id});
    const auto installations =
        sql::firstInt(db, "SELECT COUNT(*) FROM installations WHERE vehicle_id=?", {id});
    if (readings.value_or(0) != 0 || installations.value_or(0) != 0) {
        throw StateError(
            "走行距離または取付履歴がある車両は削除できません。「使用終了」に変更してください。");
    }
    sql::execute(db, "DELETE FROM vehicles WHERE id=?", {id});
    transaction.commit();
}

// Checks and writes one reading in its own write transaction; a refusal throws before commit.
void SqlStore::saveMeterRecord(const MeterRecord& record) {
    sql::Connection& db = connection();
    sql::Transaction transaction(db, sql::TransactionKind::write);
    writeMeterRecord(db, record);
    transaction.commit();
}

void SqlStore::saveMeterRecords(const std::vector<MeterRecord>& records) {
    sql::Connection& db = connection();
    sql::Transaction transaction(db, sql::TransactionKind::write);
    // Every row is tried so that all refused rows can be shown at once; the rows after a refused
    // one are checked against the batch without it.
    std::vector<RowRefusal> refusals;
    for (std::size_t index = 0; index < records.size(); ++index) {
        try {
            writeMeterRecord(db, records[index]);
        } catch (const StateError& refusal) {
            refusals.push_back({index, refusal.what()});
        }
    }
    if (!refusals.empty()) {
        // Any refusal throws before commit, so none of the batch is committed.
        throw BatchRefusal(std::move(refusals));
    }
    transaction.commit();
}

// Refuses to delete a reading that an installation uses as its start or end, matched by vehicle,
// day and odometer value. A missing id throws StateError.
void SqlStore::deleteMeterRecord(std::int64_t id) {
    sql::Connection& db = connection();
    sql::Transaction transaction(db, sql::TransactionKind::write);
    const auto reading = db.prepare("SELECT * FROM meter_records WHERE id=?", {id});
    if (!reading->step()) {
        throw StateError("No element");
    }
    const std::int64_t vehicle = column::requireInt(reading->row(), "vehicle_id");
    const std::string date = column::requireText(reading->row(), "record_date");
    const std::int64_t odometer = column::requireInt(reading->row(), "odometer");
    const auto uses =
        sql::firstInt(db,
                      "SELECT COUNT(*) FROM installations\n"
                      "                 WHERE vehicle_id=? AND\n"
                      "                 ((start_date=? AND start_odometer=?) OR (end_date=? AND "
                      "end_odometer=?))",
                      {vehicle, date, odometer, date, odometer});
    if (uses.value_or(0) != 0) {
        throw StateError("タイヤ履歴で使用しているため削除できません。メーター値を修正すると、関連履歴も一緒"
                         "に更新されます。");
    }
    sql::execute(db, "DELETE FROM meter_records WHERE id=?", {id});
    transaction.commit();
}

// The name is trimmed and checked first, and a name that is empty after trimming is refused.
void SqlStore::saveTireBrandOption(const std::string& name) {
    const std::string trimmed = checkedText(trim(name));
    if (trimmed.empty()) {
        throw StateError("メーカー・銘柄を入力してください。");
    }
    // A name already there in another letter case stays as it is.
    sql::execute(connection(), "INSERT INTO tire_brand_options (name) VALUES (?) ON CONFLICT DO NOTHING",
                 {trimmed});
}

// Compares both sides in the dialect's caseless form, so the name in any letter case deletes the
// stored one. Returns the number of rows deleted, 0 when none matched.
int SqlStore::deleteTireBrandOption(const std::string& name) {
    const std::string sql = "DELETE FROM tire_brand_options WHERE " + dialect().caseless("name") + " = " +
                            dialect().caseless("?");
    return int(sql::execute(connection(), sql, {name}));
}

// Inserts the key or overwrites its value, so each setting keeps one row, with the int stored as
// storedSettingText renders it.
void SqlStore::setSetting(Setting setting, int value) {
    sql::execute(connection(),
                 "INSERT INTO settings (key, value) VALUES (?, ?) "
                 "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                 {definitionOf(setting).key, storedSettingText(value)});
}

} // namespace rolvane
