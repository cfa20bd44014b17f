#pragma once

// One connection to the store's engine, as the register's statements use it. The statements are
// written once with "?" placeholders; each engine runs them in its own way. The engines differ only
// where a Dialect says so (dialect.h).

#include "data/row_map.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rolvane::sql {

// A statement with its values bound; step() walks its result rows.
class Statement {
public:
    virtual ~Statement() = default;
    // The next result row, false after the last one. A statement without rows runs on the first step.
    virtual bool step() = 0;
    // The current row; the same object for every row of the statement.
    virtual const RowMap& row() const = 0;
    // A column of the current row by its place, from 0.
    Value column(int index) const { return row().valueAt(index); }
    // Rows changed by a statement that has run.
    virtual std::int64_t changes() const = 0;
};

enum class TransactionKind {
    // Reads that must see one state of the register.
    snapshot,
    // A write that reads before it writes: writers wait for each other before reading anything.
    write,
};

class Connection {
public:
    virtual ~Connection() = default;
    virtual std::unique_ptr<Statement> prepare(std::string_view sql, std::vector<Value> values) = 0;
    // Opens a transaction; none may be open.
    virtual void begin(TransactionKind kind) = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
};

// Runs a statement without rows; returns the rows it changed.
std::int64_t execute(Connection& connection, std::string_view sql, std::vector<Value> values = {});
// The first column of the first row when it is an integer (a COUNT(*), an id).
std::optional<std::int64_t> firstInt(Connection& connection, std::string_view sql,
                                     std::vector<Value> values = {});

// A transaction that rolls back unless committed.
class Transaction {
public:
    Transaction(Connection& connection, TransactionKind kind);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& m_connection;
    bool m_open = true;
};

} // namespace rolvane::sql
