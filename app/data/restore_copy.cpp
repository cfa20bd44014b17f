#include "data/restore_copy.h"

#include "data/app_database.h"
#include "data/backup_restore.h"
#include "data/restore_values.h"
#include "data/schema.h"
#include "domain/errors.h"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rolvane::restore_copy {

namespace {

// The program's tables, each after the tables its rows refer to, so that a row's references are
// checked against rows already copied.
const char* const kTables[] = {"vehicles",           "tires",    "meter_records",      "installations",
                               "purchases",          "settings", "tire_brand_options", "tread_inspections",
                               "replacement_records"};

static_assert(AppDatabase::kSchemaVersion == 4, "a new version takes back below what it adds");

// The program's schema of an older version: today's, less what the later versions added. The usual
// upgrade then brings the copy to today's version, as it does the program's own old files.
void createOwnSchema(SQLite::Database& db, int version) {
    schema::create(db);
    if (version < 4) {
        db.exec("DROP TABLE main.tread_inspections");
        db.exec("DROP TABLE main.replacement_records");
        db.exec("ALTER TABLE main.tires DROP COLUMN initial_tread_depth");
        db.exec("ALTER TABLE main.tires DROP COLUMN replacement_tread_depth");
    }
    if (version < 2) {
        db.exec("DROP TABLE main.tire_brand_options");
    }
    // The file's settings rows stand for the new file's.
    db.exec("DELETE FROM main.settings");
    db.exec("PRAGMA main.user_version = " + std::to_string(version));
}

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

// A table of the program's schema at the copy's version, as that schema defines it.
struct OwnTable {
    std::string name;
    std::vector<std::string> columns;
    std::string key;
};

std::vector<OwnTable> ownTables(SQLite::Database& copy) {
    std::vector<OwnTable> tables;
    for (const char* name : kTables) {
        OwnTable table{name, {}, {}};
        SQLite::Statement info(copy, "SELECT name, pk FROM pragma_table_info(?, 'main') ORDER BY cid");
        info.bind(1, name);
        while (info.executeStep()) {
            table.columns.push_back(info.getColumn(0).getString());
            if (info.getColumn(1).getInt() == 1) {
                table.key = table.columns.back();
            }
        }
        // Tables of later versions are not part of an older version's schema.
        if (!table.columns.empty()) {
            tables.push_back(std::move(table));
        }
    }
    return tables;
}

// Every column of the file's table, hidden and generated ones included, must be one of the
// program's, and every one of the program's must be there.
void requireOwnColumns(SQLite::Database& copy, const OwnTable& table) {
    SQLite::Statement info(copy, "SELECT name FROM pragma_table_xinfo(?, 'candidate')");
    info.bind(1, table.name);
    std::set<std::string> fileColumns;
    while (info.executeStep()) {
        fileColumns.insert(info.getColumn(0).getString());
    }
    if (fileColumns != std::set<std::string>(table.columns.begin(), table.columns.end())) {
        throw FormatError(kRestoreRejectedMessage);
    }
}

// A statement on a connection's own handle: rows go from the file to the copy as SQLite's own values,
// without a conversion on the way.
using RawStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

RawStatement prepare(SQLite::Database& db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(db.getHandle(), sql.c_str(), int(sql.size()), &statement, nullptr);
    RawStatement prepared(statement, sqlite3_finalize);
    if (result != SQLITE_OK) {
        throw SQLite::Exception(db.getHandle(), result);
    }
    return prepared;
}

// What the program's schema found wrong with a row, by SQLite's extended result code, or nothing for
// a failure that is not the row's.
const char* problemOf(int failure) {
    switch (failure) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return "がほかの行と重複しています";
    case SQLITE_CONSTRAINT_NOTNULL:
        return "に必要な値がありません";
    case SQLITE_CONSTRAINT_CHECK:
        return "の値が許される範囲にありません";
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return "が存在しない行を参照しています";
    case SQLITE_MISMATCH:
        return "の id が整数ではありません";
    default:
        return nullptr;
    }
}

std::string columnList(const OwnTable& table) {
    std::vector<std::string> columns;
    std::transform(table.columns.begin(), table.columns.end(), std::back_inserter(columns), quoted);
    return joined(columns);
}

// The refusal of the first row the program's schema refuses, found by copying the rows one by one.
void refuseFirstRefusedRow(SQLite::Database& copy, const OwnTable& table) {
    const RawStatement rows = prepare(copy, "SELECT " + columnList(table) + " FROM candidate." +
                                                quoted(table.name) + " ORDER BY " + quoted(table.key));
    const RawStatement insert =
        prepare(copy, "INSERT INTO main." + quoted(table.name) + " (" + columnList(table) + ") VALUES (" +
                          joined(std::vector<std::string>(table.columns.size(), "?")) + ")");
    std::int64_t row = 0;
    int read = SQLITE_ROW;
    while ((read = sqlite3_step(rows.get())) == SQLITE_ROW) {
        ++row;
        for (int i = 0; i < int(table.columns.size()); ++i) {
            const int bound = sqlite3_bind_value(insert.get(), i + 1, sqlite3_column_value(rows.get(), i));
            if (bound != SQLITE_OK) {
                throw SQLite::Exception(copy.getHandle(), bound);
            }
        }
        const int written = sqlite3_step(insert.get());
        if (written != SQLITE_DONE) {
            const char* problem = problemOf(sqlite3_extended_errcode(copy.getHandle()));
            if (!problem) {
                throw SQLite::Exception(copy.getHandle(), written);
            }
            throw FormatError(restoreRowRefusedMessage(table.name, row, problem));
        }
        sqlite3_reset(insert.get());
    }
    if (read != SQLITE_DONE) {
        throw SQLite::Exception(copy.getHandle(), read);
    }
}

