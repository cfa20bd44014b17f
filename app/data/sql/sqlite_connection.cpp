/*
 * Runs the register's statements on an SQLite file through the sqlite3 C API, under a borrowed
 * SQLiteCpp Database. Each statement is prepared and bound in its constructor. step walks the
 * rows, and the one SqliteRow reads the current row straight from the statement handle. Failures
 * throw SQLite::Exception. A write transaction begins IMMEDIATE and a read begins DEFERRED.
 */
#include "data/sql/sqlite_connection.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace rolvane::sql {

namespace {

// The current row of a stepped statement, read through SQLite's own calls: a large fleet's load
// reads about a million values.
class SqliteRow : public RowMap {
public:
    explicit SqliteRow(sqlite3_stmt* statement) : m_statement(statement) {}

    // Searches the columns by exact, case-sensitive name and gives -1 when none matches.
    int place(std::string_view column) const override {
        const int count = sqlite3_column_count(m_statement);
        for (int i = 0; i < count; ++i) {
            if (column == sqlite3_column_name(m_statement, i)) {
                return i;
            }
        }
        return -1;
    }
    Cell cellAt(int place) const override {
        // One call into the statement per column, and plain reads of its value: the value is read
        // without the connection's mutex, which holds as the store uses each connection from one
        // thread.
        sqlite3_value* value = sqlite3_column_value(m_statement, place);
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            return {ValueType::integer, sqlite3_value_int64(value)};
        case SQLITE_FLOAT:
            return {ValueType::real, 0, sqlite3_value_double(value)};
        case SQLITE_NULL:
            return {};
        default: {
            // A text or a blob: its stored bytes as they are, without a conversion.
            const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
            return {ValueType::text, 0, 0, {bytes, std::size_t(sqlite3_value_bytes(value))}};
        }
        }
    }

private:
    sqlite3_stmt* m_statement;
};

class SqliteStatement : public Statement {
public:
    // Value i binds to parameter i + 1, since SQLite counts from 1. A failed bind throws from the
    // constructor, and Prepared then finalizes the statement.
    SqliteStatement(SQLite::Database& database, std::string_view sql, const std::vector<Value>& values)
        : m_database(database), m_statement(prepare(database.getHandle(), sql)), m_row(m_statement.get()) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            check(bind(int(i) + 1, values[i]));
        }
    }

    bool step() override {
        // SQLite would run a finished statement again.
        if (m_done) {
            return false;
        }
        const int result = sqlite3_step(m_statement.get());
        if (result == SQLITE_ROW) {
            return true;
        }
        // Any result other than a row ends the statement. An error throws after the flag is set,
        // so a later step returns false.
        m_done = true;
        if (result != SQLITE_DONE) {
            check(result);
        }
        return false;
    }
    const RowMap& row() const override { return m_row; }
    // getChanges counts the rows changed by the connection's latest INSERT, UPDATE or DELETE,
    // which is this statement's only if none ran after it.
    std::int64_t changes() const override { return m_database.getChanges(); }

private:
    using Prepared = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    static Prepared prepare(sqlite3* handle, std::string_view sql) {
        sqlite3_stmt* statement = nullptr;
        const int result = sqlite3_prepare_v2(handle, sql.data(), int(sql.size()), &statement, nullptr);
        // The handle is wrapped before the check so that it is finalized when the throw happens;
        // finalizing a null handle does nothing.
        Prepared prepared(statement, sqlite3_finalize);
        if (result != SQLITE_OK) {
            throw SQLite::Exception(handle, result);
        }
        return prepared;
    }

    int bind(int index, const Value& value) {
        sqlite3_stmt* statement = m_statement.get();
        return std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    return sqlite3_bind_null(statement, index);
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    return sqlite3_bind_int64(statement, index, v);
                } else if constexpr (std::is_same_v<T, double>) {
                    return sqlite3_bind_double(statement, index, v);
                } else {
                    // SQLITE_TRANSIENT makes SQLite copy the text at once, because the values
                    // vector is gone once the constructor returns.
                    return sqlite3_bind_text(statement, index, v.data(), int(v.size()), SQLITE_TRANSIENT);
                }
            },
            value);
    }

    void check(int result) const {
        if (result != SQLITE_OK) {
            throw SQLite::Exception(m_database.getHandle(), result);
        }
    }

    SQLite::Database& m_database;
    Prepared m_statement;
    SqliteRow m_row;
    bool m_done = false;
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
