// Every read and write of a store that is not open.
#include "support/database_dump.h"
#include "support/failure_kind.h"
#include "support/store_builders.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <functional>

namespace rolvane {
namespace {

// One store call with the name its test is listed under.
struct StoreCall {
    const char* name;
    std::function<void(AppDatabase&)> call;
};

// Any valid date serves here, since no call gets past the open check.
const Date kDay(2024, 5, 1);

// Every call gets ids of 1 that name no row, and the expected failure is the same for all, so the
// open check must come before any lookup or validation of those arguments.
const StoreCall kCalls[] = {
    {"db", [](AppDatabase& db) { db.db(); }},
    {"setting", [](AppDatabase& db) { db.setting(Setting::averageMonths); }},
    {"vehicles", [](AppDatabase& db) { db.vehicles(); }},
    {"tires", [](AppDatabase& db) { db.tires(); }},
    {"tireBrandOptions", [](AppDatabase& db) { db.tireBrandOptions(); }},
    {"meterRows", [](AppDatabase& db) { db.meterRows(); }},
    {"activeInstallations", [](AppDatabase& db) { db.activeInstallations(); }},
    {"installationRows", [](AppDatabase& db) { db.installationRows(); }},
    {"treadInspections", [](AppDatabase& db) { db.treadInspections(); }},
    {"replacementRecords", [](AppDatabase& db) { db.replacementRecords(); }},
    {"dashboardRows", [](AppDatabase& db) { db.dashboardRows(); }},
    {"saveVehicle",
     [](AppDatabase& db) {
         db.saveVehicle(Vehicle{std::nullopt, "1", "r", "", true});
     }},
    {"saveVehicleInactive",
     [](AppDatabase& db) {
         // The second vehicle save has an id and its last field false, unlike the first.
         db.saveVehicle(Vehicle{1, "1", "r", "", false});
     }},
    {"deleteVehicle", [](AppDatabase& db) { db.deleteVehicle(1); }},
    {"saveMeterRecord",
     [](AppDatabase& db) {
         db.saveMeterRecord(MeterRecord{1, kDay, 100, false});
     }},
    {"saveMeterRecords",
     [](AppDatabase& db) {
         db.saveMeterRecords({MeterRecord{1, kDay, 100, false}});
     }},
    {"deleteMeterRecord", [](AppDatabase& db) { db.deleteMeterRecord(1); }},
    {"saveTireBrandOption", [](AppDatabase& db) { db.saveTireBrandOption("ACME"); }},
    {"deleteTireBrandOption", [](AppDatabase& db) { db.deleteTireBrandOption("ACME"); }},
    {"setSetting", [](AppDatabase& db) { db.setSetting(Setting::averageMonths, 6); }},
    {"tireDistanceAt", [](AppDatabase& db) { db.tireDistanceAt(1, kDay); }},
    {"saveTire", [](AppDatabase& db) { db.saveTire(testing::newTire("T1")); }},
    {"deleteTire", [](AppDatabase& db) { db.deleteTire(1); }},
    {"saveTreadInspection", [](AppDatabase& db) { db.saveTreadInspection(1, kDay, 5.0, ""); }},
    {"saveReplacementRecord", [](AppDatabase& db) { db.saveReplacementRecord(1, kDay, "摩耗", 1, 2, ""); }},
    {"install", [](AppDatabase& db) { db.install(kDay, 100, TirePosition::frontLeft, 1, 1); }},
    {"move",
     [](AppDatabase& db) { db.move(kDay, 1, 100, 1, TirePosition::frontRight, 100, "ローテーション"); }},
    {"remove", [](AppDatabase& db) { db.remove(kDay, 1, 100, "保管"); }},
    {"deleteInstallationHistory", [](AppDatabase& db) { db.deleteInstallationHistory(1); }},
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const StoreCall& c, std::ostream* os) {
    *os << c.name;
}

class ClosedStore : public ::testing::TestWithParam<StoreCall> {};

// A default-constructed store was never opened.
TEST_P(ClosedStore, FailsNeverOpened) {
    AppDatabase store;
    EXPECT_EQ(testing::failureOf([&] { GetParam().call(store); }), "StateError: データベースが未初期化です");
}

// After close, every call fails the same way and the file on disk stays byte for byte as it was.
TEST_P(ClosedStore, FailsAfterCloseAndLeavesTheFileAlone) {
    testing::TempDatabase store;
    // Dumped while still open, as the state the file must keep.
    const std::string before = testing::dumpDatabase(store->db());
    store->close();
    EXPECT_EQ(testing::failureOf([&] { GetParam().call(store.db()); }),
              "StateError: データベースが未初期化です");
    // Read from the path, since the closed store can no longer be asked.
    EXPECT_EQ(testing::dumpDatabaseFile(store.filePath()), before);
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, ClosedStore, ::testing::ValuesIn(kCalls),
                         [](const auto& info) { return std::string(info.param.name); });

// A name of spaces and an ideographic space is refused with the input message even on a store
// never opened, so this check runs before the open check.
TEST(ClosedStore, EmptyBrandNameIsRefusedBeforeTheOpenCheck) {
    AppDatabase store;
    EXPECT_EQ(testing::failureOf([&] { store.saveTireBrandOption(" \u3000 "); }),
              "StateError: メーカー・銘柄を入力してください。");
}

} // namespace
} // namespace rolvane
