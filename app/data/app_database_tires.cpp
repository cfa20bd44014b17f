// Tires, tread inspections, replacement records and the distance a tire has run.
#include "data/app_database.h"

#include "data/sql_helpers.h"
#include "data/text_checks.h"
#include "domain/errors.h"
#include "domain/text_rules.h"

#include <SQLiteCpp/Transaction.h>

namespace rolvane {

namespace {

// A NULL column becomes nullopt instead of the 0 that getInt64 would give.
std::optional<std::int64_t> optionalIntColumn(const SQLite::Column& column) {
    if (column.isNull()) {
        return std::nullopt;
    }
    return column.getInt64();
}

} // namespace

// Result is the tire's initial_distance plus, for each non-spare period that started on or before
// the date, the odometer gained during it. An unknown tire throws; a tire with no initial distance
// gives nullopt. Example: initial 10000, a closed period 50000→53000 and an open one starting at
// 60000 whose vehicle's latest reading by the date is 61500 give 10000+3000+1500 = 14500.
std::optional<std::int64_t> AppDatabase::tireDistanceAt(std::int64_t tireId, const Date& date) {
    SQLite::Database& database = db();
    SQLite::Statement tire(database, "SELECT * FROM tires WHERE id=?");
    tire.bind(1, tireId);
    if (!tire.executeStep()) {
        throw StateError("No element");
    }
    const auto initialDistance = optionalIntColumn(tire.getColumn("initial_distance"));
    if (!initialDistance) {
        return std::nullopt;
    }
    const std::string day = dateText(date);
    SQLite::Statement installations(database,
                                    "SELECT * FROM installations WHERE tire_id=? AND start_date<=?");
    installations.bind(1, tireId);
    installations.bind(2, day);
    SQLite::Statement latestReading(database, "SELECT * FROM meter_records "
                                              "WHERE vehicle_id=? AND record_date>=? AND record_date<=? "
                                              "ORDER BY record_date DESC LIMIT 1");
    std::int64_t sum = 0;
    // Periods on the spare position add no distance, because a spare does not roll while the
    // vehicle runs.
    while (installations.executeStep()) {
        if (tirePositionByName(installations.getColumn("position").getString()) == TirePosition::spare) {
            continue;
        }
        const std::int64_t start = installations.getColumn("start_odometer").getInt64();
        const SQLite::Column endDate = installations.getColumn("end_date");
        std::optional<std::int64_t> end;
        // The period is still open or ends after the date, so its stored end is not used. The
        // vehicle's latest reading between the period's start and the date takes its place.
        if (endDate.isNull() || endDate.getString() > day) {
            // The one prepared statement is reset and bound again for each period instead of being
            // built in the loop.
            latestReading.reset();
            latestReading.bind(1, installations.getColumn("vehicle_id").getInt64());
            latestReading.bind(2, installations.getColumn("start_date").getString());
            latestReading.bind(3, day);
            // With no reading in that range, end stays empty and the period adds nothing.
            if (latestReading.executeStep()) {
                end = latestReading.getColumn("odometer").getInt64();
            }
        } else {
            end = optionalIntColumn(installations.getColumn("end_odometer"));
        }
        // An end below the start adds nothing rather than a negative amount.
        if (end && *end >= start) {
            sum += *end - start;
        }
    }
    return *initialDistance + sum;
}

// Inserts when the tire has no id and updates otherwise, returning the id either way. An update of
// an id with no row changes nothing but still returns that id. Text fields are trimmed before
// checkedText.
std::int64_t AppDatabase::saveTire(const Tire& tire) {
    SQLite::Database& database = db();
    const char* const insertSql =
        "INSERT INTO tires (number, brand, size, kind, purchase_date, purchase_amount, next_unit_price, "
        "replacement_distance, initial_distance, management_start_date, initial_tread_depth, "
        "replacement_tread_depth, notes, status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    const char* const updateSql =
        "UPDATE tires SET number = ?, brand = ?, size = ?, kind = ?, purchase_date = ?, purchase_amount = ?, "
        "next_unit_price = ?, replacement_distance = ?, initial_distance = ?, management_start_date = ?, "
        "initial_tread_depth = ?, replacement_tread_depth = ?, notes = ?, status = ? WHERE id = ?";
    SQLite::Statement write(database, tire.id ? updateSql : insertSql);
    write.bind(1, checkedText(trim(tire.number)));
    write.bind(2, checkedText(trim(tire.brand)));
    write.bind(3, checkedText(trim(tire.size)));
    write.bind(4, std::string(name(tire.kind)));
    // A missing purchase date is stored as NULL, not as empty text.
    sql::bindOptional(write, 5,
                      tire.purchaseDate ? std::optional<std::string>(dateText(*tire.purchaseDate))
                                        : std::nullopt);
    sql::bindOptional(write, 6, tire.purchaseAmount);
    sql::bindOptional(write, 7, tire.nextUnitPrice);
    write.bind(8, tire.replacementDistance);
    sql::bindOptional(write, 9, tire.initialDistance);
    write.bind(10, dateText(tire.managementStartDate));
    sql::bindOptional(write, 11, tire.initialTreadDepth);
    sql::bindOptional(write, 12, tire.replacementTreadDepth);
    write.bind(13, checkedText(trim(tire.notes)));
    write.bind(14, std::string(name(tire.status)));
    // Only the update has a fifteenth placeholder, for the WHERE id.
    if (tire.id) {
        write.bind(15, *tire.id);
    }
    write.exec();
    return tire.id ? *tire.id : database.getLastInsertRowid();
}

// saveTire opens no transaction of its own, so the whole list is kept or, after any throw, none of
// it.
void AppDatabase::saveTires(const std::vector<Tire>& tires) {
    SQLite::Transaction transaction(db(), SQLite::TransactionBehavior::IMMEDIATE);
    for (const Tire& tire : tires) {
        saveTire(tire);
    }
    transaction.commit();
}

// A tire named by any installation or purchase row is refused, whether or not that period is
// closed. The message points to the disposed status instead.
void AppDatabase::deleteTire(std::int64_t id) {
    SQLite::Database& database = db();
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    const auto installations = sql::count(database, "SELECT COUNT(*) FROM installations WHERE tire_id=?", id);
    const auto purchases = sql::count(database, "SELECT COUNT(*) FROM purchases WHERE tire_id=?", id);
    if (installations != 0 || purchases != 0) {
        throw StateError("取付または購入履歴があるタイヤは削除できません。「廃棄済み」に変更してください。");
    }
    SQLite::Statement remove(database, "DELETE FROM tires WHERE id=?");
    remove.bind(1, id);
    remove.exec();
    transaction.commit();
}

// Fails with "No element" before any write if the tire does not exist. A tire without an initial
// distance stores a NULL distance. INSERT OR REPLACE turns a clash with a unique constraint into
// replacing the old row.
void AppDatabase::saveTreadInspection(std::int64_t tireId, const Date& date, double treadDepth,
                                      const std::string& notes) {
    SQLite::Database& database = db();
    // The distance is frozen now, from the same state as the row is written in; later corrections of
    // the history do not change it.
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    const auto distance = tireDistanceAt(tireId, date);
    SQLite::Statement insert(database, "INSERT OR REPLACE INTO tread_inspections "
                                       "(tire_id, inspection_date, tread_depth, tire_distance, notes) "
                                       "VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, tireId);
    insert.bind(2, dateText(date));
    insert.bind(3, treadDepth);
    sql::bindOptional(insert, 4, distance);
    insert.bind(5, checkedText(trim(notes)));
    insert.exec();
    transaction.commit();
}

// Runs without its own transaction and returns the new row id. The reason goes through checkedText
// untrimmed, while the notes are trimmed first.
std::int64_t AppDatabase::saveReplacementRecord(std::int64_t tireId, const Date& date,
                                                const std::string& reason,
                                                std::optional<std::int64_t> actualDistance,
                                                std::int64_t plannedDistance, const std::string& notes) {
    SQLite::Database& database = db();
    SQLite::Statement insert(database,
                             "INSERT INTO replacement_records "
                             "(tire_id, replacement_date, reason, actual_distance, planned_distance, notes) "
                             "VALUES (?, ?, ?, ?, ?, ?)");
    insert.bind(1, tireId);
    insert.bind(2, dateText(date));
    insert.bind(3, checkedText(reason));
    sql::bindOptional(insert, 4, actualDistance);
    insert.bind(5, plannedDistance);
    insert.bind(6, checkedText(trim(notes)));
    insert.exec();
    return database.getLastInsertRowid();
}

} // namespace rolvane
