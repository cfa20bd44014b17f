/*
 * Presents the current row of a SQLiteCpp statement as a RowMap. Column names are copied once at
 * construction, and get finds a name by linear search and converts the live column through at.
 * Reads follow the statement's latest step, because only a reference to it is held.
 */
#include "data/statement_row.h"

#include <SQLiteCpp/Column.h>
#include <sqlite3.h>

namespace rolvane {

StatementRow::StatementRow(SQLite::Statement& statement) : m_statement(statement) {
    const int count = statement.getColumnCount();
    m_names.reserve(count);
    for (int i = 0; i < count; ++i) {
        m_names.emplace_back(statement.getColumnName(i));
    }
}

Value StatementRow::get(std::string_view column) const {
    // Result columns have unique names in every statement of the store.
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i] == column) {
            return at(int(i));
        }
    }
    // An unknown name yields the empty Value, just as NULL does.
    return {};
}

Value StatementRow::at(int index) const {
    const SQLite::Column value = m_statement.getColumn(index);
    switch (value.getType()) {
    case SQLITE_INTEGER:
        return std::int64_t(value.getInt64());
    case SQLITE_FLOAT:
        return value.getDouble();
    case SQLITE_NULL:
        return {};
    default:
        return value.getString();
    }
}

} // namespace rolvane
