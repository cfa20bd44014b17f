// Backups of the sample fleet altered by hand: tables with definitions of their own and values the
// program never writes. Each is refused with the live data unchanged, or its rows come back in the
// program's own schema, on which the program starts and writes again.
#include "data/backup_restore.h"

#include "app_controller.h"
#include "domain/errors.h"
#include "domain/replacement_plan.h"
#include "support/crafted_backup.h"
#include "support/database_dump.h"
#include "support/legacy_database.h"
#include "support/sample_fleet.h"
#include "support/store_builders.h"
#include "support/temp_database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

namespace rolvane {

namespace {

// Fixed clock for every restore and plan in this file, so safety-backup names, plan years and the
// month-bound checks below come out the same on every run.
const LocalDateTime kCraftedRestoreNow{Date(2024, 5, 15), 13, 45, 30};

// Tables compared row for row after an accepted restore; a table the crafted file lacks is
// skipped, as the version-2 case has no tread_inspections or replacement_records.
const char* const kProgramTables[] = {
    "vehicles",           "tires",    "meter_records",      "installations",
    "purchases",          "settings", "tire_brand_options", "tread_inspections",
    "replacement_records"};

using Alteration = std::function<void(SQLite::Database&)>;
using Replacements = std::vector<std::pair<std::string, std::string>>;

// The SQL is captured by value, so the alteration stays valid after the case array that built it
// is gone.
Alteration alteredBy(const std::string& statements) {
    return [=](SQLite::Database& file) { file.exec(statements); };
}

// `table` with its definition changed, then the statements.
Alteration redefined(const std::string& table, const Replacements& replacements,
                     const std::string& statements = "") {
    // The table is redefined first so the statements can write values its old definition would
    // have refused; with no statements, exec runs nothing.
    return [=](SQLite::Database& file) {
        testing::redefineTable(file, table, replacements);
        file.exec(statements);
    };
}

// The closing parenthesis of every definition the program writes.
const std::string kEnd = "\n    )";

// The schema objects with their definitions, as SQLite keeps them.
std::string schemaOf(SQLite::Database& db) {
    // Ordering by type and then name lets two files be compared as text whatever order their
    // objects were created in.
    SQLite::Statement objects(db, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
    std::string text;
    while (objects.executeStep()) {
        // One object per line, its four columns joined by " | ".
        for (int i = 0; i < 4; ++i) {
            text += objects.getColumn(i).getString() + (i < 3 ? " | " : "\n");
        }
    }
    return text;
}

// The schema the program itself gives a file of `version`: made new, or made by that version and
// brought up.
std::string ownSchema(int version) {
    // `own` is declared after `folder`, so it closes before the folder and its file are removed.
    testing::TempDir folder;
    const std::string path = folder.file("own.db");
    // An older version is first laid out as that version made it, so open() runs the program's
    // usual upgrade; at the current version open() makes the schema new.
    if (version < AppDatabase::kSchemaVersion) {
        testing::createLegacyDatabase(path, version);
    }
    AppDatabase own;
    own.open(path);
    return schemaOf(own.db());
}

// The table name is joined into the SQL as text, so only the fixed names of this file are passed.
std::int64_t rowCount(SQLite::Database& db, const std::string& table) {
    return db.execAndGet("SELECT COUNT(*) FROM " + table).getInt64();
}

// True when at least one row comes back, that is, when a table of that name exists.
bool hasTable(SQLite::Database& db, const std::string& table) {
    SQLite::Statement query(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?");
    query.bind(1, table);
    return query.executeStep();
}

// Only files with the safety-backup prefix count, so the live database and its journal files in
// the same folder are not taken for backups.
std::vector<std::filesystem::path> craftedBackupsIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> backups;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("Rolvane_backup_")) {
            backups.push_back(entry.path());
        }
    }
    return backups;
}

// The program started again on the file: every list read, the plans and their totals computed, and
// a new vehicle, tire and reading of this month written.
void expectProgramStartsAndWrites(const std::string& path) {
    AppDatabase database;
    database.open(path);
    AppController controller(database);
    // ASSERT ends the function here if loading fails, since the later steps need the loaded lists.
    ASSERT_NO_THROW(controller.load());
    // Plans are made from the fixed date, so cases whose crafted rules refuse "this month" are
    // tested against that month.
    const std::vector<ReplacementPlan> plans = createPlans(controller.planInputs(), kCraftedRestoreNow.date);
    EXPECT_NO_THROW(yearPlan(plans, 2024));
    EXPECT_NO_THROW(purchaseYear(controller.purchaseItems(plans), 2024, PurchaseMonth::due));

    // Starts at 0, so a failed save leaves an id the reading below cannot belong to.
    std::int64_t vehicleId = 0;
    EXPECT_NO_THROW(vehicleId = controller.saveVehicle({std::nullopt, "新しい車", "", "", true}));
    EXPECT_NO_THROW(controller.saveTire(testing::newTire("NEW-1")));
    // Dated at the fixed now, so a copied `CHECK(record_date < ...)` on meter_records would refuse
    // this row.
    EXPECT_NO_THROW(controller.saveMeterRecord({vehicleId, kCraftedRestoreNow.date, 1000, false}));
    // A new row takes the program's own defaults.
    SQLite::Statement created(database.db(), "SELECT typeof(created_at), length(created_at) FROM vehicles "
                                             "WHERE id=?");
    // CURRENT_TIMESTAMP writes text of the form "YYYY-MM-DD HH:MM:SS", 19 characters; the crafted
    // randomblob default would instead give a one-million-byte blob, which fails both checks.
    created.bind(1, vehicleId);
    ASSERT_TRUE(created.executeStep());
    EXPECT_EQ(created.getColumn(0).getString(), "text");
    EXPECT_EQ(created.getColumn(1).getInt(), 19);
}

// The sample fleet written once by the program, copied and altered for each case; the live store each
// case restores into holds one vehicle.
class CraftedRestore : public ::testing::Test {
protected:
    // The fleet is written once for the whole suite; each case works on a copy and never on this
    // file.
    static void SetUpTestSuite() {
        s_fleetFolder = std::make_unique<testing::TempDir>();
        AppDatabase fleet;
        // `fleet` closes at the end of this function, so the file is complete before any case
        // copies it.
        fleet.open(fleetPath());
        testing::buildSampleFleet(fleet, kCraftedRestoreNow.date);
    }
    static void TearDownTestSuite() { s_fleetFolder.reset(); }
    static std::string fleetPath() { return s_fleetFolder->file("fleet.db"); }

