#include "data/sql/connection.h"

namespace rolvane::sql {

std::int64_t execute(Connection& connection, std::string_view sql, std::vector<Value> values) {
    const auto statement = connection.prepare(sql, std::move(values));
    while (statement->step()) {
    }
    return statement->changes();
}

std::optional<std::int64_t> firstInt(Connection& connection, std::string_view sql,
                                     std::vector<Value> values) {
    const auto statement = connection.prepare(sql, std::move(values));
    if (!statement->step()) {
        return std::nullopt;
    }
    const Value value = statement->column(0);
    // A statement that writes (INSERT ... RETURNING) is finished before its result counts.
    while (statement->step()) {
    }
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return *number;
    }
    return std::nullopt;
}

Transaction::Transaction(Connection& connection, TransactionKind kind) : m_connection(connection) {
    m_connection.begin(kind);
}

Transaction::~Transaction() {
    if (m_open) {
        try {
            m_connection.rollback();
        } catch (...) {
            // A connection that failed mid-transaction has rolled back on its own.
        }
    }
}

void Transaction::commit() {
    m_connection.commit();
    m_open = false;
}

} // namespace rolvane::sql
