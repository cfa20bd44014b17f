// The chain of installation periods: mounting, moving, removing and pruning.
#include "data/sql_store.h"

#include "data/text_checks.h"
#include "domain/errors.h"

namespace rolvane {

namespace {

// The fields of a still-open installation that move and remove check and carry over.
struct OpenInstallation {
    std::int64_t tireId;
    std::int64_t vehicleId;
    Date startDate;
    std::int64_t startOdometer;
};

OpenInstallation readOpenInstallation(sql::Connection& db, std::int64_t id) {
    // Only a row without an end date matches, so an unknown id and a closed period both throw "No
    // element".
    const auto query = db.prepare("SELECT * FROM installations WHERE id=? AND end_date IS NULL", {id});
    if (!query->step()) {
        throw StateError("No element");
    }
    const RowMap& row = query->row();
    return {column::requireInt(row, "tire_id"), column::requireInt(row, "vehicle_id"),
            Date::parse(column::requireText(row, "start_date")), column::requireInt(row, "start_odometer")};
}

void closeInstallation(sql::Connection& db, std::int64_t id, const Date& date, std::int64_t endOdometer,
                       const std::string& reason) {
    // A period is closed by filling in its end date, end odometer and reason; the reason goes
    // through checkedText first.
    sql::execute(db, "UPDATE installations SET end_date = ?, end_odometer = ?, removal_reason = ? WHERE id=?",
                 {date.text(), endOdometer, checkedText(reason), id});
}

void openInstallation(sql::Connection& db, std::int64_t tireId, std::int64_t vehicleId, TirePosition position,
                      const Date& date, std::int64_t startOdometer) {
    sql::execute(db,
                 "INSERT INTO installations (tire_id, vehicle_id, position, start_date, start_odometer) "
                 "VALUES (?, ?, ?, ?, ?)",
                 {tireId, vehicleId, std::string(name(position)), date.text(), startOdometer});
}

void setTireStatus(sql::Connection& db, std::int64_t tireId, TireStatus status) {
    sql::execute(db, "UPDATE tires SET status = ? WHERE id=?", {std::string(name(status)), tireId});
}

// Records the vehicle's reading of the day unless it has one; a different value on that day is refused.
void upsertMeter(sql::Connection& db, std::int64_t vehicleId, const Date& date, std::int64_t odometer) {
    const std::string day = date.text();
    const auto existing =
        db.prepare("SELECT * FROM meter_records WHERE vehicle_id=? AND record_date=?", {vehicleId, day});
    if (existing->step()) {
        // An equal reading writes nothing, so the same reading may be given again. If 12000 is
        // stored for the day, 12000 passes and 12050 throws.
        if (column::requireInt(existing->row(), "odometer") != odometer) {
            throw StateError("同じ車両・同じ日付に異なるメーター値があります。");
        }
        return;
    }
    sql::execute(
        db,
        "INSERT INTO meter_records (vehicle_id, record_date, odometer, confirmed_zero) VALUES (?, ?, ?, 0)",
        {vehicleId, day, odometer});
}

void validateNoOverlap(sql::Connection& db, std::int64_t tireId, const Date& date) {
    // The far start bound lets any period through. The test is whether the period is open or ends
    // after `date`: a period that ended on day D blocks installs before D but not on D itself.
    const auto query = db.prepare("SELECT id FROM installations WHERE tire_id=?\n"
                                  "      AND start_date < ? AND (end_date IS NULL OR end_date > ?) LIMIT 1",
                                  {tireId, Date(9999, 1, 1).text(), date.text()});
    if (query->step()) {
        throw StateError("このタイヤは指定期間にすでに取り付けられています。");
    }
}

} // namespace

void SqlStore::install(const Date& date, std::int64_t odometer, TirePosition position, std::int64_t tireId,
                       std::int64_t vehicleId) {
    sql::Connection& db = connection();
    // Every check and write below runs in one write transaction, committed only after all of them
    // have passed.
    sql::Transaction transaction(db, sql::TransactionKind::write);
    const auto tire = db.prepare("SELECT * FROM tires WHERE id=?", {tireId});
    if (!tire->step()) {
        throw StateError("No element");
    }
    // Status is stored by name, so it is compared with the name of disposed.
    if (column::requireText(tire->row(), "status") == name(TireStatus::disposed)) {
        throw StateError("廃棄済みタイヤは取り付けできません。");
    }
    validateNoOverlap(db, tireId, date);
    // The day's reading is recorded, or checked against the stored one, before the period opens at
    // that odometer.
    upsertMeter(db, vehicleId, date, odometer);
    openInstallation(db, tireId, vehicleId, position, date, odometer);
    setTireStatus(db, tireId, TireStatus::inUse);
    transaction.commit();
}

void SqlStore::move(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                    std::int64_t destinationVehicleId, TirePosition destinationPosition,
                    std::int64_t startOdometer, const std::string& reason) {
    sql::Connection& db = connection();
    sql::Transaction transaction(db, sql::TransactionKind::write);
    const OpenInstallation current = readOpenInstallation(db, installationId);
    // The move may fall on the start day itself; only an earlier date or a lower odometer is
    // refused.
    if (date < current.startDate || endOdometer < current.startOdometer) {
        throw StateError("移動元の日付またはメーター値が不正です。");
    }
    // Both vehicles get a reading for the day: the source at its end value, the destination at its
    // start value.
    upsertMeter(db, current.vehicleId, date, endOdometer);
    upsertMeter(db, destinationVehicleId, date, startOdometer);
    // The old period is closed before the overlap check. Its end date then equals `date`, so it no
    // longer counts as overlapping; the tire's status is left as in use.
    closeInstallation(db, installationId, date, endOdometer, reason);
    validateNoOverlap(db, current.tireId, date);
    openInstallation(db, current.tireId, destinationVehicleId, destinationPosition, date, startOdometer);
    transaction.commit();
}

void SqlStore::remove(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                      const std::string& reason) {
    sql::Connection& db = connection();
    sql::Transaction transaction(db, sql::TransactionKind::write);
    const OpenInstallation current = readOpenInstallation(db, installationId);
    if (date < current.startDate) {
        throw StateError("取り外し日は取付日以降にしてください。");
    }
    if (endOdometer < current.startOdometer) {
        throw StateError("取り外し時メーターは取付時以上にしてください。");
    }
    upsertMeter(db, current.vehicleId, date, endOdometer);
    closeInstallation(db, installationId, date, endOdometer, reason);
    // A removed tire goes back to stored.
    setTireStatus(db, current.tireId, TireStatus::stored);
    transaction.commit();
}

void SqlStore::deleteInstallationHistory(std::int64_t installationId) {
    sql::Connection& db = connection();
    sql::Transaction transaction(db, sql::TransactionKind::write);
    const auto row = db.prepare("SELECT * FROM installations WHERE id=?", {installationId});
    if (!row->step()) {
        throw StateError("削除する履歴が見つかりません。");
    }
    // Only a closed period, one with an end date, may be deleted; deleting it leaves the tire's
    // status unchanged.
    if (!column::optionalText(row->row(), "end_date")) {
        throw StateError("使用中の取付は削除できません。先に保管庫へ移動してください。");
    }
    sql::execute(db, "DELETE FROM installations WHERE id=?", {installationId});
    transaction.commit();
}

} // namespace rolvane
