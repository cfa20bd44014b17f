#pragma once

#include "data/app_database.h"
#include "domain/date.h"
#include "domain/local_date_time.h"

#include <string>

namespace rolvane {

inline const char* const kRestoreRejectedMessage =
    "選択したファイルは対応する正常なバックアップではありません。";
inline const char* const kExcelNotWrittenMessage = "Excelファイルを作成できませんでした。";

// The file operations of the settings screen, carried out on the open store. Holds nothing but the
// store; make one whenever needed. The clock is read by the caller and passed in.
class FileServices {
public:
    explicit FileServices(AppDatabase& database) : m_database(database) {}

    // Writes a compacted copy of the whole database to <folder>/Rolvane_backup_<yyyy-MM-ddTHH-mm-ss>.db,
    // flushed to the disk, and returns that path. SQLite refuses an existing non-empty file of that name.
    std::string backup(const std::string& folder, const LocalDateTime& now);

    // Replaces the database's content by the backup file's and reopens the store at the same path
    // (older versions come back upgraded). A file that is not a sound backup of versions 1 to 4 with
    // the five main tables throws FormatError(kRestoreRejectedMessage); a file that is no database at
    // all throws SQLite's error; both change nothing. Before anything is replaced, the current data are
    // saved as a backup next to the database file. If the replacement or the reopening fails, those
    // data are put back, the store is open again, and the failure is rethrown.
    void restore(const std::string& file, const LocalDateTime& now);

    // Writes the register as <folder>/タイヤ管理_<yyyyMMdd>.xlsx, replacing an export of the same day
    // only once the new workbook is complete, and returns that path. Throws
    // StateError(kExcelNotWrittenMessage) when the workbook cannot be written.
    std::string exportExcel(const std::string& folder, const Date& today);

private:
    AppDatabase& m_database;
};

} // namespace rolvane
