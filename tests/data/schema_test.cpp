// Opening a file: creation at version 4, files already current, and upgrades from older versions.
#include "support/database_dump.h"
#include "support/legacy_database.h"
#include "support/temp_database.h"

#include "domain/errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace rolvane {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// The schema's own two and the lookup indexes every open adds.
const std::set<std::string> kAllIndexes{"one_active_tire",           "one_active_position",
                                        "installations_by_start",    "installations_by_end",
                                        "installations_by_tire",     "meter_records_by_odometer",
                                        "tread_inspections_by_tire", "replacement_records_by_tire"};

// Names of schema objects of the given type. sqlite_ names, which SQLite creates itself, are
// excluded so only the store's own tables and indexes are compared.
std::set<std::string> schemaNames(SQLite::Database& db, const char* type) {
    std::set<std::string> names;
    SQLite::Statement query(db, "SELECT name FROM sqlite_master WHERE type=? AND name NOT LIKE 'sqlite_%'");
    query.bind(1, type);
    while (query.executeStep()) {
        names.insert(query.getColumn(0).getString());
    }
    return names;
}

std::vector<std::pair<std::string, std::string>> settingsRows(SQLite::Database& db) {
    std::vector<std::pair<std::string, std::string>> rows;
    // rowid order is insertion order, so the checks below also fix the order in which the settings
    // were written.
    SQLite::Statement query(db, "SELECT key, value FROM settings ORDER BY rowid");
    while (query.executeStep()) {
        rows.emplace_back(query.getColumn(0).getString(), query.getColumn(1).getString());
    }
    return rows;
}

// user_version holds the schema version the store reads and writes; 4 is current.
int userVersion(SQLite::Database& db) {
    return db.execAndGet("PRAGMA user_version").getInt();
}

// Each table with the set of its columns (upgrades append columns, so their order may differ).
std::map<std::string, std::set<std::string>> columnSets(SQLite::Database& db) {
    std::map<std::string, std::set<std::string>> tables;
    SQLite::Statement query(db, "SELECT m.name, c.name FROM sqlite_master m JOIN pragma_table_info(m.name) c "
                                "WHERE m.type='table' AND m.name NOT LIKE 'sqlite_%'");
    while (query.executeStep()) {
        tables[query.getColumn(0).getString()].insert(query.getColumn(1).getString());
    }
    return tables;
}

TEST(OpenStore, NewFileGetsTheWholeSchemaAndTwoSettings) {
    testing::TempDir dir;
    // The nested folders do not exist yet, so open must create them along with the file.
    const std::string path = (dir.path() / "nested" / "Rolvane" / "rolvane.db").string();
    AppDatabase store;
    store.open(path);

    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(store.path(), path);
    SQLite::Database& db = store.db();
    EXPECT_EQ(userVersion(db), 4);
    EXPECT_EQ(
        schemaNames(db, "table"),
        (std::set<std::string>{"vehicles", "tires", "meter_records", "installations", "purchases", "settings",
                               "tire_brand_options", "tread_inspections", "replacement_records"}));
    EXPECT_EQ(schemaNames(db, "index"), kAllIndexes);
    EXPECT_THAT(settingsRows(db), ElementsAre(Pair("average_months", "3"), Pair("fiscal_start_month", "4")));
    // foreign_keys is a per-connection setting, so 1 shows open switched it on.
    EXPECT_EQ(db.execAndGet("PRAGMA foreign_keys").getInt(), 1);
}

// A file of the current version written before the lookup indexes existed, or restored from such a
// backup, gets them on the next open and stays at its version.
TEST(OpenStore, CurrentFileWithoutLookupIndexesGetsThem) {
    testing::TempDatabase store;
    // Drops every index except the two one_active_ ones, so reopening must recreate the six lookup
    // indexes.
    for (const std::string& name : schemaNames(store->db(), "index")) {
        if (!name.starts_with("one_active_")) {
            store->db().exec("DROP INDEX " + name);
        }
    }
    store->close();
    store->open(store.filePath());
    EXPECT_EQ(schemaNames(store->db(), "index"), kAllIndexes);
    EXPECT_EQ(userVersion(store->db()), 4);
}