void copyRows(SQLite::Database& copy, const OwnTable& table) {
    try {
        copy.exec("INSERT INTO main." + quoted(table.name) + " (" + columnList(table) + ") SELECT " +
                  columnList(table) + " FROM candidate." + quoted(table.name) + " ORDER BY " +
                  quoted(table.key));
    } catch (const SQLite::Exception& failure) {
        if (!problemOf(failure.getExtendedErrorCode())) {
            throw;
        }
        // The statement was undone whole; copying the rows one by one names the row it refused.
        refuseFirstRefusedRow(copy, table);
        throw;
    }
}

// The file's counters of handed-out ids, in the file's order, so that ids of deleted rows are not
// handed out again. A counter beyond kLargestRestoredId was not the program's: the largest id copied
// stands for it, as it does for a table without a counter.
void copyIdCounters(SQLite::Database& copy, const std::vector<OwnTable>& tables) {
    copy.exec("DELETE FROM main.sqlite_sequence");
    SQLite::Statement fileCounters(copy, "SELECT 1 FROM candidate.sqlite_master "
                                         "WHERE type='table' AND name='sqlite_sequence'");
    if (!fileCounters.executeStep()) {
        return;
    }
    SQLite::Statement counters(copy, "SELECT name, seq FROM candidate.sqlite_sequence ORDER BY rowid");
    SQLite::Statement insert(copy, "INSERT INTO main.sqlite_sequence (name, seq) VALUES (?, ?)");
    std::set<std::string> copied;
    while (counters.executeStep()) {
        const std::string name = counters.getColumn(0).getString();
        const SQLite::Column seq = counters.getColumn(1);
        const bool ownTable = std::any_of(tables.begin(), tables.end(),
                                          [&](const OwnTable& table) { return table.name == name; });
        if (!ownTable || !seq.isInteger() || seq.getInt64() > restore_values::kLargestRestoredId ||
            !copied.insert(name).second) {
            continue;
        }
        insert.bind(1, name);
        insert.bind(2, std::int64_t(seq.getInt64()));
        insert.exec();
        insert.reset();
    }
}

// A URI that SQLite opens read-only. Every byte of the path but letters, digits and "/._-~" is
// percent-encoded, so that no "?", "#" or "%" in a folder's name is taken as part of the URI.
std::string readOnlyUri(const std::filesystem::path& file) {
    const char* const hexDigits = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char c : file.string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') ||
                           std::string_view("/._-~").find(c) != std::string_view::npos;
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += hexDigits[byte >> 4];
            uri += hexDigits[byte & 0xF];
        }
    }
    return uri + "?mode=ro";
}

} // namespace

SQLite::Database openWithCandidate(const std::string& trial, const std::filesystem::path& file) {
    SQLite::Database copy(trial, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_URI);
    copy.setBusyTimeout(AppDatabase::kBusyTimeoutMs);
    sqlite3_db_config(copy.getHandle(), SQLITE_DBCONFIG_DEFENSIVE, 1, static_cast<int*>(nullptr));
    copy.exec("PRAGMA trusted_schema = OFF");
    // Rows are checked against the rows they refer to as they come in.
    copy.exec("PRAGMA foreign_keys = ON");
    // The copy is a scratch file, removed when the restore ends however it ends; a large fleet's
    // indexes stay in memory while it fills.
    copy.exec("PRAGMA synchronous = OFF");
    copy.exec("PRAGMA cache_size = -32768");
    SQLite::Statement attach(copy, "ATTACH ? AS candidate");
    attach.bind(1, readOnlyUri(file));
    attach.exec();
    return copy;
}

void copyIntoOwnSchema(SQLite::Database& copy, int version) {
    createOwnSchema(copy, version);
    const std::vector<OwnTable> tables = ownTables(copy);
    for (const OwnTable& table : tables) {
        requireOwnColumns(copy, table);
    }
    for (const OwnTable& table : tables) {
        copyRows(copy, table);
    }
    // Checked as stored, after each column's type made its conversions.
    restore_values::ValueCheck values;
    for (const OwnTable& table : tables) {
        values.requireOwnValues(copy, table.name, table.columns, table.key);
    }
    values.requireRoomForTotals();
    copyIdCounters(copy, tables);
    // Made here, in the copy's one transaction, they are only looked for when the copy is opened.
    schema::createLookupIndexes(copy);
}

} // namespace rolvane::restore_copy
