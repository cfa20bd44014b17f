#pragma once

#include "data/sql/pg_connection.h"
#include "data/sql_store.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

// The register on a PostgreSQL server, shared by several desks. The same tables, checks, refusals
// and orders as the SQLite file; writers wait for each other as on the file. After each committed
// write the program announces what it changed, and every other program connected to the register
// hears it (LISTEN/NOTIFY) and reads just that again.
class ServerStore : public SqlStore {
public:
    static constexpr int kSchemaVersion = 4;

    ServerStore();
    ~ServerStore() override;

    // Connects, listens for the other desks' changes and brings the server's tables to the current
    // version inside one transaction. Throws sql::ServerError naming the cause.
    void open(const ServerAddress& address, const std::optional<std::string>& password);
    void close();
    bool isOpen() const;
    bool connectionLost() const override;
    // Connects again with the address and password of the last open.
    void reconnect() override;
    const ServerAddress& address() const { return m_address; }

    // The register written into a new backup file, the same SQLite file a backup of the file store is.
    std::string backup(const std::string& folder, const LocalDateTime& now) override;
    // The backup file checked as the file store checks a restore, then every row replaced in one
    // transaction; the current rows are saved as a backup into the local folder first.
    void restore(const std::string& file, const LocalDateTime& now) override;
    // Where a restore keeps its trial copy and the backup of the rows it replaces: the user's own data
    // folder unless set.
    void setLocalFolder(const std::string& folder) { m_localFolder = folder; }
    // "共有サーバー rolvane@db.example"
    std::string location() const override;

    // Moving a register onto the server: the file checked as a restore checks it, then copied in one
    // transaction. A server that already holds a register is refused (kServerNotEmptyMessage).
    void moveInFrom(const std::string& file);

    int announcementSocket() const override;
    std::vector<std::string> takeAnnouncements() override;
    void announce(const std::string& announcement) override;

    sql::Connection& connection() override;

private:
    static void prepareSchema(sql::Connection& connection);

    std::unique_ptr<sql::PgConnection> m_connection;
    ServerAddress m_address;
    std::string m_localFolder;
    std::optional<std::string> m_password;
};

inline const char* const kNewerServerMessage =
    "サーバーのデータベースはこのプログラムより新しい版で作られています。プログラムを更新してください。";
inline const char* const kServerNotEmptyMessage =
    "サーバーのデータベースにはすでにデータがあります。空のデータベースを指定してください。";

} // namespace rolvane
