#pragma once

#include <SQLiteCpp/Database.h>

#include <string>

namespace rolvane::testing {

// The whole database as text: the user version, every schema object, then every table's rows in
// rowid order with each value as its SQL literal (so 7, 7.0, '7' and NULL stay apart). Two dumps
// are equal exactly when nothing in the file differs.
std::string dumpDatabase(SQLite::Database& db);
// The same for a file that no store has open.
std::string dumpDatabaseFile(const std::string& path);

} // namespace rolvane::testing
