/*
 * Exercises restoreDatabase on a live store that holds one vehicle, with candidate files the
 * program writes and then alters with raw SQL. Unsound candidates, paths that are not regular
 * files and files that are no database are refused, and the live data stay open, unchanged and not
 * saved aside. Sound candidates replace the live data only after the old data are saved once
 * beside the live file, under a name built from the fixed clock. Further cases cover a candidate
 * locked by another writer, a WAL candidate, a folder name full of URI characters, older schema
 * versions, restoring the live file itself, failures injected at each step after the checks, and a
 * closed store.
 */
#include "data/backup_restore.h"

#include "data/fault_injection.h"

#include "domain/errors.h"
#include "presentation/error_text.h"
#include "support/database_dump.h"
#include "support/temp_database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace rolvane {

namespace {

// Fixed clock, so the safety backup gets a name the tests can predict.
const LocalDateTime kRestoreNow{Date(2024, 5, 15), 13, 45, 30};

// Unit names in the order database.vehicles() returns them; used to tell the live, restored and
// saved data apart.
std::vector<std::string> unitNames(AppDatabase& database) {
    std::vector<std::string> names;
    for (const Vehicle& vehicle : database.vehicles()) {
        names.push_back(vehicle.unitName);
    }
    return names;
}

// Only files with the safety-backup prefix are collected, so the live database file in the same
// folder is not counted.
std::vector<std::filesystem::path> backupsIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> backups;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("Rolvane_backup_")) {
            backups.push_back(entry.path());
        }
    }
    return backups;
}

// A live store holding 1号車, and a candidate file made by the program holding 99号車, changed by
// `alteration` (plain SQL on a connection without foreign keys).
class Restore : public ::testing::Test {
protected:
    void SetUp() override { m_live->saveVehicle({std::nullopt, "1号車", "", "", true}); }

    // Each call makes a new numbered file, since candidates in one test share the folder.
    std::string candidate(const std::string& alteration = "") {
        const std::string path = m_files.file("candidate" + std::to_string(++m_candidates) + ".db");
        {
            // The block closes `other` before the raw SQL opens the file again.
            AppDatabase other;
            other.open(path);
            other.saveVehicle({std::nullopt, "99号車", "", "", true});
        }
        if (!alteration.empty()) {
            // A temporary connection, closed at the end of the statement, so the candidate is
            // complete before it is returned.
            SQLite::Database(path, SQLite::OPEN_READWRITE).exec(alteration);
        }
        return path;
    }

    void expectLiveUnchangedAndOpen() {
        ASSERT_TRUE(m_live->isOpen());
        EXPECT_EQ(unitNames(m_live.db()), std::vector<std::string>{"1号車"});
    }

    // Refused with the rejection message; the live data stay open, unchanged and not saved aside.
    static void expectRejected(testing::TempDatabase& live, const std::string& file) {
        // Any return from restoreDatabase, or any exception other than FormatError, fails the
        // case.
        try {
            restoreDatabase(live.db(), file, kRestoreNow);
            ADD_FAILURE() << "restored";
        } catch (const FormatError& error) {
            EXPECT_STREQ(error.what(), kRestoreRejectedMessage);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        ASSERT_TRUE(live->isOpen());
        EXPECT_EQ(unitNames(live.db()), std::vector<std::string>{"1号車"});
        // A refusal comes before the old data are saved, so no safety backup may exist.
        EXPECT_TRUE(backupsIn(live.dir().path()).empty());
    }

    void expectOldDataSavedOnce() {
        const auto backups = backupsIn(m_live.dir().path());
        ASSERT_EQ(backups.size(), 1u);
        // Exactly one safety backup, named from the fixed clock with hyphens in place of the
        // colons.
        EXPECT_EQ(backups[0].filename(), "Rolvane_backup_2024-05-15T13-45-30.db");
        AppDatabase saved;
        saved.open(backups[0].string());
        EXPECT_EQ(unitNames(saved), std::vector<std::string>{"1号車"});
    }

    testing::TempDatabase m_live;
    testing::TempDir m_files;
    int m_candidates = 0;
};

} // namespace