    // Every case restores into a live store holding this one vehicle, which refusal() then checks
    // is untouched.
    void SetUp() override { m_live->saveVehicle({std::nullopt, "1号車", "", "", true}); }

    // The counter gives each copy its own name, because copy_file fails by default when the target
    // already exists.
    std::string crafted(const Alteration& alteration) {
        const std::string path = m_files.file("crafted" + std::to_string(++m_count) + ".db");
        std::filesystem::copy_file(fleetPath(), path);
        SQLite::Database file(path, SQLite::OPEN_READWRITE);
        // The alteration runs before `file` closes on return, so the path handed back already
        // holds it.
        alteration(file);
        return path;
    }

    // The message of the refusal, with the live file left as it was and not saved aside.
    std::string refusal(const std::string& file) {
        // Dumped before the attempt, so any change to the live data, even to rows the test did not
        // set up, shows as a difference.
        const std::string before = testing::dumpDatabase(m_live->db());
        std::string message;
        try {
            restoreDatabase(m_live.db(), file, kCraftedRestoreNow);
            // Reached only if the restore did not throw, which counts as a failure.
            ADD_FAILURE() << "restored";
        } catch (const FormatError& error) {
            // Only a FormatError counts as a refusal; any other exception is reported as a failure
            // and leaves the message empty.
            message = error.what();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        EXPECT_TRUE(m_live->isOpen());
        EXPECT_EQ(testing::dumpDatabase(m_live->db()), before);
        // No safety backup may appear beside the live file, as a refusal comes before the old data
        // are saved.
        EXPECT_TRUE(craftedBackupsIn(m_live.dir().path()).empty());
        return message;
    }

    testing::TempDatabase m_live;
    testing::TempDir m_files;
    int m_count = 0;

private:
    // Held by pointer so the folder lives across all cases of the suite and is deleted in
    // TearDownTestSuite.
    static std::unique_ptr<testing::TempDir> s_fleetFolder;
};

std::unique_ptr<testing::TempDir> CraftedRestore::s_fleetFolder;

} // namespace

// An unaltered copy comes back row for row, which shows that the cases below fail only because of
// their alterations.
TEST_F(CraftedRestore, BringsBackTheSampleFleetAsItWas) {
    restoreDatabase(m_live.db(), fleetPath(), kCraftedRestoreNow);

    EXPECT_EQ(testing::dumpDatabase(m_live->db()), testing::dumpDatabaseFile(fleetPath()));
}

// Each file is refused, naming the row where the program's schema or values name one; the crafted
// row is the table's last in id order unless `row` says otherwise.
TEST_F(CraftedRestore, RefusesRowsThatBreakTheProgramsConstraintsOrValues) {
    // Each suffix picks the table's last row by id; the expected row number is then the row count
    // at 276.
    const std::string kLastTire = " WHERE id=(SELECT MAX(id) FROM tires)";
    const std::string kLastReading = " WHERE id=(SELECT MAX(id) FROM meter_records)";
    const std::string kLastInstallation = " WHERE id=(SELECT MAX(id) FROM installations)";
    const std::string kLastInspection = " WHERE id=(SELECT MAX(id) FROM tread_inspections)";
    const std::string kNoDate = " が 1900〜2200年の正しい日付（YYYY-MM-DD）ではありません";
    const std::string kDuplicate = "がほかの行と重複しています";
    const struct {
        const char* what;
        Alteration alteration;
        std::string table;
        std::string problem;
        // 0 means "the last row": the count is used instead.
        std::int64_t row = 0;
    } cases[] = {
        {"two open installations at one wheel",
         alteredBy(
             "DROP INDEX one_active_position;"
             "INSERT INTO installations(tire_id, vehicle_id, position, start_date, start_odometer) "
             "SELECT (SELECT id FROM tires WHERE status='stored' AND id NOT IN "
             "(SELECT tire_id FROM installations WHERE end_date IS NULL) LIMIT 1), "
             "vehicle_id, position, start_date, start_odometer FROM installations WHERE end_date IS NULL "
             "LIMIT 1"),
         "installations", kDuplicate},
        {"one tire open at two wheels",
         alteredBy("DROP INDEX one_active_tire;"
                   "INSERT INTO installations(tire_id, vehicle_id, position, start_date, start_odometer) "
                   "SELECT tire_id, vehicle_id, 'other', start_date, start_odometer FROM installations "
                   "WHERE end_date IS NULL AND position <> 'spare' LIMIT 1"),
         "installations", kDuplicate},
        {"two tire numbers alike but for the letter case",
         redefined("tires", {{"UNIQUE COLLATE NOCASE", "UNIQUE"}},
                   "INSERT INTO tires(number, kind, replacement_distance, management_start_date) VALUES"
                   "('CASE-1', 'summer', 1, '2024-01-01'), ('case-1', 'summer', 1, '2024-01-01')"),
         "tires", kDuplicate},
        {"a replacement distance of 0 without the program's check",
         redefined("tires", {{"CHECK(replacement_distance > 0)", ""}},
                   "UPDATE tires SET replacement_distance=0" + kLastTire),
         "tires", "の値が許される範囲にありません"},
        {"a vehicle without a name where the file allows none",
         redefined("vehicles", {{"unit_name TEXT NOT NULL", "unit_name TEXT"}},
                   "UPDATE vehicles SET unit_name=NULL WHERE id=(SELECT MAX(id) FROM vehicles)"),
         "vehicles", "に必要な値がありません"},
        {"an installation of a missing tire without the file's reference",
         redefined("installations", {{"REFERENCES tires(id)", ""}},
                   "UPDATE installations SET tire_id=999999" + kLastInstallation),
         "installations", "が存在しない行を参照しています"},
        {"an id that is no whole number",
         redefined("tread_inspections", {{"INTEGER PRIMARY KEY AUTOINCREMENT", "REAL PRIMARY KEY"}},
                   "UPDATE tread_inspections SET id=id + 0.5" + kLastInspection),
         "tread_inspections", "の id が整数ではありません"},
        {"a reading on a day February does not have",
         alteredBy("UPDATE meter_records SET record_date='2024-02-30'" + kLastReading), "meter_records",
         "の record_date" + kNoDate},
        {"a reading date with a trailing space",
         alteredBy("UPDATE meter_records SET record_date='2024-04-30 '" + kLastReading), "meter_records",
         "の record_date" + kNoDate},
        {"an installation starting on a day February does not have",
         alteredBy("UPDATE installations SET start_date='2022-02-30'" + kLastInstallation), "installations",
         "の start_date" + kNoDate},
        {"a purchase in the year 9999", alteredBy("UPDATE tires SET purchase_date='9999-12-31'" + kLastTire),
         "tires", "の purchase_date" + kNoDate},
        {"an inspection before 1900",
         alteredBy("UPDATE tread_inspections SET inspection_date='1899-12-31'" + kLastInspection),
         "tread_inspections", "の inspection_date" + kNoDate},
        {"an endless tread depth",
         alteredBy("UPDATE tread_inspections SET tread_depth=9e999" + kLastInspection), "tread_inspections",
         "の tread_depth が有限の数ではありません"},
        {"an endless initial tread depth",
         alteredBy("UPDATE tires SET initial_tread_depth=-9e999" + kLastTire), "tires",
         "の initial_tread_depth が有限の数ではありません"},
        {"a vehicle neither in service nor out of it",
         alteredBy("UPDATE vehicles SET active=2 WHERE id=(SELECT MAX(id) FROM vehicles)"), "vehicles",
         "の active が 0 でも 1 でもありません"},
        {"an id with no room for the next vehicle",
         alteredBy("INSERT INTO vehicles(id, unit_name, registration_number) "
                   "VALUES(9223372036854775807, '7号車', '')"),
         "vehicles", "の id が 1 未満か大きすぎます"},
        {"an id of 0", alteredBy("INSERT INTO tire_brand_options(id, name) VALUES(0, 'ゼロ')"),
         "tire_brand_options", "の id が 1 未満か大きすぎます", 1},
        {"a price too large for the plan's totals",
         alteredBy("UPDATE tires SET next_unit_price=4611686018427387904" + kLastTire), "tires",
         "の next_unit_price が大きすぎて合計を計算できません"},
        {"an odometer value too large for the distances",
         alteredBy("UPDATE meter_records SET odometer=9223372036854775807" + kLastReading), "meter_records",
         "の odometer が大きすぎて合計を計算できません"},
    };
    // Each case gets a fresh copy of the fleet, so one alteration never leaks into the next.
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.what);
        const std::string file = crafted(refused.alteration);
        SQLite::Database crafted(file, SQLite::OPEN_READONLY);
        // The expected row is the position of the crafted row. For "an id of 0" the new row sorts
        // first by id, so it is row 1, not the count.
        const std::int64_t row = refused.row != 0 ? refused.row : rowCount(crafted, refused.table);

