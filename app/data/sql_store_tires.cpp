// Tires, tread inspections, replacement records and the distance a tire has run.
#include "data/sql_store.h"

#include "data/list_queries.h"
#include "data/text_checks.h"
#include "domain/errors.h"
#include "domain/text_rules.h"
#include "domain/tread_rules.h"

namespace rolvane {

namespace {

// An empty optional becomes the empty Value, the same value a NULL column reads as in
// StatementRow::at.
template <typename T> Value optionalValue(const std::optional<T>& value) {
    return value ? Value(*value) : Value();
}

} // namespace

// Starts from the tire's initial distance and adds, for each non-spare installation started on or
// before `date`, the odometer run while mounted. Example: an initial distance of 1000, plus an
// open installation started at 50000 whose latest reading by `date` is 53000, gives 1000 + 3000 =
// 4000.
std::optional<std::int64_t> SqlStore::tireDistanceAt(std::int64_t tireId, const Date& date) {
    sql::Connection& db = connection();
    const auto tire = db.prepare("SELECT * FROM tires WHERE id=?", {tireId});
    if (!tire->step()) {
        // A missing tire throws StateError, which saveTreadInspections catches as that row's
        // refusal.
        throw StateError("No element");
    }
    const auto initialDistance = column::optionalInt(tire->row(), "initial_distance");
    // Without an initial distance no distance is known at all, whatever the installations hold.
    if (!initialDistance) {
        return std::nullopt;
    }
    const std::string day = date.text();
    // Dates are bound and compared as their text, here and in the end-date test below.
    const auto installations =
        db.prepare("SELECT * FROM installations WHERE tire_id=? AND start_date<=?", {tireId, day});
    std::int64_t sum = 0;
    while (installations->step()) {
        const RowMap& installation = installations->row();
        if (tirePositionByName(column::requireText(installation, "position")) == TirePosition::spare) {
            continue;
        }
        const std::int64_t start = column::requireInt(installation, "start_odometer");
        const std::optional<std::string> endDate = column::optionalText(installation, "end_date");
        std::optional<std::int64_t> end;
        // An installation that is still open, or that ended only after `date`, is measured up to
        // the vehicle's latest reading from its start date through `date`.
        if (!endDate || *endDate > day) {
            const auto latestReading = db.prepare("SELECT * FROM meter_records "
                                                  "WHERE vehicle_id=? AND record_date>=? AND record_date<=? "
                                                  "ORDER BY record_date DESC LIMIT 1",
                                                  {column::requireInt(installation, "vehicle_id"),
                                                   column::requireText(installation, "start_date"), day});
            // With no such reading, `end` stays empty and the installation adds nothing.
            if (latestReading->step()) {
                end = column::requireInt(latestReading->row(), "odometer");
            }
        } else {
            // For an installation ended by `date`, the stored end odometer is used; it may be
            // NULL, and then the installation adds nothing.
            end = column::optionalInt(installation, "end_odometer");
        }
        // A span whose end is below its start is skipped rather than subtracted.
        if (end && *end >= start) {
            sum += *end - start;
        }
    }
    return *initialDistance + sum;
}

// Binds the fourteen fields in the column order that both statements share. Text is trimmed and
// passed through checkedText, enums are stored by name, and empty optionals become empty Values.
// Without an id it inserts and returns the new id; with one it updates that row.
std::int64_t SqlStore::writeTire(sql::Connection& db, const Tire& tire) {
    // Appended one by one: GCC 12 misreads a braced list of variants as maybe uninitialised.
    std::vector<Value> values;
    values.reserve(15);
    values.emplace_back(checkedText(trim(tire.number)));
    values.emplace_back(checkedText(trim(tire.brand)));
    values.emplace_back(checkedText(trim(tire.size)));
    values.emplace_back(std::string(name(tire.kind)));
    values.push_back(tire.purchaseDate ? Value(tire.purchaseDate->text()) : Value());
    values.push_back(optionalValue(tire.purchaseAmount));
    values.push_back(optionalValue(tire.nextUnitPrice));
    values.emplace_back(tire.replacementDistance);
    values.push_back(optionalValue(tire.initialDistance));
    values.emplace_back(tire.managementStartDate.text());
    values.push_back(optionalValue(tire.initialTreadDepth));
    values.push_back(optionalValue(tire.replacementTreadDepth));
    values.emplace_back(checkedText(trim(tire.notes)));
    values.emplace_back(std::string(name(tire.status)));
    if (!tire.id) {
        return *sql::firstInt(
            db,
            "INSERT INTO tires (number, brand, size, kind, purchase_date, purchase_amount, next_unit_price, "
            "replacement_distance, initial_distance, management_start_date, initial_tread_depth, "
            "replacement_tread_depth, notes, status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
            "RETURNING id",
            std::move(values));
    }
    // The id goes last to fill `WHERE id = ?`, the fifteenth value the reserve left room for.
    values.push_back(*tire.id);
    if (sql::execute(
            db,
            "UPDATE tires SET number = ?, brand = ?, size = ?, kind = ?, purchase_date = ?, "
            "purchase_amount = ?, next_unit_price = ?, replacement_distance = ?, initial_distance = ?, "
            "management_start_date = ?, initial_tread_depth = ?, replacement_tread_depth = ?, notes = ?, "
            "status = ? WHERE id = ?",
            std::move(values)) == 0) {
        // An update that changes no row is taken to mean the tire was deleted meanwhile.
        throw StateError(kRowGoneMessage);
    }
    return *tire.id;
}

std::int64_t SqlStore::saveTire(const Tire& tire) {
    return writeTire(connection(), tire);
}

// All tires are written in one write transaction. The first one that throws stops the loop before
// commit, so none of the list is committed.
void SqlStore::saveTires(const std::vector<Tire>& tires) {
    sql::Connection& db = connection();
    sql::Transaction transaction(db, sql::TransactionKind::write);
    for (const Tire& tire : tires) {
        writeTire(db, tire);
    }
    transaction.commit();
}

// The two counts and the delete share one write transaction, so no installation or purchase can be
// added between the check and the delete.
void SqlStore::deleteTire(std::int64_t id) {
    sql::Connection& db = connection();
    sql::Transaction transaction(db, sql::TransactionKind::write);
    const auto installations = sql::firstInt(db, "SELECT COUNT(*) FROM installations WHERE tire_id=?", {id});
    const auto purchases = sql::firstInt(db, "SELECT COUNT(*) FROM purchases WHERE tire_id=?", {id});
    if (installations.value_or(0) != 0 || purchases.value_or(0) != 0) {
        throw StateError("取付または購入履歴があるタイヤは削除できません。「廃棄済み」に変更してください。");
    }
    sql::execute(db, "DELETE FROM tires WHERE id=?", {id});
    transaction.commit();
}

// Computes the distance through tireDistanceAt before deleting, so a missing tire throws before
// anything changes. A tire without an initial distance gets an empty distance value.
void SqlStore::writeTreadInspection(sql::Connection& db, const InspectionRecord& record) {
    // The distance is frozen now, from the same state as the row is written in; later corrections of
    // the history do not change it.
    const auto distance = tireDistanceAt(record.tireId, record.date);
    // One inspection a tire and day: the new one replaces the old, with a new id.
    sql::execute(db, "DELETE FROM tread_inspections WHERE tire_id=? AND inspection_date=?",
                 {record.tireId, record.date.text()});
    sql::execute(
        db,
        "INSERT INTO tread_inspections (tire_id, inspection_date, tread_depth, tire_distance, notes) "
        "VALUES (?, ?, ?, ?, ?)",
        {record.tireId, record.date.text(), record.treadDepth, optionalValue(distance),
         checkedText(trim(record.notes))});
}

// Writes one inspection in its own write transaction, through the same writer the batch uses.
void SqlStore::saveTreadInspection(std::int64_t tireId, const Date& date, double treadDepth,
                                   const std::string& notes) {
    sql::Connection& db = connection();
    sql::Transaction transaction(db, sql::TransactionKind::write);
    writeTreadInspection(db, {tireId, date, treadDepth, notes});
    transaction.commit();
}

void SqlStore::saveTreadInspections(const std::vector<InspectionRecord>& records) {
    sql::Connection& db = connection();
    sql::Transaction transaction(db, sql::TransactionKind::write);
    // Every row is tried so that all refused rows can be shown at once. A refusal comes before the
    // row's write, so a refused row has written nothing.
    std::vector<RowRefusal> refusals;
    for (std::size_t index = 0; index < records.size(); ++index) {
        const InspectionRecord& record = records[index];
        const std::vector<Tire> tire =
            list_queries::readRows<Tire>(db, list_queries::kTires + " WHERE id=?", 1, {record.tireId});
        // A tire that is not found keeps the missing-tire message. A found tire is checked by
        // treadMeasurementRefusal, and an empty result lets the row be written.
        std::optional<std::string> refusal = kInspectedTireMissingMessage;
        if (!tire.empty()) {
            refusal = treadMeasurementRefusal(tire.front(), record.date, record.treadDepth);
        }
        if (!refusal) {
            try {
                writeTreadInspection(db, record);
            } catch (const StateError& refused) {
                refusal = refused.what();
            }
        }
        if (refusal) {
            // The index is the row's position in `records`, so the caller can point at that row.
            refusals.push_back({index, *refusal});
        }
    }
    if (!refusals.empty()) {
        // A single refusal is enough to throw before commit, so the rows of the batch that passed
        // are not committed either.
        throw BatchRefusal(std::move(refusals));
    }
    transaction.commit();
}

// A single insert with no transaction of its own, returning the new id. `reason` is checked but
// not trimmed, while `notes` is both trimmed and checked.
std::int64_t SqlStore::saveReplacementRecord(std::int64_t tireId, const Date& date, const std::string& reason,
                                             std::optional<std::int64_t> actualDistance,
                                             std::int64_t plannedDistance, const std::string& notes) {
    return *sql::firstInt(connection(),
                          "INSERT INTO replacement_records "
                          "(tire_id, replacement_date, reason, actual_distance, planned_distance, notes) "
                          "VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
                          {tireId, date.text(), checkedText(reason), optionalValue(actualDistance),
                           plannedDistance, checkedText(trim(notes))});
}

} // namespace rolvane