TEST_F(Restore, RejectsFilesThatAreNoSoundBackupAndChangesNothing) {
    // One tire, so that tire_id 1 in the installation strings below points at a row.
    const std::string kTire = "INSERT INTO tires(number, kind, replacement_distance, management_start_date) "
                              "VALUES('T1', 'summer', 1, '2024-01-01');";
    // Left open: each case adds start_date, start_odometer, end_date and the closing parenthesis.
    const std::string kInstallation = "INSERT INTO installations(tire_id, vehicle_id, position, start_date, "
                                      "start_odometer, end_date) VALUES(1, 1, 'frontLeft', ";
    const struct {
        const char* what;
        std::string alteration;
    } cases[] = {
        {"a failing quick check",
         "CREATE TABLE damaged(x); INSERT INTO damaged VALUES(NULL);"
         "PRAGMA writable_schema=ON;"
         "UPDATE sqlite_master SET sql='CREATE TABLE damaged(x NOT NULL)' WHERE name='damaged'"},
        {"a newer schema", "PRAGMA user_version=5"},
        {"no schema version", "PRAGMA user_version=0"},
        {"no vehicles", "DROP TABLE vehicles"},
        {"no tires", "DROP TABLE tires"},
        {"no meter_records", "DROP TABLE meter_records"},
        {"no installations", "DROP TABLE installations"},
        {"no settings", "DROP TABLE settings"},
        {"the right names but other columns",
         "DROP TABLE vehicles; CREATE TABLE vehicles(id INTEGER PRIMARY KEY, name TEXT)"},
        {"values the program cannot read",
         "INSERT INTO tires(number, kind, replacement_distance, management_start_date) "
         "VALUES('X', 'spring', 1, '2024-01-01')"},
        {"an unknown wheel position",
         "INSERT INTO tires(number, kind, replacement_distance, management_start_date) "
         "VALUES('X', 'summer', 1, '2024-01-01');"
         "INSERT INTO installations(tire_id, vehicle_id, position, start_date, start_odometer) "
         "VALUES(1, 1, 'frontleft', '2024-01-01', 0)"},
        {"a trigger on a table", "CREATE TRIGGER wipe AFTER INSERT ON tires BEGIN DELETE FROM vehicles; END"},
        {"a view", "CREATE VIEW everything AS SELECT * FROM vehicles"},
        {"an index of its own", "CREATE INDEX overflow ON vehicles(abs(-9223372036854775807 - (id - 1)))"},
        {"an index of the program's name but another definition",
         "DROP INDEX installations_by_tire; CREATE INDEX installations_by_tire ON installations(tire_id + "
         "1)"},
        {"an open installation of a missing tire",
         "INSERT INTO installations(tire_id, vehicle_id, position, start_date, start_odometer) "
         "VALUES(7, 1, 'frontLeft', '2024-01-01', 0)"},
        {"an empty start date", kTire + kInstallation + "'', 0, NULL)"},
        {"an end date that does not parse", kTire + kInstallation + "'2024-01-01', 0, 'abc')"},
        {"a reading date that does not parse",
         "INSERT INTO meter_records(vehicle_id, record_date, odometer) VALUES(1, 'abc', 0)"},
        {"an inspection date that does not parse",
         kTire + "INSERT INTO tread_inspections(tire_id, inspection_date, tread_depth) VALUES(1, '', 5)"},
        {"a replacement date that does not parse",
         kTire + "INSERT INTO replacement_records(tire_id, replacement_date, reason) VALUES(1, 'abc', 'x')"},
        {"a text longer than a field keeps", "UPDATE vehicles SET notes=hex(zeroblob(16384))"},
        {"a removal reason longer than a field keeps",
         kTire + kInstallation +
             "'2024-01-01', 0, '2024-02-01'); UPDATE installations SET removal_reason="
             "hex(zeroblob(16384))"},
        {"an averaging period the settings do not offer",
         "UPDATE settings SET value='1000000000' WHERE key='average_months'"},
        {"the largest averaging period", "UPDATE settings SET value='2147483647' WHERE key='average_months'"},
        {"an averaging period that is no number", "UPDATE settings SET value='x' WHERE key='average_months'"},
        {"a fiscal start month beyond December",
         "UPDATE settings SET value='13' WHERE key='fiscal_start_month'"},
        {"an order lead time the settings do not offer",
         "INSERT INTO settings (key, value) VALUES ('order_lead_months', '7')"},
        {"a version 3 file with the version-4 columns", "PRAGMA user_version=3"},
    };
    // A fresh live store for each case, so a case that wrongly changed the data cannot hide in the
    // next.
    for (const auto& rejected : cases) {
        SCOPED_TRACE(rejected.what);
        testing::TempDatabase live;
        live->saveVehicle({std::nullopt, "1号車", "", "", true});
        expectRejected(live, candidate(rejected.alteration));
    }
}

TEST_F(Restore, RefusesAPathThatIsNoRegularFileWithoutOpeningIt) {
    const std::string pipe = m_files.file("pipe.db");
    // Mode 0600 lets the owner read and write the pipe; opening a FIFO for reading blocks until a
    // writer appears, so the path must be refused before it is opened.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = m_files.file("folder.db");
    std::filesystem::create_directory(folder);
    for (const std::string& path : {pipe, folder}) {
        SCOPED_TRACE(path);
        expectRejected(m_live, path);
    }
}