        // The message names the table, row and problem in the form restoreRowRefusedMessage
        // builds, and refusal() has already checked that the live store is unchanged.
        EXPECT_EQ(refusal(file), restoreRowRefusedMessage(refused.table, row, refused.problem));
    }
}

// Refused as no backup of the program at all, as files with other tables or unreadable values are.
TEST_F(CraftedRestore, RefusesTablesOfAnotherShapeAndUnknownNames) {
    // Unlike the cases above, these name no row: the whole file is refused with the one general
    // rejection message.
    const struct {
        const char* what;
        Alteration alteration;
    } cases[] = {
        {"an extra column named like the joined tire number",
         alteredBy("ALTER TABLE installations ADD COLUMN tire_number TEXT; UPDATE installations SET "
                   "tire_number='X'")},
        {"an extra column named like the joined unit name",
         alteredBy("ALTER TABLE meter_records ADD COLUMN unit_name TEXT")},
        {"a generated column", alteredBy("ALTER TABLE vehicles ADD COLUMN label TEXT AS (unit_name || '!')")},
        {"a table of the program missing", alteredBy("DROP TABLE purchases")},
        {"a date that is no date",
         alteredBy("UPDATE meter_records SET record_date='2024/04/30' WHERE id=(SELECT "
                   "MAX(id) FROM meter_records)")},
        {"an unknown tire status",
         alteredBy("UPDATE tires SET status='lost' WHERE id=(SELECT MAX(id) FROM tires)")},
        {"a tire kind in another letter case",
         alteredBy("UPDATE tires SET kind='Summer' WHERE id=(SELECT MAX(id) FROM tires)")},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.what);
        // Each case must be refused, with the live store left unchanged and no safety backup
        // written.
        EXPECT_EQ(refusal(crafted(refused.alteration)), kRestoreRejectedMessage);
    }
}