TEST(OpenStore, CurrentFileIsNotTouched) {
    testing::TempDatabase store;
    // 6 differs from the default 3, so a reopen that re-seeded settings would show.
    store->setSetting(Setting::averageMonths, 6);
    store->close();
    // The dump is taken from the closed file and compared after reopening, proving open wrote
    // nothing.
    const std::string before = testing::dumpDatabaseFile(store.filePath());

    store->open(store.filePath());

    EXPECT_EQ(store->setting(Setting::averageMonths), 6);
    EXPECT_EQ(testing::dumpDatabase(store->db()), before);
}

TEST(OpenStore, CloseKeepsThePathAndClosesEveryRead) {
    testing::TempDatabase store;
    store->close();
    // A second close must not throw.
    store->close();
    EXPECT_EQ(store->path(), store.filePath());
    EXPECT_FALSE(store->isOpen());
    // The connection is gone after close, so db() throws rather than returning it.
    EXPECT_THROW(store->db(), StateError);
}

struct UpgradeCase {
    int version;
    // Unit names after the upgrade of vehicles stored as "12", "A12" and "".
    std::vector<std::string> unitNames;
    // Brand options after the upgrade of tires with the brands " ACME ", "acme" and "".
    std::vector<std::string> brandOptions;
};

void PrintTo(const UpgradeCase& c, std::ostream* os) {
    *os << "version " << c.version;
}

class Upgrade : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(Upgrade, BringsTheFileToVersion4AndKeepsItsData) {
    const UpgradeCase& c = GetParam();
    testing::TempDir dir;
    const std::string path = dir.file("old.db");
    {
        // The block closes the legacy connection before the store opens the same file.
        SQLite::Database old = testing::createLegacyDatabase(path, c.version);
        old.exec("INSERT INTO vehicles(unit_name, registration_number) VALUES ('12', 'r1'), ('A12', 'r2'), "
                 "('', 'r3')");
        old.exec(
            "INSERT INTO tires(number, brand, kind, replacement_distance, management_start_date) VALUES "
            "('T1', ' ACME ', 'summer', 50000, '2023-01-01'), ('T2', 'acme', 'summer', 50000, '2023-01-01'), "
            "('T3', '', 'winter', 50000, '2023-01-01')");
        old.exec(
            "INSERT INTO meter_records(vehicle_id, record_date, odometer) VALUES (1, '2023-02-01', 1000)");
        // Ids 1 refer to the first vehicle and the first tire inserted above.
        old.exec("INSERT INTO installations(tire_id, vehicle_id, position, start_date, start_odometer) "
                 "VALUES (1, 1, 'frontLeft', '2023-02-01', 1000)");
    }
    AppDatabase store;
    store.open(path);

    SQLite::Database& db = store.db();
    EXPECT_EQ(userVersion(db), 4);
    std::vector<std::string> unitNames;
    for (const Vehicle& vehicle : store.vehicles()) {
        unitNames.push_back(vehicle.unitName);
    }
    // Versions 1 and 2 turn the all-digit "12" into "12号車" and leave "A12" and "" alone, while
    // version 3 keeps "12".
    EXPECT_EQ(unitNames, c.unitNames);
    // Only version 1 seeds options from tire brands. " ACME ", "acme" and "" yield just "ACME":
    // spaces are dropped, the lowercase duplicate is merged and the empty brand is skipped.
    EXPECT_EQ(store.tireBrandOptions(), c.brandOptions);

    const auto tires = store.tires();
    ASSERT_EQ(tires.size(), 3u);
    for (const Tire& tire : tires) {
        EXPECT_EQ(tire.initialTreadDepth, std::nullopt) << tire.number;
        EXPECT_EQ(tire.replacementTreadDepth, std::nullopt) << tire.number;
    }
    EXPECT_EQ(tires[0].brand, " ACME ") << "the tires keep their brand texts";
    EXPECT_TRUE(store.treadInspections().empty());
    EXPECT_TRUE(store.replacementRecords().empty());
    testing::TempDatabase fresh;
    // The upgraded file's column sets must match a newly created file's, table by table.
    EXPECT_EQ(columnSets(db), columnSets(fresh->db()));
    EXPECT_EQ(store.meterRows().size(), 1u);
    EXPECT_EQ(store.activeInstallations().size(), 1u);
    EXPECT_THAT(settingsRows(db), ElementsAre(Pair("average_months", "3"), Pair("fiscal_start_month", "4")));

