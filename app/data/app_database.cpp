#include "data/app_database.h"

#include "data/schema.h"
#include "domain/errors.h"

#include <SQLiteCpp/Transaction.h>

#include <filesystem>
#include <iostream>

namespace rolvane {

namespace {

std::function<std::string()>& supportFolderProvider() {
    static std::function<std::string()> provider;
    return provider;
}

int userVersion(SQLite::Database& db) {
    return db.execAndGet("PRAGMA user_version").getInt();
}

// Brings the file to the current version inside one exclusive transaction; a file already at the
// current version is not touched.
void prepareSchema(SQLite::Database& db) {
    if (userVersion(db) == AppDatabase::kSchemaVersion) {
        return;
    }
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::EXCLUSIVE);
    // Read again under the lock: another program starting at the same time may have brought the file
    // up while this one waited for it.
    const int version = userVersion(db);
    if (version == AppDatabase::kSchemaVersion) {
        return;
    }
    if (version == 0) {
        schema::create(db);
    } else if (version < AppDatabase::kSchemaVersion) {
        schema::upgrade(db, version);
    }
    db.exec("PRAGMA user_version = " + std::to_string(AppDatabase::kSchemaVersion));
    transaction.commit();
}

} // namespace

AppDatabase::AppDatabase() : SqlStore(sql::sqliteDialect()) {}
AppDatabase::~AppDatabase() = default;

AppDatabase& AppDatabase::instance() {
    static AppDatabase shared;
    return shared;
}

void AppDatabase::setSupportFolderProvider(std::function<std::string()> provider) {
    supportFolderProvider() = std::move(provider);
}

std::string AppDatabase::defaultPath() {
    const auto& provider = supportFolderProvider();
    const std::filesystem::path folder = provider ? provider() : std::filesystem::current_path().string();
    return (folder / "Rolvane" / "rolvane.db").string();
}

void AppDatabase::open(const std::optional<std::string>& overridePath) {
    // Relative names and names starting with "file:" would be taken differently by SQLite.
    const std::filesystem::path path = std::filesystem::absolute(overridePath.value_or(defaultPath()));
    try {
        std::filesystem::create_directories(path.parent_path());
    } catch (const std::exception& error) {
        std::cerr << "rolvane: cannot create the database folder: " << error.what() << '\n';
        throw;
    }
    close();
    m_path = path.string();
    try {
        // The store is used from one thread only: no per-call locking of the connection.
        auto db = std::make_unique<SQLite::Database>(*m_path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE |
                                                                  SQLite::OPEN_NOMUTEX);
        db->exec("PRAGMA foreign_keys = ON");
        db->setBusyTimeout(kBusyTimeoutMs);
        // SQLite's own page cache (2 MiB) is kept: a cache that holds a large fleet's file fills as
        // many fresh pages of memory on the first load, and a reload of whole lists, where it would
        // help, is rare since a write reads back only the rows it changed.
        prepareSchema(*db);
        schema::createLookupIndexes(*db);
        m_connection = std::make_unique<sql::SqliteConnection>(*db);
        m_db = std::move(db);
    } catch (const std::exception& error) {
        std::cerr << "rolvane: cannot open the database " << *m_path << ": " << error.what() << '\n';
        throw;
    }
}

void AppDatabase::close() {
    m_connection.reset();
    m_db.reset();
}

sql::Connection& AppDatabase::connection() {
    if (!m_connection) {
        throw StateError(kDatabaseClosedMessage);
    }
    return *m_connection;
}

std::string AppDatabase::location() const {
    return m_path.value_or(std::string());
}

SQLite::Database& AppDatabase::db() {
    if (!m_db) {
        throw StateError(kDatabaseClosedMessage);
    }
    return *m_db;
}

std::optional<std::int64_t> AppDatabase::firstIntValue(SQLite::Statement& query) {
    if (!query.executeStep() || query.getColumnCount() == 0) {
        return std::nullopt;
    }
    const SQLite::Column value = query.getColumn(0);
    if (!value.isInteger()) {
        return std::nullopt;
    }
    return value.getInt64();
}

} // namespace rolvane