TEST_F(Restore, WaitsForAProgramWritingTheChosenFile) {
    const std::string file = candidate();
    SQLite::Database writer(file, SQLite::OPEN_READWRITE);
    // The exclusive transaction locks the candidate until the other thread commits.
    writer.exec("BEGIN EXCLUSIVE");
    // Commits after 300 ms, so the restore must keep retrying the lock for at least that long
    // instead of failing at once.
    std::thread finish([&writer] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writer.exec("COMMIT");
    });

    EXPECT_NO_THROW(restoreDatabase(m_live.db(), file, kRestoreNow));
    // Joined before the checks, so the writer is done and its connection is free.
    finish.join();

    EXPECT_EQ(unitNames(m_live.db()), std::vector<std::string>{"99号車"});
}

TEST_F(Restore, KeepsTheLiveFilesJournalModeWhenTheBackupUsedWal) {
    restoreDatabase(m_live.db(), candidate("PRAGMA journal_mode=WAL"), kRestoreNow);

    // The live file stays in delete mode even though the data came from a WAL file.
    EXPECT_EQ(m_live->db().execAndGet("PRAGMA journal_mode").getString(), "delete");
    EXPECT_EQ(unitNames(m_live.db()), std::vector<std::string>{"99号車"});
    // The next restore writes into the live file as before.
    const std::string next = candidate("UPDATE vehicles SET unit_name='98号車'");
    // Removes the first safety backup, since a second restore at the same fixed clock would get
    // the same name.
    std::filesystem::remove(backupsIn(m_live.dir().path()).front());
    restoreDatabase(m_live.db(), next, kRestoreNow);
    EXPECT_EQ(unitNames(m_live.db()), std::vector<std::string>{"98号車"});
}

// The file is opened through a URI: characters that mean something in one stay part of the name, and
// the file is only read.
TEST_F(Restore, TakesAFileFromAFolderNamedWithUriCharactersAndLeavesItAsItWas) {
    // Space, question mark, hash, a percent escape and quotes, each of which a URI parser could
    // read as part of the query, fragment or an escape instead of the name.
    const std::filesystem::path folder = m_files.path() / "バックアップ ?mode=rw#1 %41 'x'";
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / "rolvane.db";
    std::filesystem::copy_file(candidate(), file);
    // The dump and the write time together show the file was only read: neither its rows nor its
    // modification time may change.
    const std::string before = testing::dumpDatabaseFile(file.string());
    const auto modified = std::filesystem::last_write_time(file);

    restoreDatabase(m_live.db(), file.string(), kRestoreNow);

    EXPECT_EQ(unitNames(m_live.db()), std::vector<std::string>{"99号車"});
    EXPECT_EQ(testing::dumpDatabaseFile(file.string()), before);
    EXPECT_EQ(std::filesystem::last_write_time(file), modified);
}

TEST_F(Restore, PassesOnTheDatabaseErrorForAFileThatIsNoDatabase) {
    const std::string file = m_files.file("notes.db");
    // Plain text with a .db name, which SQLite cannot open as a database.
    std::ofstream(file) << "This is not a database, only text with the .db extension.\n";

    // SQLite's own exception passes through unchanged instead of being turned into the rejection
    // message.
    EXPECT_THROW(restoreDatabase(m_live.db(), file, kRestoreNow), SQLite::Exception);
    expectLiveUnchangedAndOpen();
    EXPECT_TRUE(backupsIn(m_live.dir().path()).empty());
}

// Sound files that differ from the plain candidate only in page size, text length or settings.
TEST_F(Restore, ReplacesTheDataAfterSavingTheOldOnes) {
    const struct {
        const char* what;
        const char* alteration;
    } cases[] = {
        {"an intact backup", ""},
        {"another page size", "PRAGMA page_size=1024; VACUUM"},
        {"the longest text a field keeps", "UPDATE vehicles SET notes=hex(zeroblob(16383)) || 'あ'"},
        {"offered settings", "UPDATE settings SET value='12' WHERE key='average_months';"
                             "UPDATE settings SET value='1' WHERE key='fiscal_start_month';"
                             "INSERT INTO settings (key, value) VALUES ('order_lead_months', '0')"},
        {"no settings rows", "DELETE FROM settings"},
    };
    for (const auto& accepted : cases) {
        SCOPED_TRACE(accepted.what);
        testing::TempDatabase live;
        live->saveVehicle({std::nullopt, "1号車", "", "", true});
        const std::string file = candidate(accepted.alteration);

        restoreDatabase(live.db(), file, kRestoreNow);

        ASSERT_TRUE(live->isOpen());
        // The store reopens at the same path, so the restored data live in the live file itself.
        EXPECT_EQ(live->path(), live.filePath());
        EXPECT_EQ(unitNames(live.db()), std::vector<std::string>{"99号車"});
        // The dump matches the candidate whole, not only the vehicle names.
        EXPECT_EQ(testing::dumpDatabase(live->db()), testing::dumpDatabaseFile(file));
        ASSERT_EQ(backupsIn(live.dir().path()).size(), 1u);
    }
}

