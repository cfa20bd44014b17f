#pragma once

#include "data/row_map.h"

#include <SQLiteCpp/Statement.h>

#include <string>
#include <vector>

namespace rolvane {

// The current row of a stepped statement, read by column name.
class StatementRow : public RowMap {
public:
    explicit StatementRow(SQLite::Statement& statement);
    Value get(std::string_view column) const override;
    // The column at `index`, from 0.
    Value at(int index) const;

private:
    SQLite::Statement& m_statement;
    std::vector<std::string> m_names;
};

// Steps the statement to its end and converts every row. `expectedRows` sizes the list once: on a
// large fleet growing it row by row costs more than the reading itself.
template <typename Row, typename Convert>
std::vector<Row> collectRows(SQLite::Statement& statement, Convert convert, std::size_t expectedRows = 0) {
    std::vector<Row> rows;
    rows.reserve(expectedRows);
    const StatementRow row(statement);
    while (statement.executeStep()) {
        rows.push_back(convert(row));
    }
    return rows;
}

} // namespace rolvane
