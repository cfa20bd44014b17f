#include "data/backup_restore.h"

#include "data/durable_files.h"
#include "data/fault_injection.h"
#include "data/restore_check.h"
#include "data/restore_copy.h"
#include "domain/errors.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>

namespace rolvane {

namespace {

const char* const kBackupPrefix = "Rolvane_backup_";
const char* const kPartialBackupSuffix = ".partial";

std::string backupFileName(const LocalDateTime& now) {
    char name[64];
    std::snprintf(name, sizeof name, "Rolvane_backup_%04d-%02d-%02dT%02d-%02d-%02d.db", now.date.year(),
                  now.date.month(), now.date.day(), now.hour, now.minute, now.second);
    return name;
}

// A file SQLite wrote, with the journal it may leave when cut short.
void removeWithJournal(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::remove(file.string() + "-journal", ignored);
}

// Copies the whole content of one database into another with SQLite's online backup: the target is
// replaced inside one write transaction, so it holds either all of the old or all of the new pages.
void copyDatabase(SQLite::Database& source, SQLite::Database& target) {
    sqlite3* targetHandle = target.getHandle();
    sqlite3_backup* copy = sqlite3_backup_init(targetHandle, "main", source.getHandle(), "main");
    if (copy == nullptr) {
        throw SQLite::Exception(targetHandle, sqlite3_errcode(targetHandle));
    }
    const int step = sqlite3_backup_step(copy, -1);
    const int finish = sqlite3_backup_finish(copy);
    if (finish != SQLITE_OK) {
        throw SQLite::Exception(targetHandle, finish);
    }
    if (step != SQLITE_DONE) {
        throw SQLite::Exception(sqlite3_errstr(step), step);
    }
}

// The chosen file's schema version, once the file passed SQLite's own check, holds the main tables
// and no code of its own, and its references hold.
int requireBackupShape(SQLite::Database& copy) {
    const std::string check = copy.execAndGet("PRAGMA candidate.quick_check").getString();
    const int version = copy.execAndGet("PRAGMA candidate.user_version").getInt();
    SQLite::Statement tables(copy, "SELECT name FROM candidate.sqlite_master WHERE type='table' AND name IN "
                                   "('vehicles','tires','meter_records','installations','settings')");
    int tableCount = 0;
    while (tables.executeStep()) {
        ++tableCount;
    }
    // Version 0 is a file no schema was ever applied to: there is no version of the program's schema
    // to copy it into.
    const bool supportedVersion = version >= 1 && version <= AppDatabase::kSchemaVersion;
    if (check != "ok" || !supportedVersion || tableCount != 5 ||
        !restore_check::hasOnlyOwnSchemaObjects(copy) || !restore_check::foreignKeysHold(copy)) {
        throw FormatError(kRestoreRejectedMessage);
    }
    return version;
}

// Checks the chosen file, attached read-only to the trial file's connection, and copies its rows into
// the program's own schema in `trial`, all in one transaction: the file is read under one lock, so
// exactly what was checked is copied.
void copyChecked(const std::string& file, const std::string& trial) {
    // Opening a named pipe or a device would wait for a writer that never comes.
    if (!std::filesystem::is_regular_file(file)) {
        throw FormatError(kRestoreRejectedMessage);
    }
    SQLite::Database copy = restore_copy::openWithCandidate(trial, std::filesystem::absolute(file));
    SQLite::Transaction transaction(copy);
    restore_copy::copyIntoOwnSchema(copy, requireBackupShape(copy));
    transaction.commit();
}

// Opens the copy as the program would (upgrading older versions) and reads everything the program
// reads. A file with the right table names but columns or values the program cannot use is refused
// here, before the live data are touched, instead of leaving a store that no longer loads.
void requireLoadable(AppDatabase& trial, const std::string& path) {
    try {
        trial.open(path);
        restore_check::readAsTheProgramDoes(trial);
    } catch (const std::exception&) {
        throw FormatError(kRestoreRejectedMessage);
    }
}

// Puts the data saved before a restore back into the database file and reopens the store.
void putBack(AppDatabase& database, const std::string& databasePath, const std::string& savedPath) {
    fault_injection::reach("put-back");
    database.close();
    {
        SQLite::Database saved(savedPath, SQLite::OPEN_READONLY);
        SQLite::Database target(databasePath, SQLite::OPEN_READWRITE);
        copyDatabase(saved, target);
    }
    database.open(databasePath);
}

// Writes a backup through `write` under a temporary name and renames it when complete: a backup cut
// short (killed, a full disk) never lies under a backup's name. An existing file of that name is
// refused with SQLite's error and kept.
std::string publishBackup(const std::string& folder, const LocalDateTime& now,
                          const std::function<void(const std::filesystem::path&)>& write) {
    const std::filesystem::path path = std::filesystem::path(folder) / backupFileName(now);
    std::filesystem::path temporary = path;
    temporary += kPartialBackupSuffix;
    fault_injection::reach("backup");
    if (std::filesystem::exists(path)) {
        // What SQLite answers for VACUUM INTO a file that exists; the rename would not replace it
        // either.
        throw SQLite::Exception("output file already exists", SQLITE_ERROR);
    }
    try {
        removeWithJournal(temporary);
        write(temporary);
        durable::publishNew(temporary, path);
    } catch (...) {
        removeWithJournal(temporary);
        throw;
    }
    return path.string();
}

} // namespace

TemporaryDatabaseFile::TemporaryDatabaseFile(std::filesystem::path path) : m_path(std::move(path)) {
    removeAll();
}

TemporaryDatabaseFile::~TemporaryDatabaseFile() {
    removeAll();
}

void TemporaryDatabaseFile::removeAll() {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::remove(m_path.string() + suffix, ignored);
    }
}

