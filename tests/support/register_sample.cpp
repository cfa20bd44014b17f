/*
 * Fills a store with a small register through the database's save calls, linking rows by the ids
 * those calls return. Vehicle, tires, installation, meter records, inspections and replacement
 * records are saved in that order, so each id exists before it is referred to. One step uses
 * direct SQL to clear a record's planned distance, because the save call always takes one.
 */
#include "support/register_sample.h"

#include <SQLiteCpp/Statement.h>

namespace rolvane::testing {

namespace {

// Every sample tire shares the management start date 2024-01-10. Other fields keep Tire's defaults
// unless the caller sets them.
Tire tire(const std::string& number, TireKind kind, std::int64_t replacementDistance) {
    Tire result;
    result.number = number;
    result.kind = kind;
    result.replacementDistance = replacementDistance;
    result.managementStartDate = Date(2024, 1, 10);
    return result;
}

} // namespace

void fillRegisterSample(AppDatabase& database) {
    // The empty id makes saveVehicle store a new vehicle and return its id; the trailing true
    // marks it in service.
    const auto vehicle = database.saveVehicle({std::nullopt, "1号車", "品川100あ1234", "", true});

    Tire full = tire("T001", TireKind::summer, 50000);
    full.brand = "ブリヂストン M888";
    full.size = "245/70R19.5";
    full.purchaseDate = Date(2024, 1, 10);
    full.purchaseAmount = 30000;
    full.nextUnitPrice = 32000;
    full.initialDistance = 1200;
    full.initialTreadDepth = 16.5;
    full.replacementTreadDepth = 4.25;
    const auto t001 = database.saveTire(full);

    Tire bare = tire("T002", TireKind::winter, 40000);
    bare.status = TireStatus::disposed;
    const auto t002 = database.saveTire(bare);

    Tire stored = tire("T003", TireKind::other, 60000);
    stored.initialDistance = 5000;
    const auto t003 = database.saveTire(stored);

    database.install(Date(2024, 2, 29), 9000, TirePosition::frontLeft, t001, vehicle);
    database.saveMeterRecord({vehicle, Date(2024, 3, 31), 10000, false});
    database.saveMeterRecord({vehicle, Date(2024, 4, 30), 11000, false});

    database.saveTreadInspection(t003, Date(2024, 4, 1), 12.5, "目視");
    database.saveTreadInspection(t002, Date(2024, 3, 10), 3.0, "");

    database.saveReplacementRecord(t001, Date(2024, 4, 15), "摩耗", 29000, 30000, "");
    // Its id is kept so that the UPDATE below can clear this one record's planned distance.
    const auto withoutPlan = database.saveReplacementRecord(t002, Date(2024, 3, 1), "パンク", 1000, 1, "");
    // The dialog always gives a planned distance; older records may lack one.
    SQLite::Statement clear(database.db(), "UPDATE replacement_records SET planned_distance=NULL WHERE id=?");
    // Binding the id limits the update to T002's record; T001's record keeps its planned 30,000
    // km.
    clear.bind(1, withoutPlan);
    clear.exec();
}

} // namespace rolvane::testing