// The file's own rules are left behind: its rows come back in the program's schema of today, and the
// program starts on them and writes what the file's rules would have refused.
TEST_F(CraftedRestore, TakesTheRowsIntoTheProgramsOwnSchema) {
    // Brings the current-version copy down to the version-2 shape: two tables and two tire columns
    // removed, and user_version set to 2.
    const std::string kVersion2 = "DROP TABLE tread_inspections; DROP TABLE replacement_records;"
                                  "ALTER TABLE tires DROP COLUMN initial_tread_depth;"
                                  "ALTER TABLE tires DROP COLUMN replacement_tread_depth;"
                                  "PRAGMA user_version=2;";
    const struct {
        const char* what;
        Alteration alteration;
        // The version whose own schema the restored file must match; only the version-2 case sets
        // it.
        int version = AppDatabase::kSchemaVersion;
    } cases[] = {
        {"checks that refuse the next vehicle and tire",
         [](SQLite::Database& file) {
             // Each table gets a CHECK that allows no id above its largest one, so the new vehicle
             // and tire saved afterwards would be refused if this definition survived.
             for (const char* table : {"vehicles", "tires"}) {
                 const std::string top = std::to_string(testing::largestId(file, table));
                 testing::redefineTable(file, table, {{kEnd, ",\n      CHECK(id <= " + top + ")" + kEnd}});
             }
         }},
        {"a check that refuses every reading of this month",
         redefined("meter_records", {{kEnd, ",\n      CHECK(record_date < '2024-05-01')" + kEnd}})},
        {"a default that writes a megabyte per vehicle",
         redefined("vehicles", {{"created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP",
                                 "created_at BLOB NOT NULL DEFAULT (randomblob(1000000))"}})},
        {"strict tables",
         [](SQLite::Database& file) {
             // STRICT follows the closing parenthesis of the table definition, so it is appended
             // after kEnd.
             for (const char* table : {"tires", "meter_records"}) {
                 testing::redefineTable(file, table, {{kEnd, kEnd + " STRICT"}});
             }
         }},
        {"a table without rowid",
         redefined("installations", {{"INTEGER PRIMARY KEY AUTOINCREMENT", "INTEGER PRIMARY KEY"},
                                     {kEnd, kEnd + " WITHOUT ROWID"}})},
        {"tire numbers declared as integers",
         redefined("tires",
                   {{"number TEXT NOT NULL UNIQUE COLLATE NOCASE", "number INTEGER NOT NULL UNIQUE"}},
                   "UPDATE tires SET number=id + 1000")},
        {"tables without the unique indexes, holding nothing they would refuse",
         alteredBy("DROP INDEX one_active_tire; DROP INDEX one_active_position")},
        {"forged planner statistics",
         alteredBy("ANALYZE; DELETE FROM sqlite_stat1;"
                   "INSERT INTO sqlite_stat1 VALUES('installations', 'installations_by_tire', '1 1000000'),"
                   "('meter_records', NULL, '1')")},
        {"a table of another tool", alteredBy("CREATE TABLE notes_of_another_tool(text)")},
        {"an id counter with no room for the next vehicle",
         alteredBy("UPDATE sqlite_sequence SET seq=9223372036854775807 WHERE name='vehicles'")},
        {"a version-2 file whose readings refuse this month",
         [&](SQLite::Database& file) {
             // The version-2 reduction runs first, so the CHECK is added to the version-2
             // meter_records table.
             file.exec(kVersion2);
             testing::redefineTable(file, "meter_records",
                                    {{kEnd, ",\n      CHECK(record_date < '2024-05-01')" + kEnd}});
         },
         2},
    };
    for (const auto& accepted : cases) {
        SCOPED_TRACE(accepted.what);
        // Each case restores into a fresh store, so one case's leftovers never meet the next.
        testing::TempDatabase live;
        const std::string file = crafted(accepted.alteration);

        restoreDatabase(live.db(), file, kCraftedRestoreNow);

        // The crafted definitions, indexes, statistics and foreign tables are gone: the live file
        // holds exactly what the program makes for a file of that version.
        EXPECT_EQ(schemaOf(live->db()), ownSchema(accepted.version));
        SQLite::Database source(file, SQLite::OPEN_READONLY);
        for (const char* table : kProgramTables) {
            // Rows are compared only for tables the source holds, as the version-2 source lacks
            // two of them.
            if (hasTable(source, table)) {
                EXPECT_EQ(rowCount(live->db(), table), rowCount(source, table)) << table;
            }
        }
        // Closed so expectProgramStartsAndWrites opens the file on a connection of its own, as the
        // program would at start.
        live->close();
        expectProgramStartsAndWrites(live.filePath());
    }
}

