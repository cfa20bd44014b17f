// The controller's loaded state, its notifications and its operations.
#include "support/failure_kind.h"
#include "support/store_builders.h"
#include "support/temp_database.h"

#include "app_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace rolvane {
namespace {

using testing::addReading;
using testing::addTire;
using testing::addVehicle;
using testing::day;
using ::testing::ElementsAre;

// Each test gets a fresh temporary store and a controller built on it that has not loaded anything
// yet, so its lists start empty and only the settings show defaults until a test calls load.
class Controller : public ::testing::Test {
protected:
    // The initialiser list runs in declaration order: store exists before the controller takes
    // store.db(), and the controller exists before the listener registers, so every notification
    // from construction on is counted.
    Controller() : controller(store.db()), listener(controller.addListener([this] { ++notifications; })) {}

    // Every field the controller holds, for comparing whole states.
    auto state() const {
        const AppController& c = controller;
        // orderLeadMonths is not in the tuple, so comparisons through state() do not cover that
        // setting.
        return std::make_tuple(c.vehicles(), c.tires(), c.brandOptions(), c.meterRows(),
                               c.activeInstallations(), c.installationRows(), c.treadInspections(),
                               c.replacementRecords(), c.setting(Setting::averageMonths),
                               c.setting(Setting::fiscalStartMonth));
    }

