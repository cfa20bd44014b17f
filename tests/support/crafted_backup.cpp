/*
 * Rebuilds a table of an SQLite file from an edited copy of its CREATE statement while keeping its
 * rows. redefineTable reads the stored definition from sqlite_master and applies each text
 * replacement once. It then renames the old table away, creates the new one, copies the columns
 * the two share and drops the old table. columnNameSet supplies the column names for that copy,
 * and largestId reads a table's highest id.
 */
#include "support/crafted_backup.h"

#include <SQLiteCpp/Statement.h>

#include <set>
#include <stdexcept>

namespace rolvane::testing {

namespace {

std::set<std::string> columnNameSet(SQLite::Database& file, const std::string& table) {
    SQLite::Statement info(file, "SELECT name FROM pragma_table_info(?)");
    info.bind(1, table);
    std::set<std::string> names;
    while (info.executeStep()) {
        names.insert(info.getColumn(0).getString());
    }
    return names;
}

} // namespace

void redefineTable(SQLite::Database& file, const std::string& table,
                   const std::vector<std::pair<std::string, std::string>>& replacements) {
    SQLite::Statement definition(file, "SELECT sql FROM sqlite_master WHERE type='table' AND name=?");
    definition.bind(1, table);
    if (!definition.executeStep()) {
        throw std::invalid_argument("no table " + table);
    }
    std::string sql = definition.getColumn(0).getString();
    // Resetting finishes the read statement before the schema changes below run.
    definition.reset();
    for (const auto& [from, to] : replacements) {
        // Only the first occurrence of each `from` is replaced, and later pairs search the already
        // edited text.
        const auto at = sql.find(from);
        if (at == std::string::npos) {
            throw std::invalid_argument("'" + from + "' is not in " + sql);
        }
        sql.replace(at, from.size(), to);
    }
    const std::string before = table + "_before";
    // With foreign keys off, dropping the renamed table below runs no foreign key checks or
    // actions on the rows that reference it.
    file.exec("PRAGMA foreign_keys = OFF");
    // The other tables' references keep naming the table, not its old definition.
    file.exec("PRAGMA legacy_alter_table = ON");
    file.exec("ALTER TABLE " + table + " RENAME TO " + before);
    file.exec(sql);
    std::string shared;
    // Only columns in both definitions are copied. A column only in the new one takes its default,
    // and a column only in the old one is lost.
    const std::set<std::string> newColumns = columnNameSet(file, table);
    for (const std::string& column : columnNameSet(file, before)) {
        if (newColumns.count(column)) {
            // Joins the names with ", ", as in "id, number, brand".
            shared += (shared.empty() ? "" : ", ") + column;
        }
    }
    file.exec("INSERT INTO " + table + " (" + shared + ") SELECT " + shared + " FROM " + before);
    file.exec("DROP TABLE " + before);
}

std::int64_t largestId(SQLite::Database& file, const std::string& table) {
    // On an empty table MAX gives NULL, which getInt64 reads as 0.
    return file.execAndGet("SELECT MAX(id) FROM " + table).getInt64();
}

} // namespace rolvane::testing
