#pragma once

// Backup of the whole database into a chosen folder, and restore from such a backup. The clock is
// read by the caller and passed in.

#include "data/app_database.h"
#include "domain/local_date_time.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace rolvane {

inline const char* const kRestoreRejectedMessage =
    "選択したファイルは対応する正常なバックアップではありません。";
inline const char* const kRestoreFailedDataKeptMessage =
    "復元できませんでした。現在のデータはそのまま残っています。";

// The restore's trial copy lies next to the database file under its name with this suffix.
inline const char* const kRestoreTrialSuffix = ".restore_check";

// A row of the chosen file that the program's own tables or values refuse, by its table and its place
// in id order (from 1); `problem` goes on from the row, particle first:
// "復元できません：tires の 12 行目がほかの行と重複しています。"
std::string restoreRowRefusedMessage(std::string_view table, std::int64_t row, std::string_view problem);

// Writes a compacted copy of the whole database to <folder>/Rolvane_backup_<yyyy-MM-ddTHH-mm-ss>.db,
// flushed to the disk, and returns that path. The copy is written under a temporary name and renamed
// when complete. An existing file of that name is refused with SQLite's error and kept.
std::string backupDatabase(AppDatabase& database, const std::string& folder, const LocalDateTime& now);

// Writes a new backup file into `folder`, named and published as backupDatabase does, holding what
// `fill` writes into its store (new, empty, the program's schema at the current version).
std::string writeBackup(const std::string& folder, const LocalDateTime& now,
                        const std::function<void(AppDatabase&)>& fill);

// A database file that is removed, with its journals, when this goes (and before it is made).
class TemporaryDatabaseFile {
public:
    explicit TemporaryDatabaseFile(std::filesystem::path path);
    ~TemporaryDatabaseFile();
    TemporaryDatabaseFile(const TemporaryDatabaseFile&) = delete;
    TemporaryDatabaseFile& operator=(const TemporaryDatabaseFile&) = delete;
    std::string path() const { return m_path.string(); }

private:
    void removeAll();
    std::filesystem::path m_path;
};

// A backup file checked as a restore checks it, its rows copied into the program's own schema at the
// current version in a trial file at `trialPath`, removed with this. Throws as restoreDatabase does
// before it replaces anything.
class CheckedBackup {
public:
    CheckedBackup(const std::string& file, const std::string& trialPath);
    ~CheckedBackup();
    CheckedBackup(const CheckedBackup&) = delete;
    CheckedBackup& operator=(const CheckedBackup&) = delete;
    // The checked copy, open.
    AppDatabase& store() { return m_store; }

private:
    TemporaryDatabaseFile m_file;
    AppDatabase m_store;
};

// Removes what a backup or a restore cut short (killed, power lost) left in the database file's folder:
// partial backups and the restore's trial copy, with their journals. For start-up, before either runs.
void removeInterruptedFiles(const std::string& databasePath);

// Replaces the database's content by the backup file's rows, copied into the program's own schema
// (older versions come back upgraded), and reopens the store at the same path. A file that is not a
// sound backup of versions 1 to 4 with the program's tables and columns throws
// FormatError(kRestoreRejectedMessage); a row that breaks the program's constraints or holds a value
// the program does not write throws FormatError(restoreRowRefusedMessage(...)); a file that is no
// database at all throws SQLite's error; none of them changes anything. Before anything is replaced,
// the current data are saved as a backup next to the database file. If the replacement or the
// reopening fails, those data are put back, the store is open again, and a
// StateError(kRestoreFailedDataKeptMessage) is thrown with the failure nested in it. Should even
// putting them back fail, the store is reopened on whatever the file holds and the failure itself is
// thrown.
void restoreDatabase(AppDatabase& database, const std::string& file, const LocalDateTime& now);

} // namespace rolvane
