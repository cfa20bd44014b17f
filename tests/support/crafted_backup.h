#pragma once

// Backups altered the way a hand or another tool alters them: a table of the program given another
// definition, keeping its rows.

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rolvane::testing {

// Gives `table` the definition it has in the file with each (from, to) replaced once, in order
// ("COLLATE NOCASE" by "", or the closing "\n    )" by "\n    ) STRICT"), and copies its rows into it
// under the columns both definitions share. The table's indexes and id counter go with the old
// definition; other tables' references keep pointing at the name. Throws std::invalid_argument when
// a `from` is not in the definition.
void redefineTable(SQLite::Database& file, const std::string& table,
                   const std::vector<std::pair<std::string, std::string>>& replacements);

// The largest id of the table's rows.
std::int64_t largestId(SQLite::Database& file, const std::string& table);

} // namespace rolvane::testing
