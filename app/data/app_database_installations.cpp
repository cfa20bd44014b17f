// The chain of installation periods: mounting, moving, removing and pruning.
#include "data/app_database.h"

#include "data/text_checks.h"
#include "domain/errors.h"

#include <SQLiteCpp/Transaction.h>

namespace rolvane {

namespace {

// Fields of a still-open installation row, read by move and remove so they can check the new end
// date and odometer against where the period started.
struct OpenInstallation {
    std::int64_t tireId;
    std::int64_t vehicleId;
    Date startDate;
    std::int64_t startOdometer;
};

// Matches only a row with no end date, so an unknown id and an already closed period both throw
// the same StateError; move and remove therefore can never close a period twice.
OpenInstallation readOpenInstallation(SQLite::Database& db, std::int64_t id) {
    SQLite::Statement query(db, "SELECT * FROM installations WHERE id=? AND end_date IS NULL");
    query.bind(1, id);
    if (!query.executeStep()) {
        throw StateError("No element");
    }
    return {query.getColumn("tire_id").getInt64(), query.getColumn("vehicle_id").getInt64(),
            Date::parse(query.getColumn("start_date").getString()),
            query.getColumn("start_odometer").getInt64()};
}

// Does not check that the row is still open; both callers first load it through
// readOpenInstallation inside the same transaction.
void closeInstallation(SQLite::Database& db, std::int64_t id, const Date& date, std::int64_t endOdometer,
                       const std::string& reason) {
    SQLite::Statement update(
        db, "UPDATE installations SET end_date = ?, end_odometer = ?, removal_reason = ? WHERE id=?");
    update.bind(1, AppDatabase::dateText(date));
    update.bind(2, endOdometer);
    update.bind(3, checkedText(reason));
    update.bind(4, id);
    update.exec();
}

// The position is stored by its name text and the date through dateText, the same forms the reads
// compare against.
void openInstallation(SQLite::Database& db, std::int64_t tireId, std::int64_t vehicleId,
                      TirePosition position, const Date& date, std::int64_t startOdometer) {
    SQLite::Statement insert(
        db, "INSERT INTO installations "
            "(tire_id, vehicle_id, position, start_date, start_odometer) VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, tireId);
    insert.bind(2, vehicleId);
    insert.bind(3, std::string(name(position)));
    insert.bind(4, AppDatabase::dateText(date));
    insert.bind(5, startOdometer);
    insert.exec();
}

void setTireStatus(SQLite::Database& db, std::int64_t tireId, TireStatus status) {
    SQLite::Statement update(db, "UPDATE tires SET status = ? WHERE id=?");
    update.bind(1, std::string(name(status)));
    update.bind(2, tireId);
    update.exec();
}

} // namespace

// Keeps one reading per vehicle and day. Example: a reading of 12000 already on that day makes
// 12000 a no-op and 12050 a StateError. With no reading, a new row is inserted with confirmed_zero
// 0. Unlike writeMeterRecord, it does not compare the value with readings on earlier or later
// days.
void AppDatabase::upsertMeter(std::int64_t vehicleId, const Date& date, std::int64_t odometer) {
    SQLite::Database& database = db();
    const std::string day = dateText(date);
    SQLite::Statement existing(database, "SELECT * FROM meter_records WHERE vehicle_id=? AND record_date=?");
    existing.bind(1, vehicleId);
    existing.bind(2, day);
    if (existing.executeStep()) {
        if (existing.getColumn("odometer").getInt64() != odometer) {
            throw StateError("同じ車両・同じ日付に異なるメーター値があります。");
        }
        return;
    }
    SQLite::Statement insert(
        database,
        "INSERT INTO meter_records (vehicle_id, record_date, odometer, confirmed_zero) VALUES (?, ?, ?, 0)");
    insert.bind(1, vehicleId);
    insert.bind(2, day);
    insert.bind(3, odometer);
    insert.exec();
}

// The first date bound is far in the future, so the start condition holds for practically every
// period, and the test is really whether any period of the tire is still open or ends after the
// date. Example: a period that ended on the 10th lets the tire be mounted on the 10th but refuses
// the 9th.
void AppDatabase::validateNoOverlap(std::int64_t tireId, const Date& date) {
    SQLite::Statement query(db(), "SELECT id FROM installations WHERE tire_id=?\n"
                                  "      AND start_date < ? AND (end_date IS NULL OR end_date > ?) LIMIT 1");
    query.bind(1, tireId);
    query.bind(2, dateText(Date(9999, 1, 1)));
    query.bind(3, dateText(date));
    if (query.executeStep()) {
        throw StateError("このタイヤは指定期間にすでに取り付けられています。");
    }
}

// IMMEDIATE takes the write lock before the first read, so the checks and the writes see one
// state. The order is: tire exists, tire not disposed, no overlap, reading, new period, status
// inUse. A throw at any step leaves the transaction uncommitted, so nothing is kept.
void AppDatabase::install(const Date& date, std::int64_t odometer, TirePosition position, std::int64_t tireId,
                          std::int64_t vehicleId) {
    SQLite::Database& database = db();
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    SQLite::Statement tire(database, "SELECT * FROM tires WHERE id=?");
    tire.bind(1, tireId);
    if (!tire.executeStep()) {
        throw StateError("No element");
    }
    if (tire.getColumn("status").getString() == name(TireStatus::disposed)) {
        throw StateError("廃棄済みタイヤは取り付けできません。");
    }
    validateNoOverlap(tireId, date);
    upsertMeter(vehicleId, date, odometer);
    openInstallation(database, tireId, vehicleId, position, date, odometer);
    setTireStatus(database, tireId, TireStatus::inUse);
    transaction.commit();
}

void AppDatabase::move(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                       std::int64_t destinationVehicleId, TirePosition destinationPosition,
                       std::int64_t startOdometer, const std::string& reason) {
    SQLite::Database& database = db();
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    const OpenInstallation current = readOpenInstallation(database, installationId);
    // Both limits are inclusive: ending on the start day, or at the start odometer, is allowed.
    if (date < current.startDate || endOdometer < current.startOdometer) {
        throw StateError("移動元の日付またはメーター値が不正です。");
    }
    upsertMeter(current.vehicleId, date, endOdometer);
    // When the destination is the same vehicle, both calls hit the same day's reading, so
    // startOdometer must equal endOdometer or the second call throws.
    upsertMeter(destinationVehicleId, date, startOdometer);
    closeInstallation(database, installationId, date, endOdometer, reason);
    // Runs after the close: the period just closed now ends on this date and no longer counts as
    // an overlap. Run before the close, it would find that same open period and refuse every move.
    validateNoOverlap(current.tireId, date);
    // The tire's status is left as it was, since it stays mounted.
    openInstallation(database, current.tireId, destinationVehicleId, destinationPosition, date,
                     startOdometer);
    transaction.commit();
}

void AppDatabase::remove(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                         const std::string& reason) {
    SQLite::Database& database = db();
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    const OpenInstallation current = readOpenInstallation(database, installationId);
    // The date and the odometer are checked apart so each failure gets its own message.
    if (date < current.startDate) {
        throw StateError("取り外し日は取付日以降にしてください。");
    }
    if (endOdometer < current.startOdometer) {
        throw StateError("取り外し時メーターは取付時以上にしてください。");
    }
    upsertMeter(current.vehicleId, date, endOdometer);
    closeInstallation(database, installationId, date, endOdometer, reason);
    // Only this path sets the tire back to stored.
    setTireStatus(database, current.tireId, TireStatus::stored);
    transaction.commit();
}

// Only closed periods can be deleted. The readings the period used stay in meter_records, and the
// tire's status is not changed.
void AppDatabase::deleteInstallationHistory(std::int64_t installationId) {
    SQLite::Database& database = db();
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    SQLite::Statement row(database, "SELECT * FROM installations WHERE id=?");
    row.bind(1, installationId);
    if (!row.executeStep()) {
        throw StateError("削除する履歴が見つかりません。");
    }
    if (row.getColumn("end_date").isNull()) {
        throw StateError("使用中の取付は削除できません。先に保管庫へ移動してください。");
    }
    SQLite::Statement remove(database, "DELETE FROM installations WHERE id=?");
    remove.bind(1, installationId);
    remove.exec();
    transaction.commit();
}

} // namespace rolvane