CheckedBackup::CheckedBackup(const std::string& file, const std::string& trialPath) : m_file(trialPath) {
    copyChecked(file, m_file.path());
    requireLoadable(m_store, m_file.path());
}

CheckedBackup::~CheckedBackup() {
    // Closed before its file goes.
    m_store.close();
}

std::string restoreRowRefusedMessage(std::string_view table, std::int64_t row, std::string_view problem) {
    return "復元できません：" + std::string(table) + " の " + std::to_string(row) + " 行目" +
           std::string(problem) + "。";
}

std::string backupDatabase(AppDatabase& database, const std::string& folder, const LocalDateTime& now) {
    SQLite::Statement vacuum(database.db(), "VACUUM INTO ?");
    return publishBackup(folder, now, [&](const std::filesystem::path& temporary) {
        // An absolute name is never taken for a "file:" URI.
        vacuum.bind(1, std::filesystem::absolute(temporary).string());
        vacuum.exec();
    });
}

std::string writeBackup(const std::string& folder, const LocalDateTime& now,
                        const std::function<void(AppDatabase&)>& fill) {
    return publishBackup(folder, now, [&](const std::filesystem::path& temporary) {
        AppDatabase file;
        file.open(temporary.string());
        fill(file);
        file.close();
    });
}

void removeInterruptedFiles(const std::string& databasePath) {
    const std::filesystem::path database(databasePath);
    const std::string trial = database.filename().string() + kRestoreTrialSuffix;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(database.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        const bool trialCopy = name.starts_with(trial);
        const bool partialBackup =
            name.starts_with(kBackupPrefix) && name.find(kPartialBackupSuffix) != std::string::npos;
        if (trialCopy || partialBackup) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

void restoreDatabase(AppDatabase& database, const std::string& file, const LocalDateTime& now) {
    // Nothing is read or written for a closed store.
    database.db();
    const std::string databasePath = database.path().value_or("");
    CheckedBackup checked(file, databasePath + kRestoreTrialSuffix);

    fault_injection::reach("safety-backup");
    const std::string savedPath =
        backupDatabase(database, std::filesystem::path(databasePath).parent_path().string(), now);
    bool replaced = false;
    try {
        fault_injection::reach("replace");
        copyDatabase(checked.store().db(), database.db());
        replaced = true;
        database.close();
        fault_injection::reach("reopen");
        database.open(databasePath);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        try {
            // A replacement that failed was rolled back whole: the file still holds the old data.
            if (replaced) {
                putBack(database, databasePath, savedPath);
            }
        } catch (...) {
            // The store goes on with whatever the file holds; the saved file still holds the old data.
            try {
                database.open(databasePath);
            } catch (...) {
            }
            std::rethrow_exception(failure);
        }
        std::throw_with_nested(StateError(kRestoreFailedDataKeptMessage));
    }
}

std::string AppDatabase::backup(const std::string& folder, const LocalDateTime& now) {
    return backupDatabase(*this, folder, now);
}

void AppDatabase::restore(const std::string& file, const LocalDateTime& now) {
    restoreDatabase(*this, file, now);
}

} // namespace rolvane