    // Declared first so that it is built before, and destroyed after, the controller that uses its
    // database.
    testing::TempDatabase store;
    AppController controller;
    int notifications = 0;
    // Declared last, so it is destroyed first and drops its listener while the controller still
    // exists.
    ListenerHandle listener;
};

// Defaults are readable before any load, and each load notifies once even when nothing in the
// store changed.
TEST_F(Controller, EmptyDatabaseLoadsEmptyListsAndDefaultSettings) {
    EXPECT_EQ(controller.setting(Setting::averageMonths), 3);
    EXPECT_EQ(controller.setting(Setting::fiscalStartMonth), 4);

    controller.load();

    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(state(), std::make_tuple(std::vector<Vehicle>{}, std::vector<Tire>{},
                                       std::vector<std::string>{}, std::vector<MeterRow>{},
                                       std::vector<InstallationRow>{}, std::vector<InstallationRow>{},
                                       std::vector<InspectionRow>{}, std::vector<ReplacementRow>{}, 3, 4));
    // The second load finds the same empty store and still notifies.
    controller.load();
    EXPECT_EQ(notifications, 2);
}

// The file can be edited outside the program: only values the settings screen offers are taken.
TEST_F(Controller, SettingOutsideTheOfferedChoicesLoadsAsItsDefault) {
    // Each case pairs the stored texts with the values load must produce.
    struct Case {
        const char* averageMonths;
        const char* fiscalStartMonth;
        int expectedAverageMonths;
        int expectedFiscalStartMonth;
    } cases[] = {
        {"6", "1", 6, 1},
        {"12", "12", 12, 12},
        {"x", "x", 3, 4},
        {"1000000000", "0", 3, 4},
        {"2147483647", "13", 3, 4},
        {"5", "-4", 3, 4},
        {"-3", "99999999999999999999", 3, 4},
    };
    // The tire gives the store's dashboard a row, whose averageMonths the loop checks with
    // front().
    addTire(store.db(), "T1");
    for (const Case& c : cases) {
        // UPDATE changes rows a fresh store already holds; the cases expecting 6 and 12 pass only
        // because those rows exist.
        testing::execSql(store.db(), std::string("UPDATE settings SET value='") + c.averageMonths +
                                         "' WHERE key='average_months'");
        testing::execSql(store.db(), std::string("UPDATE settings SET value='") + c.fiscalStartMonth +
                                         "' WHERE key='fiscal_start_month'");

        // The same controller reloads for every case, and the cases after {"12", "12"} expect 3
        // and 4, so a refused text falls back to the default rather than keeping the value loaded
        // before. "5" parses but is not offered and loads as 3, while "6" and "12" are kept; for
        // the fiscal month 0, 13 and -4 fall back, as do texts too large for an int.
        controller.load();

        EXPECT_EQ(controller.setting(Setting::averageMonths), c.expectedAverageMonths) << c.averageMonths;
        EXPECT_EQ(controller.setting(Setting::fiscalStartMonth), c.expectedFiscalStartMonth)
            << c.fiscalStartMonth;
        // The export's budget sheet shows the period the plan used.
        EXPECT_EQ(store->dashboardRows().front().averageMonths, c.expectedAverageMonths) << c.averageMonths;
    }
}

// Lead time takes 0 to 3 as stored, so 0 is kept even though it differs from the default 1; "4",
// "-1", an overflowing number and "x" all load as 1.
TEST_F(Controller, LeadTimeOutsideItsChoicesLoadsAsTheDefault) {
    EXPECT_EQ(controller.setting(Setting::orderLeadMonths), 1);
    for (const auto& [stored, loaded] : std::vector<std::pair<const char*, int>>{
             {"0", 0}, {"3", 3}, {"4", 1}, {"-1", 1}, {"99999999999", 1}, {"x", 1}}) {
        // INSERT OR REPLACE writes the row whether or not the store already holds one.
        testing::execSql(store.db(), std::string("INSERT OR REPLACE INTO settings (key, value) VALUES "
                                                 "('order_lead_months', '") +
                                         stored + "')");
        controller.load();
        EXPECT_EQ(controller.setting(Setting::orderLeadMonths), loaded) << stored;
    }
}

// Screens show the controller's lists; the export reads the store, which keeps the text order.
TEST_F(Controller, ListsVehiclesInNaturalOrderWhileTheStoreKeepsTextOrder) {
    // Added in text order, each vehicle with a reading and a mounted tire, so three lists each
    // hold one row per vehicle.
    for (const char* name : {"10号車", "1号車", "2号車"}) {
        const std::int64_t vehicle = addVehicle(store.db(), name);
        addReading(store.db(), vehicle, "2024-05-31", 1000);
        store->install(day("2024-05-31"), 1000, TirePosition::frontLeft, addTire(store.db(), name), vehicle);
    }
    controller.load();

    // Generic so the same lambda reads unitName from vehicles, readings and installation rows.
    const auto names = [](const auto& rows) {
        std::vector<std::string> result;
        for (const auto& row : rows) {
            result.push_back(row.unitName);
        }
        return result;
    };
    // Natural order compares the digit runs as numbers, 1 < 2 < 10; byte order puts "10号車" first
    // because '0' sorts before the first byte of "号".
    const std::vector<std::string> natural{"1号車", "2号車", "10号車"};
    EXPECT_EQ(names(controller.vehicles()), natural);
    EXPECT_EQ(names(controller.meterRows()), natural);
    EXPECT_EQ(names(controller.activeInstallations()), natural);
    // The store's own list keeps the byte order.
    EXPECT_EQ(names(store->vehicles()), (std::vector<std::string>{"10号車", "1号車", "2号車"}));

    // The export's readings sheet keeps the store's order.
    const testing::TempDir folder;
    // The exported file is read back to see its rows in written order.
    const Spreadsheet book =
        AppController::readSpreadsheet(controller.exportExcel(folder.path().string(), day("2024-06-15")), {});
    std::vector<std::string> exported;
    // Sheet 1 is the readings sheet; its first column holds the vehicle name.
    for (const SpreadsheetRow& row : book.sheets.at(1).rows) {
        exported.push_back(row.at(0).displayText());
    }
    // The first row is the header; the data rows follow the store's order, not the controller's.
    EXPECT_EQ(exported, (std::vector<std::string>{"号車", "10号車", "1号車", "2号車"}));
}

// Load reads the store list by list into its fields, so a failure part way leaves the earlier
// lists new and the later ones as before.
TEST_F(Controller, LoadFailingPartWayKeepsTheEarlierFieldsAndNotifiesNobody) {
    addVehicle(store.db(), "1号車");
    addTire(store.db(), "T1");
    store->saveTireBrandOption("ACME");
    controller.load();
    // Zeroed so only notifications from the failing load count.
    notifications = 0;
    addVehicle(store.db(), "2号車");
    store->saveTireBrandOption("Bravo");
    store->setSetting(Setting::averageMonths, 6);
    // Written straight as SQL with a kind the reader refuses, since the store's own save would not
    // take it.
    testing::execSql(store.db(),
                     "INSERT INTO tires(number, kind, replacement_distance, management_start_date) "
                     "VALUES ('T2', 'spring', 1, '2024-01-01')");

    // The vehicles are read before the tires, so they take the new row; the tires, brand options
    // and settings are left as the first load put them.
    EXPECT_EQ(testing::failureOf([&] { controller.load(); }), "ArgumentError");

    EXPECT_EQ(controller.vehicles().size(), 2u) << "vehicles were read before the failing tires";
    ASSERT_EQ(controller.tires().size(), 1u);
    EXPECT_EQ(controller.tires()[0].number, "T1");
    EXPECT_THAT(controller.brandOptions(), ElementsAre("ACME"));
    // The store now holds 6, yet the setting keeps the value from before the failure.
    EXPECT_EQ(controller.setting(Setting::averageMonths), 3);
    EXPECT_EQ(notifications, 0);
}

// A save the store refuses throws before any reload, so every field keeps its value and nobody is
// notified.
TEST_F(Controller, RefusedSaveLeavesEveryFieldAndNotifiesNobody) {
    const std::int64_t truck = addVehicle(store.db(), "1号車");
    store->install(day("2024-04-01"), 50000, TirePosition::frontLeft, addTire(store.db(), "T1"), truck);
    controller.load();
    notifications = 0;
    // Taken before the direct brand option write, which the comparison below must not show.
    const auto before = state();
    // A change the controller has not loaded yet stays unseen: a refused save does not reload.
    store->saveTireBrandOption("ACME");

    EXPECT_EQ(testing::failureOf([&] {
                  // Saved with its last field false while a tire is mounted, which the store
                  // refuses.
                  controller.saveVehicle(Vehicle{truck, "1号車", "r", "", false});
              }),
              "StateError: タイヤが取り付け中の車両は使用終了にできません。先にタイヤを取り外してください。");

    // ACME stays out of the brand options, which shows that no reload ran.
    EXPECT_EQ(state(), before);
    EXPECT_EQ(notifications, 0);
}

// The store keeps settings as text, and the write is followed by a reload that notifies once.
TEST_F(Controller, SetAverageMonthsStoresTheTextReloadsAndNotifiesOnce) {
    controller.load();
    notifications = 0;

    controller.setSetting(Setting::averageMonths, 6);

    // Read from the table itself to see the stored text, not the controller's parsed value.
    SQLite::Statement row(store->db(), "SELECT value FROM settings WHERE key='average_months'");
    ASSERT_TRUE(row.executeStep());
    EXPECT_EQ(row.getColumn(0).getString(), "6");
    EXPECT_EQ(controller.setting(Setting::averageMonths), 6);
    EXPECT_EQ(notifications, 1);
}

// The program starts with what its first screen shows and loads the rest once the window is up.
TEST_F(Controller, StartListsAreTheTiresAndWhereTheyAreMounted) {
    const std::int64_t truck = addVehicle(store.db(), "1号車");
    const std::int64_t tire = addTire(store.db(), "T1");
    store->install(day("2024-04-01"), 50000, TirePosition::frontLeft, tire, truck);
    store->saveTreadInspection(tire, day("2024-05-01"), 9.0, "");

    // Fills only the vehicles, tires and active installations, notifying once; readings,
    // installation history and inspections stay empty until load.
    controller.loadStartLists();

    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(controller.vehicles().size(), 1u);
    EXPECT_EQ(controller.tires().size(), 1u);
    EXPECT_EQ(controller.activeInstallations().size(), 1u);
    EXPECT_TRUE(controller.meterRows().empty());
    EXPECT_TRUE(controller.installationRows().empty());
    EXPECT_TRUE(controller.treadInspections().empty());
    // The full load adds the lists the start left out.
    controller.load();
    EXPECT_EQ(controller.meterRows().size(), 1u);
    EXPECT_EQ(controller.installationRows().size(), 1u);
    EXPECT_EQ(controller.treadInspections().size(), 1u);
}

// A start whose later reads failed holds only some lists: the export then reads the store.
TEST_F(Controller, ExportBeforeEveryListIsReadHoldsTheWholeRegister) {
    testing::addReading(store.db(), addVehicle(store.db(), "1号車"), "2024-04-30", 50000);
    // Only the start lists are held, so the controller's readings list is empty.
    controller.loadStartLists();
    const testing::TempDir folder;

    // The export reads the store, so the reading appears even though the controller never loaded
    // it.
    const Spreadsheet book =
        AppController::readSpreadsheet(controller.exportExcel(folder.path().string(), day("2024-05-15")), {});

    ASSERT_EQ(book.sheets.at(1).name, "車両別月間走行距離");
    EXPECT_EQ(book.sheets.at(1).rows.size(), 2u) << "the header and the reading";
}

// The write commits first and the reload after it fails, so the store changes while the controller
// keeps its old lists and notifies nobody.
TEST_F(Controller, WriteWhoseReloadFailsIsStoredAndReportsTheReloadError) {
    controller.load();
    notifications = 0;
    // An unparsable start date makes every read of the tires fail.
    testing::execSql(store.db(),
                     "INSERT INTO tires(number, kind, replacement_distance, management_start_date) "
                     "VALUES ('T2', 'summer', 1, 'someday')");
    // Imported tires reload the tires, which the unreadable one fails.
    EXPECT_EQ(testing::failureOf([&] { controller.saveTires({testing::newTire("T3")}); }), "FormatError");

    // T2 from the SQL and T3 from the import: the import was stored despite the error.
    EXPECT_EQ(store->db().execAndGet("SELECT COUNT(*) FROM tires").getInt(), 2);
    // Still the empty list from the first load, since the reload that would have replaced it
    // failed.
    EXPECT_TRUE(controller.tires().empty());
    EXPECT_EQ(notifications, 0);
}

// A handle removes its listener when destroyed or reset.
TEST_F(Controller, ListenerHandleRemovesItsListener) {
    int other = 0;
    {
        ListenerHandle scoped = controller.addListener([&] { ++other; });
        controller.load();
    }
    // The scoped handle has gone, so only the fixture's listener hears this load.
    controller.load();
    // After the reset the next load reaches no listener, leaving the fixture's count at 2.
    listener.reset();
    controller.load();

    EXPECT_EQ(other, 1);
    EXPECT_EQ(notifications, 2);
}

// Resetting a handle whose controller is already destroyed must neither crash nor touch freed
// memory.
TEST(ControllerLifetime, HandleOutlivingTheControllerDoesNothing) {
    testing::TempDatabase store;
    ListenerHandle handle;
    {
        AppController controller(store.db());
        handle = controller.addListener([] {});
    }
    handle.reset();
    // Passing means reaching this line without a crash.
    SUCCEED();
}

// One controller write with a check of the list it must reload.
struct OperationCase {
    const char* name;
    // Writes made straight to the store prepare the case; only the controller call notifies.
    std::function<void(AppController&, AppDatabase& store, std::int64_t truck, std::int64_t tire)> operation;
    std::function<void(const AppController&)> check;
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

// Every case starts from a store holding one truck and the tire T1, with the controller never
// loaded, so each check sees only what that write's reload read from the store: importing N1 and
// N2 gives 3 tires, because T1 comes back with them.
const OperationCase kOperations[] = {
    {"saveVehicle",
     [](AppController& c, AppDatabase&, std::int64_t, std::int64_t) {
         // The name "9" comes back from the reload as "9号車".
         c.saveVehicle(Vehicle{std::nullopt, "9", "r", "", true});
     },
     [](const AppController& c) { EXPECT_EQ(c.vehicles().back().unitName, "9号車"); }},
    {"deleteVehicle",
     [](AppController& c, AppDatabase&, std::int64_t truck, std::int64_t) { c.deleteVehicle(truck); },
     [](const AppController& c) { EXPECT_TRUE(c.vehicles().empty()); }},
    {"saveMeter",
     [](AppController& c, AppDatabase&, std::int64_t truck, std::int64_t) {
         c.saveMeterRecord(MeterRecord{truck, day("2024-05-01"), 7, true});
     },
     [](const AppController& c) { EXPECT_EQ(c.meterRows().size(), 1u); }},
    {"saveMeters",
     [](AppController& c, AppDatabase&, std::int64_t truck, std::int64_t) {
         c.saveMeterRecords({MeterRecord{truck, day("2024-04-30"), 7, false},
                             MeterRecord{truck, day("2024-05-31"), 9, false}});
     },
     [](const AppController& c) { EXPECT_EQ(c.meterRows().size(), 2u); }},
    {"deleteMeter",
     [](AppController& c, AppDatabase& db, std::int64_t truck, std::int64_t) {
         db.saveMeterRecord(MeterRecord{truck, day("2024-05-01"), 7, true});
         // The reading was written straight to the store, so its id is looked up there.
         c.deleteMeterRecord(testing::readingId(db, truck, "2024-05-01"));
     },
     [](const AppController& c) { EXPECT_TRUE(c.meterRows().empty()); }},
    {"saveTireBrandOption",
     [](AppController& c, AppDatabase&, std::int64_t, std::int64_t) { c.saveTireBrandOption(" ACME "); },
     [](const AppController& c) { EXPECT_THAT(c.brandOptions(), ElementsAre("ACME")); }},
    {"deleteTireBrandOption",
     [](AppController& c, AppDatabase& db, std::int64_t, std::int64_t) {
         db.saveTireBrandOption("ACME");
         // Lower case removes the option stored as "ACME", and the saved " ACME " above comes back
         // trimmed.
         c.deleteTireBrandOption("acme");
     },
     [](const AppController& c) { EXPECT_TRUE(c.brandOptions().empty()); }},
    {"setAverageMonths",
     [](AppController& c, AppDatabase&, std::int64_t, std::int64_t) {
         c.setSetting(Setting::averageMonths, 12);
     },
     [](const AppController& c) { EXPECT_EQ(c.setting(Setting::averageMonths), 12); }},
    {"setFiscalStartMonth",
     [](AppController& c, AppDatabase&, std::int64_t, std::int64_t) {
         c.setSetting(Setting::fiscalStartMonth, 1);
     },
     [](const AppController& c) { EXPECT_EQ(c.setting(Setting::fiscalStartMonth), 1); }},
    {"importTires",
     [](AppController& c, AppDatabase&, std::int64_t, std::int64_t) {
         c.saveTires({testing::newTire("N1"), testing::newTire("N2")});
     },
     [](const AppController& c) { EXPECT_EQ(c.tires().size(), 3u); }},
    {"setLeadTimeMonths",
     [](AppController& c, AppDatabase&, std::int64_t, std::int64_t) {
         c.setSetting(Setting::orderLeadMonths, 3);
     },
     [](const AppController& c) { EXPECT_EQ(c.setting(Setting::orderLeadMonths), 3); }},
    {"saveTire",
     [](AppController& c, AppDatabase&, std::int64_t, std::int64_t) { c.saveTire(testing::newTire("N1")); },
     [](const AppController& c) { EXPECT_EQ(c.tires().size(), 2u); }},
    {"deleteTire",
     [](AppController& c, AppDatabase&, std::int64_t, std::int64_t tire) { c.deleteTire(tire); },
     [](const AppController& c) { EXPECT_TRUE(c.tires().empty()); }},
    {"saveReplacementRecord",
     [](AppController& c, AppDatabase&, std::int64_t, std::int64_t tire) {
         c.saveReplacementRecord(tire, day("2024-05-01"), "摩耗", 30000, 50000, "");
     },
     [](const AppController& c) { EXPECT_EQ(c.replacementRecords().size(), 1u); }},
    {"saveTreadInspection",
     [](AppController& c, AppDatabase&, std::int64_t, std::int64_t tire) {
         c.saveTreadInspection(tire, day("2024-05-01"), 6.5, "");
     },
     [](const AppController& c) { EXPECT_EQ(c.treadInspections().size(), 1u); }},
    {"saveTreadInspections",
     [](AppController& c, AppDatabase& db, std::int64_t, std::int64_t tire) {
         db.saveTreadInspection(tire, day("2024-04-01"), 7.0, "");
         // Three inspections: the one written straight to the store plus the two saved through the
         // controller.
         c.saveTreadInspections({{tire, day("2024-05-01"), 6.5, ""}, {tire, day("2024-05-02"), 6.4, ""}});
     },
     [](const AppController& c) { EXPECT_EQ(c.treadInspections().size(), 3u); }},
    {"deleteInstallationHistory",
     [](AppController& c, AppDatabase& db, std::int64_t truck, std::int64_t tire) {
         db.install(day("2024-04-01"), 100, TirePosition::spare, tire, truck);
         const std::int64_t period = testing::openInstallationOf(db, tire);
         // The period must be closed before its history is deleted through the controller.
         db.remove(day("2024-04-02"), period, 100, "保管");
         c.deleteInstallationHistory(period);
     },
     [](const AppController& c) { EXPECT_TRUE(c.installationRows().empty()); }},
    {"install",
     [](AppController& c, AppDatabase&, std::int64_t truck, std::int64_t tire) {
         c.install(day("2024-04-01"), 100, TirePosition::frontLeft, tire, truck);
     },
     [](const AppController& c) { EXPECT_EQ(c.activeInstallations().size(), 1u); }},
    {"move",
     [](AppController& c, AppDatabase& db, std::int64_t truck, std::int64_t tire) {
         db.install(day("2024-04-01"), 100, TirePosition::frontLeft, tire, truck);
         // A move within the same truck ends and starts at the same odometer, 150.
         c.move(day("2024-04-02"), testing::openInstallationOf(db, tire), 150, truck, TirePosition::spare,
                150, "ローテーション");
     },
     [](const AppController& c) {
         ASSERT_EQ(c.activeInstallations().size(), 1u);
         // The position comes back as its stored text.
         EXPECT_EQ(c.activeInstallations().front().position, "spare");
     }},
    {"remove",
     [](AppController& c, AppDatabase& db, std::int64_t truck, std::int64_t tire) {
         db.install(day("2024-04-01"), 100, TirePosition::frontLeft, tire, truck);
         c.remove(day("2024-04-02"), testing::openInstallationOf(db, tire), 150, "季節交換");
     },
     [](const AppController& c) {
         EXPECT_TRUE(c.activeInstallations().empty());
         // Removal with a reason leaves the tire stored, which the tires reload shows.
         EXPECT_EQ(c.tires().front().status, TireStatus::stored);
     }},
};

class Operation : public ::testing::TestWithParam<OperationCase> {};

// A fresh store per case, so no case sees another's writes.
TEST_P(Operation, WritesThenReloadsAndNotifiesOnce) {
    testing::TempDatabase store;
    const std::int64_t truck = addVehicle(store.db(), "1号車");
    const std::int64_t tire = addTire(store.db(), "T1");
    AppController controller(store.db());
    int notifications = 0;
    const ListenerHandle listener = controller.addListener([&] { ++notifications; });

    GetParam().operation(controller, store.db(), truck, tire);

    // Exactly one notification: the preparing writes go straight to the store and do not notify.
    EXPECT_EQ(notifications, 1);
    GetParam().check(controller);
}

// Names each generated test after its case, so the names must be distinct and valid in a test
// name.
INSTANTIATE_TEST_SUITE_P(EveryOperation, Operation, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rolvane
