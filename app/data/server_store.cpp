/*
 * Keeps one PostgreSQL connection for the shared register. open stores the address and password,
 * and reconnect builds a new connection, subscribes to the channel and brings the schema up to
 * date before it replaces the old one. announce sends on that same channel, and takeAnnouncements
 * gathers what arrives. backup copies the server into a new SQLite file under a snapshot. restore
 * and moveInFrom copy a checked file's rows in one write transaction and then move each id
 * sequence past the highest id.
 */
#include "data/server_store.h"

#include "data/app_database.h"
#include "data/backup_restore.h"
#include "data/register_copy.h"
#include "data/server_schema.h"
#include "domain/errors.h"

#include <filesystem>

namespace rolvane {

namespace {

// LISTEN in reconnect and pg_notify in announce must use this same name for desks to hear each
// other.
const char* const kChannel = "rolvane_register";

// The tables whose ids the server hands out itself: after rows came in with their ids, the next id
// follows the highest.
const char* const kTablesWithIds[] = {"vehicles",          "tires",
                                      "meter_records",     "installations",
                                      "purchases",         "tire_brand_options",
                                      "tread_inspections", "replacement_records"};

// setval with false makes the next id exactly the given value. A table whose highest id is 41
// continues at 42, and an empty table starts at 1.
void continueIdsAfterCopy(sql::Connection& connection) {
    for (const char* table : kTablesWithIds) {
        const std::string name(table);
        sql::execute(connection, "SELECT setval(pg_get_serial_sequence('" + name +
                                     "', 'id'), COALESCE(MAX(id), 0) + 1, false) FROM " + name);
    }
}

} // namespace

ServerStore::ServerStore() : SqlStore(sql::postgresDialect()) {}
ServerStore::~ServerStore() = default;

void ServerStore::open(const ServerAddress& address, const std::optional<std::string>& password) {
    // Closing first means a failed connect leaves the store closed rather than on the previous
    // server.
    close();
    m_address = address;
    m_password = password;
    reconnect();
}

// If connecting, LISTEN or prepareSchema throws, m_connection keeps the lost connection, and
// connectionLost stays true.
void ServerStore::reconnect() {
    // The lost connection stays until a new one is up, so that the store still counts as lost.
    auto connection = std::make_unique<sql::PgConnection>(m_address, m_password);
    connection->run(std::string("LISTEN ") + kChannel);
    prepareSchema(*connection);
    m_connection = std::move(connection);
}

void ServerStore::close() {
    m_connection.reset();
}

bool ServerStore::isOpen() const {
    return m_connection != nullptr;
}

bool ServerStore::connectionLost() const {
    // A closed store, with no connection, does not count as lost.
    return m_connection && !m_connection->isConnected();
}

sql::Connection& ServerStore::connection() {
    if (!m_connection) {
        throw StateError(kDatabaseClosedMessage);
    }
    return *m_connection;
}

// A version above kSchemaVersion is refused before any change. 0 means create and a lower version
// means upgrade. An equal version only commits the empty transaction.
void ServerStore::prepareSchema(sql::Connection& db) {
    // Every desk takes the writers' lock first: two desks starting at once on a new database create
    // the tables once.
    sql::Transaction transaction(db, sql::TransactionKind::write);
    const int version = server_schema::version(db);
    if (version > kSchemaVersion) {
        throw StateError(kNewerServerMessage);
    }
    if (version == 0) {
        server_schema::create(db);
    } else if (version < kSchemaVersion) {
        server_schema::upgrade(db, version);
    }
    transaction.commit();
}

std::string ServerStore::location() const {
    return "共有サーバー " + m_address.label();
}

int ServerStore::announcementSocket() const {
    return m_connection ? m_connection->socket() : -1;
}

std::vector<std::string> ServerStore::takeAnnouncements() {
    return m_connection ? m_connection->takeNotifications() : std::vector<std::string>{};
}

void ServerStore::announce(const std::string& announcement) {
    sql::execute(connection(), "SELECT pg_notify(?, ?)", {std::string(kChannel), announcement});
}

// The file's write transaction commits inside the server snapshot, so the file holds exactly one
// state of the register.
std::string ServerStore::backup(const std::string& folder, const LocalDateTime& now) {
    sql::Connection& db = connection();
    return writeBackup(folder, now, [&](AppDatabase& file) {
        // One state of the register, however the other desks write meanwhile.
        sql::Transaction snapshot(db, sql::TransactionKind::snapshot);
        sql::Transaction write(file.connection(), sql::TransactionKind::write);
        copyRegister(db, file.connection());
        write.commit();
        snapshot.commit();
    });
}

void ServerStore::restore(const std::string& file, const LocalDateTime& now) {
    // Called only to throw StateError when closed, before any folder or file is touched.
    connection();
    const std::filesystem::path localFolder =
        m_localFolder.empty() ? std::filesystem::path(AppDatabase::defaultPath()).parent_path()
                              : std::filesystem::path(m_localFolder);
    std::filesystem::create_directories(localFolder);
    CheckedBackup checked(file, (localFolder / "server").string() + kRestoreTrialSuffix);
    // The rows replaced are kept on this computer first.
    backup(localFolder.string(), now);
    sql::Connection& db = connection();
    sql::Transaction transaction(db, sql::TransactionKind::write);
    copyRegister(checked.store().connection(), db);
    // Setting the ids inside the same transaction means the rows and the new sequence positions
    // commit together.
    continueIdsAfterCopy(db);
    transaction.commit();
}

void ServerStore::moveInFrom(const std::string& file) {
    CheckedBackup checked(file, file + kRestoreTrialSuffix);
    sql::Connection& db = connection();
    sql::Transaction transaction(db, sql::TransactionKind::write);
    // The emptiness check happens inside the write transaction, and writers wait for each other,
    // so two desks moving in at once cannot both find the server empty.
    if (!isEmptyRegister(db)) {
        throw StateError(kServerNotEmptyMessage);
    }
    copyRegister(checked.store().connection(), db);
    continueIdsAfterCopy(db);
    transaction.commit();
}

} // namespace rolvane