TEST_F(Restore, SavesTheOldDataNextToTheDatabaseFile) {
    restoreDatabase(m_live.db(), candidate(), kRestoreNow);
    expectOldDataSavedOnce();
}

TEST_F(Restore, BringsAnOlderBackupToTheCurrentVersion) {
    // Turns the candidate into a version-2 file with a bare-number unit name.
    const std::string file = candidate("UPDATE vehicles SET unit_name='12';"
                                       "DROP TABLE tread_inspections; DROP TABLE replacement_records;"
                                       "ALTER TABLE tires DROP COLUMN initial_tread_depth;"
                                       "ALTER TABLE tires DROP COLUMN replacement_tread_depth;"
                                       "PRAGMA user_version=2");

    restoreDatabase(m_live.db(), file, kRestoreNow);

    // The upgrade added the suffix to the bare number, so the restore ran the usual upgrade and
    // did not copy the rows as they were.
    EXPECT_EQ(unitNames(m_live.db()), std::vector<std::string>{"12号車"});
    EXPECT_EQ(m_live->db().execAndGet("PRAGMA user_version").getInt(), AppDatabase::kSchemaVersion);
    EXPECT_NO_THROW(m_live->treadInspections());
    EXPECT_NO_THROW(m_live->tires());
}

TEST_F(Restore, RestoringTheDatabaseFileItselfKeepsItsData) {
    // Restoring the live file from its own path: the old data are saved first, then come back
    // unchanged.
    restoreDatabase(m_live.db(), m_live.filePath(), kRestoreNow);
    expectLiveUnchangedAndOpen();
    expectOldDataSavedOnce();
}

// Each step after the checks fails in turn, alone or with putting the old data back: the store is open
// and sound afterwards, the program goes on working, and the message says what became of the data.
TEST_F(Restore, AFailingStepLeavesTheStoreOpenAndSaysWhatItHolds) {
    // Message when the old data are still in place: the fixed text, a newline, then the cause.
    const std::string kept = std::string(kRestoreFailedDataKeptMessage) + "\ninjected failure";
    const struct {
        std::vector<std::string> failingSteps;
        const char* unitName;
        std::string message;
    } cases[] = {
        {{"safety-backup"}, "1号車", "injected failure"},
        {{"replace"}, "1号車", kept},
        {{"reopen"}, "1号車", kept},
        // A full disk: the replacement is rolled back whole, so nothing needs putting back.
        {{"replace", "put-back"}, "1号車", kept},
        // The file already holds the restored data and the old ones cannot be put back.
        {{"reopen", "put-back"}, "99号車", "injected failure"},
    };
    for (const auto& c : cases) {
        // The last failing step names the case.
        SCOPED_TRACE(c.failingSteps.back());
        testing::TempDatabase live;
        live->saveVehicle({std::nullopt, "1号車", "", "", true});
        const std::string file = candidate();
        // The hook throws at each step the case lists, and at no other.
        fault_injection::hook() = [&](std::string_view step) {
            if (std::find(c.failingSteps.begin(), c.failingSteps.end(), step) != c.failingSteps.end()) {
                throw std::runtime_error("injected failure");
            }
        };

        std::string message;
        try {
            restoreDatabase(live.db(), file, kRestoreNow);
        } catch (...) {
            // errorText turns the exception into the message a user would see.
            message = errorText(std::current_exception());
        }
        // Reset before any ASSERT can return, so no later case or test runs with the hook still
        // set.
        fault_injection::hook() = nullptr;

        EXPECT_EQ(message, c.message);
        ASSERT_TRUE(live->isOpen());
        EXPECT_EQ(unitNames(live.db()), std::vector<std::string>{c.unitName});
        // The file must pass SQLite's quick check whatever step failed.
        EXPECT_EQ(live->db().execAndGet("PRAGMA quick_check").getString(), "ok");
        // A new save must still succeed, so the store is writable and not only open.
        EXPECT_NO_THROW(live->saveVehicle({std::nullopt, "2号車", "", "", true}));
    }
}

TEST_F(Restore, OfAClosedStoreFailsWithoutWriting) {
    const std::string file = candidate();
    m_live->close();

    // A closed store is refused with StateError before anything is saved aside.
    EXPECT_THROW(restoreDatabase(m_live.db(), file, kRestoreNow), StateError);
    EXPECT_TRUE(backupsIn(m_live.dir().path()).empty());
    // Reopened at its own path to check that the closed store's data were not touched.
    m_live->open(m_live.filePath());
    expectLiveUnchangedAndOpen();
}

} // namespace rolvane