    // The upgraded file takes the writes of the current version.
    store.saveTreadInspection(tires[0].id.value(), Date(2023, 3, 1), 9.5, "");
    EXPECT_EQ(store.treadInspections().size(), 1u);
}

// Plain text order puts "" before "12号車" before "A12".
INSTANTIATE_TEST_SUITE_P(FromOlderVersions, Upgrade,
                         ::testing::Values(UpgradeCase{1, {"", "12号車", "A12"}, {"ACME"}},
                                           UpgradeCase{2, {"", "12号車", "A12"}, {}},
                                           UpgradeCase{3, {"", "12", "A12"}, {}}),
                         [](const auto& info) { return "Version" + std::to_string(info.param.version); });

TEST(OpenStore, NewerVersionGetsNoSchemaStepAndIsMarkedCurrent) {
    testing::TempDir dir;
    const std::string path = dir.file("newer.db");
    {
        // A file marked version 5, newer than the store's 4.
        SQLite::Database newer(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        newer.exec("CREATE TABLE future_things(id INTEGER PRIMARY KEY)");
        newer.exec("PRAGMA user_version = 5");
    }
    AppDatabase store;
    store.open(path);

    // Open lowers the mark to 4 yet creates none of its tables: future_things is the only table.
    EXPECT_EQ(userVersion(store.db()), 4);
    EXPECT_EQ(schemaNames(store.db(), "table"), std::set<std::string>{"future_things"});
}

struct FailedOpenCase {
    const char* name;
    // Writes the file that open must leave as it is.
    void (*write)(const std::string& path);
};

void PrintTo(const FailedOpenCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedOpen : public ::testing::TestWithParam<FailedOpenCase> {};

TEST_P(FailedOpen, LeavesTheFileAsItWasAndTheStoreClosed) {
    testing::TempDir dir;
    const std::string path = dir.file("rolvane.db");
    GetParam().write(path);
    const std::string before = testing::dumpDatabaseFile(path);
    AppDatabase store;

    // Open fails partway through the upgrade, and the file dump afterwards proves every step was
    // rolled back.
    EXPECT_THROW(store.open(path), SQLite::Exception);

    EXPECT_FALSE(store.isOpen());
    // A failed open still records the path.
    EXPECT_EQ(store.path(), path);
    EXPECT_EQ(testing::dumpDatabaseFile(path), before);
    try {
        store.vehicles();
        ADD_FAILURE() << "a read on the closed store succeeded";
    } catch (const StateError& error) {
        // The StateError message reads use when the store is not open.
        EXPECT_STREQ(error.what(), "データベースが未初期化です");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Upgrades, FailedOpen,
    ::testing::Values(
        FailedOpenCase{"TreadColumnAlreadyThere",
                       [](const std::string& path) {
                           SQLite::Database old = testing::createLegacyDatabase(path, 3);
                           // The version 3 file already has the tread column, so the step that
                           // adds it fails. The vehicle row gives the unchanged dump some data to
                           // keep.
                           old.exec("ALTER TABLE tires ADD COLUMN initial_tread_depth REAL");
                           old.exec("INSERT INTO vehicles(unit_name, registration_number) VALUES ('7', 'r')");
                       }},
        FailedOpenCase{"VersionOneWithoutTires",
                       [](const std::string& path) {
                           SQLite::Database old = testing::createLegacyDatabase(path, 1);
                           old.exec("INSERT INTO vehicles(unit_name, registration_number) VALUES ('7', 'r')");
                           // A version 1 file without its tires table, so an upgrade step that
                           // works on tires fails.
                           old.exec("DROP TABLE tires");
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenStore, FileThatIsNoDatabaseFailsAndStaysClosed) {
    testing::TempDir dir;
    const std::string path = dir.file("rolvane.db");
    {
        // A plain text file that SQLite cannot read as a database, so open throws and the store
        // stays closed.
        std::ofstream file(path);
        file << "this is not a database file, just some text that is long enough to fill a header";
    }
    AppDatabase store;
    EXPECT_THROW(store.open(path), SQLite::Exception);
    EXPECT_FALSE(store.isOpen());
}

} // namespace
} // namespace rolvane
