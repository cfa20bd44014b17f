#pragma once

#include "domain/row_map.h"

#include <SQLiteCpp/Statement.h>

#include <string>
#include <vector>

namespace rolvane {

// The current row of a stepped statement, read by column name.
class StatementRow : public RowMap {
public:
    explicit StatementRow(SQLite::Statement& statement);
    Value get(std::string_view column) const override;

private:
    SQLite::Statement& m_statement;
    std::vector<std::string> m_names;
};

// Steps the statement to its end and converts every row.
template <typename Row, typename Convert>
std::vector<Row> collectRows(SQLite::Statement& statement, Convert convert) {
    std::vector<Row> rows;
    const StatementRow row(statement);
    while (statement.executeStep()) {
        rows.push_back(convert(row));
    }
    return rows;
}

} // namespace rolvane
