/*
 * Creates SQLite files in an older schema layout. createLegacyDatabase rejects versions outside 1
 * to 3 and opens or creates the file. It then runs the version 1 statements in order: the tables,
 * two partial unique indexes on open installations, and the two default settings rows. From
 * version 2 on it adds the brand option table, and finally it writes the version to user_version.
 * The caller gets the open connection to add rows in that layout.
 */
#include "support/legacy_database.h"

#include <stdexcept>

namespace rolvane::testing {

namespace {

// The tables every older version already had, as those versions created them.
const char* const kVersion1Statements[] = {
    "CREATE TABLE vehicles(\n"
    "      id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "      unit_name TEXT NOT NULL,\n"
    "      registration_number TEXT NOT NULL,\n"
    "      notes TEXT NOT NULL DEFAULT '',\n"
    "      active INTEGER NOT NULL DEFAULT 1,\n"
    "      created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP\n"
    "    )",
    "CREATE TABLE tires(\n"
    "      id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "      number TEXT NOT NULL UNIQUE COLLATE NOCASE,\n"
    "      brand TEXT NOT NULL DEFAULT '', size TEXT NOT NULL DEFAULT '',\n"
    "      kind TEXT NOT NULL, purchase_date TEXT, purchase_amount INTEGER,\n"
    "      next_unit_price INTEGER, replacement_distance INTEGER NOT NULL CHECK(replacement_distance > 0),\n"
    "      initial_distance INTEGER CHECK(initial_distance >= 0),\n"
    "      management_start_date TEXT NOT NULL,\n"
    "      notes TEXT NOT NULL DEFAULT '',\n"
    "      status TEXT NOT NULL DEFAULT 'stored', created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP\n"
    "    )",
    "CREATE TABLE meter_records(\n"
    "      id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "      vehicle_id INTEGER NOT NULL REFERENCES vehicles(id),\n"
    "      record_date TEXT NOT NULL, odometer INTEGER NOT NULL CHECK(odometer >= 0),\n"
    "      confirmed_zero INTEGER NOT NULL DEFAULT 0,\n"
    "      UNIQUE(vehicle_id, record_date)\n"
    "    )",
    "CREATE TABLE installations(\n"
    "      id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "      tire_id INTEGER NOT NULL REFERENCES tires(id),\n"
    "      vehicle_id INTEGER NOT NULL REFERENCES vehicles(id),\n"
    "      position TEXT NOT NULL, start_date TEXT NOT NULL, start_odometer INTEGER NOT NULL,\n"
    "      end_date TEXT, end_odometer INTEGER, removal_reason TEXT,\n"
    "      CHECK(end_date IS NULL OR end_date >= start_date),\n"
    "      CHECK(end_odometer IS NULL OR end_odometer >= start_odometer)\n"
    "    )",
    "CREATE UNIQUE INDEX one_active_tire ON installations(tire_id) WHERE end_date IS NULL",
    "CREATE UNIQUE INDEX one_active_position ON installations(vehicle_id, position) WHERE end_date IS NULL",
    "CREATE TABLE purchases(\n"
    "      id INTEGER PRIMARY KEY AUTOINCREMENT, tire_id INTEGER REFERENCES tires(id),\n"
    "      planned_month TEXT, purchased_date TEXT, amount INTEGER, cancelled INTEGER NOT NULL DEFAULT 0,\n"
    "      notes TEXT NOT NULL DEFAULT ''\n"
    "    )",
    "CREATE TABLE settings(\n"
    "      key TEXT PRIMARY KEY, value TEXT NOT NULL\n"
    "    )",
    "INSERT INTO settings(key, value) VALUES('average_months', '3'), ('fiscal_start_month', '4')",
};

// The NOCASE collation on name makes "ACME" and "acme" collide on the UNIQUE constraint.
const char* const kBrandOptions = "CREATE TABLE tire_brand_options(\n"
                                  "      id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                                  "      name TEXT NOT NULL UNIQUE COLLATE NOCASE,\n"
                                  "      created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP\n"
                                  "    )";

} // namespace

SQLite::Database createLegacyDatabase(const std::string& path, int version) {
    if (version < 1 || version > 3) {
        throw std::invalid_argument("no legacy schema of version " + std::to_string(version));
    }
    // OPEN_CREATE also opens an existing file. If that file already has these tables, the CREATE
    // statements fail and exec throws SQLite::Exception.
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Foreign keys are on for this connection, so rows the caller adds are checked against the
    // REFERENCES clauses.
    db.exec("PRAGMA foreign_keys = ON");
    for (const char* statement : kVersion1Statements) {
        db.exec(statement);
    }
    // Version 3 gets the same tables as version 2 and differs from it only in user_version.
    if (version >= 2) {
        db.exec(kBrandOptions);
    }
    db.exec("PRAGMA user_version = " + std::to_string(version));
    // The returned connection stays open for the caller to fill.
    return db;
}

} // namespace rolvane::testing
