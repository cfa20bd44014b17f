#include "support/database_dump.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace rolvane::testing {

DatabaseDump dumpDatabase(const std::string& path) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    DatabaseDump dump;
    dump.userVersion = db.execAndGet("PRAGMA user_version").getInt();
    SQLite::Statement tables(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    while (tables.executeStep()) {
        const std::string table = tables.getColumn(0).getString();
        auto& rows = dump.tables[table];
        SQLite::Statement select(db, "SELECT * FROM \"" + table + "\" ORDER BY rowid");
        while (select.executeStep()) {
            std::string row;
            for (int column = 0; column < select.getColumnCount(); ++column) {
                const SQLite::Column value = select.getColumn(column);
                row += value.isNull() ? "NULL" : value.getString();
                row += '|';
            }
            rows.push_back(row);
        }
    }
    return dump;
}

} // namespace rolvane::testing
