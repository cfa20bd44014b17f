#include "data/sql/sqlite_connection.h"

#include "data/statement_row.h"

#include <SQLiteCpp/Statement.h>

namespace rolvane::sql {

namespace {

class SqliteStatement : public Statement {
public:
    SqliteStatement(SQLite::Database& database, std::string_view sql, const std::vector<Value>& values)
        : m_database(database), m_statement(database, std::string(sql)), m_row(m_statement) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            bind(int(i) + 1, values[i]);
        }
    }

    bool step() override { return m_statement.executeStep(); }
    const RowMap& row() const override { return m_row; }
    Value column(int index) const override { return m_row.at(index); }
    std::int64_t changes() const override { return m_database.getChanges(); }

private:
    void bind(int index, const Value& value) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    m_statement.bind(index);
                } else {
                    m_statement.bind(index, v);
                }
            },
            value);
    }

    SQLite::Database& m_database;
    SQLite::Statement m_statement;
    StatementRow m_row;
};

} // namespace

std::unique_ptr<Statement> SqliteConnection::prepare(std::string_view sql, std::vector<Value> values) {
    return std::make_unique<SqliteStatement>(m_database, sql, values);
}

void SqliteConnection::begin(TransactionKind kind) {
    m_database.exec(kind == TransactionKind::write ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
}

void SqliteConnection::commit() {
    m_database.exec("COMMIT");
}

void SqliteConnection::rollback() {
    m_database.exec("ROLLBACK");
}

} // namespace rolvane::sql
