#pragma once

#include "data/sql/connection.h"

#include <SQLiteCpp/Database.h>

namespace rolvane::sql {

// The register's statements on an SQLite file. A write transaction is BEGIN IMMEDIATE: it takes the
// file's write lock before it reads, so that its checks still hold when it writes.
class SqliteConnection : public Connection {
public:
    explicit SqliteConnection(SQLite::Database& database) : m_database(database) {}

    std::unique_ptr<Statement> prepare(std::string_view sql, std::vector<Value> values) override;
    void begin(TransactionKind kind) override;
    void commit() override;
    void rollback() override;

private:
    SQLite::Database& m_database;
};

} // namespace rolvane::sql