// A file of each older version comes back in the schema that version made, brought up to today's
// as the program brings its own files up.
TEST_F(CraftedRestore, TakesOlderVersionsThroughTheUsualUpgrade) {
    // Every version older than the current one, from 1 upward.
    for (int version = 1; version < AppDatabase::kSchemaVersion; ++version) {
        SCOPED_TRACE(version);
        testing::TempDatabase live;
        const std::string file = m_files.file("version" + std::to_string(version) + ".db");
        {
            SQLite::Database old = testing::createLegacyDatabase(file, version);
            // A bare number as unit name, and one tire carrying a brand, are the inputs that the
            // upgrade checks below look at.
            old.exec("INSERT INTO vehicles(unit_name, registration_number) VALUES('12', '');"
                     "INSERT INTO tires(number, brand, kind, replacement_distance, management_start_date) "
                     "VALUES('T-1', 'ヨコハマ', 'summer', 1, '2024-01-01')");
        }

        restoreDatabase(live.db(), file, kCraftedRestoreNow);

        // The restored file matches a file that version made and the program then upgraded.
        EXPECT_EQ(schemaOf(live->db()), ownSchema(version));
        // Version 3 added the suffix to bare numbers; version 2 took the brand options from the tires.
        EXPECT_EQ(live->vehicles().at(0).unitName, version < 3 ? "12号車" : "12");
        EXPECT_EQ(live->tireBrandOptions().size(), version < 2 ? 1u : 0u);
    }
}

} // namespace rolvane
