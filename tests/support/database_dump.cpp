/*
 * Renders an SQLite database as text for equality checks. dumpDatabase writes the user version,
 * then each sqlite_master entry with its SQL, ordered by type and name. It then writes each
 * table's rows through dumpTable. dumpTable builds one SELECT that joins the quote() of every
 * column with '|', using columnNames for the declared column order and quotedName for identifiers.
 * dumpDatabaseFile opens a path read-only and dumps it.
 */
#include "support/database_dump.h"

#include <SQLiteCpp/Statement.h>

#include <vector>

namespace rolvane::testing {

namespace {

std::string quotedName(const std::string& name) {
    // Double quotes let names that are SQL keywords, such as the settings column key, appear in
    // the statement.
    return "\"" + name + "\"";
}

std::vector<std::string> columnNames(SQLite::Database& db, const std::string& table) {
    std::vector<std::string> names;
    SQLite::Statement info(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
    info.bind(1, table);
    while (info.executeStep()) {
        names.push_back(info.getColumn(0).getString());
    }
    return names;
}

std::string dumpTable(SQLite::Database& db, const std::string& table) {
    std::string select;
    for (const std::string& column : columnNames(db, table)) {
        // For columns id and name this yields quote("id") || '|' || quote("name"), one text value
        // per row.
        select += (select.empty() ? "" : " || '|' || ") + std::string("quote(") + quotedName(column) + ")";
    }
    std::string text = "table " + table + "\n";
    // Rowid order keeps the rows in the same order on every dump of an unchanged file.
    SQLite::Statement rows(db, "SELECT " + select + " FROM " + quotedName(table) + " ORDER BY rowid");
    while (rows.executeStep()) {
        text += "  " + rows.getColumn(0).getString() + "\n";
    }
    return text;
}

} // namespace

std::string dumpDatabase(SQLite::Database& db) {
    std::string text = "user_version " + db.execAndGet("PRAGMA user_version").getString() + "\n";
    std::vector<std::string> tables;
    SQLite::Statement objects(db, "SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
    while (objects.executeStep()) {
        const std::string type = objects.getColumn(0).getString();
        const std::string name = objects.getColumn(1).getString();
        text += type + " " + name + ": " + objects.getColumn(2).getString() + "\n";
        // Row dumps are taken for table entries only. sqlite_sequence is listed as a table, so the
        // id counters are dumped too.
        if (type == "table") {
            tables.push_back(name);
        }
    }
    for (const std::string& table : tables) {
        text += dumpTable(db, table);
    }
    return text;
}

std::string dumpDatabaseFile(const std::string& path) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    return dumpDatabase(db);
}

} // namespace rolvane::testing
