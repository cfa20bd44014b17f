#pragma once

#include "data/sql/sqlite_connection.h"
#include "data/sql_store.h"

#include <SQLiteCpp/Database.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rolvane {

// The register in a single SQLite file at schema version 4. SQLite's own failures pass through as
// SQLite::Exception.
class AppDatabase : public SqlStore {
public:
    static constexpr int kSchemaVersion = 4;
    // How long a connection waits for another program's write before it fails as busy.
    static constexpr int kBusyTimeoutMs = 5000;

    AppDatabase();
    ~AppDatabase() override;
    AppDatabase(const AppDatabase&) = delete;
    AppDatabase& operator=(const AppDatabase&) = delete;

    // The shared store of the program, created closed.
    static AppDatabase& instance();

    // The per-user application-support folder, registered by the program at start-up.
    static void setSupportFolderProvider(std::function<std::string()> provider);
    // <support folder>/Rolvane/rolvane.db
    static std::string defaultPath();

    // Opens (creating folder and file as needed) and brings the file to version 4 inside one
    // exclusive transaction. On failure the connection is closed and the file keeps its content.
    void open(const std::optional<std::string>& overridePath = std::nullopt);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    // The file's path, set by open and kept after close.
    const std::optional<std::string>& path() const { return m_path; }
    SQLite::Database& db();

    // First column of the first row, when it is an integer.
    static std::optional<std::int64_t> firstIntValue(SQLite::Statement& query);

    // A compacted copy written with VACUUM INTO (backup_restore.h).
    std::string backup(const std::string& folder, const LocalDateTime& now) override;
    // The checked file copied in with SQLite's online backup, the current data saved next to the file
    // first (backup_restore.h).
    void restore(const std::string& file, const LocalDateTime& now) override;
    // The file's path; empty before the store was ever opened.
    std::string location() const override;
    sql::Connection& connection() override;

private:
    std::unique_ptr<SQLite::Database> m_db;
    std::unique_ptr<sql::SqliteConnection> m_connection;
    std::optional<std::string> m_path;
};

} // namespace rolvane
