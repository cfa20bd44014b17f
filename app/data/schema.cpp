/*
 * Holds the SQL that fixes the register's stored format in the SQLite file, along with the steps
 * that build it. create runs the table and index statements in their listed order, then adds the
 * tread tables and two settings rows. upgrade applies, in order, every step above the file's old
 * version. createLookupIndexes adds read-only speedups with IF NOT EXISTS and ignores any that
 * fail. None of these functions opens a transaction of its own.
 */
#include "data/schema.h"

namespace rolvane::schema {

namespace {

// The statement texts are part of the stored format: keep them exactly as they are.
const char* const kCreateVehicles = "CREATE TABLE vehicles(\n"
                                    "      id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                                    "      unit_name TEXT NOT NULL,\n"
                                    "      registration_number TEXT NOT NULL,\n"
                                    "      notes TEXT NOT NULL DEFAULT '',\n"
                                    "      active INTEGER NOT NULL DEFAULT 1,\n"
                                    "      created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP\n"
                                    "    )";

// number is unique without regard to case. In SQLite a CHECK on a NULL value passes, so an absent
// initial_distance is allowed, while replacement_distance must be present and above 0.
const char* const kCreateTires =
    "CREATE TABLE tires(\n"
    "      id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "      number TEXT NOT NULL UNIQUE COLLATE NOCASE,\n"
    "      brand TEXT NOT NULL DEFAULT '', size TEXT NOT NULL DEFAULT '',\n"
    "      kind TEXT NOT NULL, purchase_date TEXT, purchase_amount INTEGER,\n"
    "      next_unit_price INTEGER, replacement_distance INTEGER NOT NULL CHECK(replacement_distance > 0),\n"
    "      initial_distance INTEGER CHECK(initial_distance >= 0),\n"
    "      management_start_date TEXT NOT NULL,\n"
    "      initial_tread_depth REAL, replacement_tread_depth REAL,\n"
    "      notes TEXT NOT NULL DEFAULT '',\n"
    "      status TEXT NOT NULL DEFAULT 'stored', created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP\n"
    "    )";

// UNIQUE allows at most one reading per vehicle and date.
const char* const kCreateMeterRecords =
    "CREATE TABLE meter_records(\n"
    "      id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "      vehicle_id INTEGER NOT NULL REFERENCES vehicles(id),\n"
    "      record_date TEXT NOT NULL, odometer INTEGER NOT NULL CHECK(odometer >= 0),\n"
    "      confirmed_zero INTEGER NOT NULL DEFAULT 0,\n"
    "      UNIQUE(vehicle_id, record_date)\n"
    "    )";

// The end_date >= start_date check compares text; for YYYY-MM-DD dates, text order is day order.
const char* const kCreateInstallations =
    "CREATE TABLE installations(\n"
    "      id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "      tire_id INTEGER NOT NULL REFERENCES tires(id),\n"
    "      vehicle_id INTEGER NOT NULL REFERENCES vehicles(id),\n"
    "      position TEXT NOT NULL, start_date TEXT NOT NULL, start_odometer INTEGER NOT NULL,\n"
    "      end_date TEXT, end_odometer INTEGER, removal_reason TEXT,\n"
    "      CHECK(end_date IS NULL OR end_date >= start_date),\n"
    "      CHECK(end_odometer IS NULL OR end_odometer >= start_odometer)\n"
    "    )";

// These partial unique indexes cover open installations only (end_date NULL). A tire can be
// mounted in one place at a time, and a vehicle's position can hold one tire at a time, while
// closed installations may repeat both.
const char* const kCreateOneActiveTire =
    "CREATE UNIQUE INDEX one_active_tire ON installations(tire_id) WHERE end_date IS NULL";
const char* const kCreateOneActivePosition =
    "CREATE UNIQUE INDEX one_active_position ON installations(vehicle_id, position) WHERE end_date IS NULL";

const char* const kCreatePurchases =
    "CREATE TABLE purchases(\n"
    "      id INTEGER PRIMARY KEY AUTOINCREMENT, tire_id INTEGER REFERENCES tires(id),\n"
    "      planned_month TEXT, purchased_date TEXT, amount INTEGER, cancelled INTEGER NOT NULL DEFAULT 0,\n"
    "      notes TEXT NOT NULL DEFAULT ''\n"
    "    )";

const char* const kCreateSettings = "CREATE TABLE settings(\n"
                                    "      key TEXT PRIMARY KEY, value TEXT NOT NULL\n"
                                    "    )";

// IF NOT EXISTS lets the same statement serve both create and the upgrade to version 2.
const char* const kCreateBrandOptions = "    CREATE TABLE IF NOT EXISTS tire_brand_options(\n"
                                        "      id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                                        "      name TEXT NOT NULL UNIQUE COLLATE NOCASE,\n"
                                        "      created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP\n"
                                        "    )";

// IF NOT EXISTS on this table and the next lets createTireConditionTables run both from create and
// from the version-4 upgrade.
const char* const kCreateTreadInspections =
    "CREATE TABLE IF NOT EXISTS tread_inspections(\n"
    "      id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "      tire_id INTEGER NOT NULL REFERENCES tires(id) ON DELETE CASCADE,\n"
    "      inspection_date TEXT NOT NULL,\n"
    "      tread_depth REAL NOT NULL CHECK(tread_depth >= 0),\n"
    "      tire_distance INTEGER,\n"
    "      notes TEXT NOT NULL DEFAULT '',\n"
    "      UNIQUE(tire_id, inspection_date)\n"
    "    )";

const char* const kCreateReplacementRecords = "CREATE TABLE IF NOT EXISTS replacement_records(\n"
                                              "      id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                                              "      tire_id INTEGER NOT NULL REFERENCES tires(id),\n"
                                              "      replacement_date TEXT NOT NULL,\n"
                                              "      reason TEXT NOT NULL,\n"
                                              "      actual_distance INTEGER,\n"
                                              "      planned_distance INTEGER,\n"
                                              "      notes TEXT NOT NULL DEFAULT ''\n"
                                              "    )";

// DISTINCT is case-sensitive, but name is NOCASE UNIQUE, so of "Abc" and "ABC" only the first
// inserted stays; OR IGNORE skips the other without failing.
const char* const kFillBrandOptions =
    "INSERT OR IGNORE INTO tire_brand_options(name)\n"
    "              SELECT DISTINCT TRIM(brand) FROM tires WHERE TRIM(brand) <> '' ";

// GLOB '*[^0-9]*' matches any name that contains a non-digit, so together with <> '' only
// all-digit names take the suffix. For example, "12" changes, while "12A" and "" do not.
const char* const kSuffixUnitNames = "UPDATE vehicles\n"
                                     "              SET unit_name = unit_name || '号車'\n"
                                     "              WHERE unit_name <> ''\n"
                                     "                AND unit_name NOT GLOB '*[^0-9]*' ";

// key is the primary key, so inserting a key that already exists makes exec throw.
void insertSetting(SQLite::Database& db, const char* key, const char* value) {
    SQLite::Statement insert(db, "INSERT INTO settings (key, value) VALUES (?, ?)");
    insert.bind(1, key);
    insert.bind(2, value);
    insert.exec();
}

void createTireConditionTables(SQLite::Database& db) {
    db.exec(kCreateTreadInspections);
    db.exec(kCreateReplacementRecords);
}

} // namespace

// The two index statements come after the installations table they index, and the settings rows
// come after the settings table exists.
void create(SQLite::Database& db) {
    for (const char* statement :
         {kCreateVehicles, kCreateTires, kCreateMeterRecords, kCreateInstallations, kCreateOneActiveTire,
          kCreateOneActivePosition, kCreatePurchases, kCreateSettings, kCreateBrandOptions}) {
        db.exec(statement);
    }
    createTireConditionTables(db);
    insertSetting(db, "average_months", "3");
    insertSetting(db, "fiscal_start_month", "4");
}

// Each step runs when the old version is below it, so steps add up. Version 1 runs the steps for
// 2, 3 and 4 in order, while version 3 runs only step 4. No settings rows are added here.
void upgrade(SQLite::Database& db, int oldVersion) {
    if (oldVersion < 2) {
        db.exec(kCreateBrandOptions);
        db.exec(kFillBrandOptions);
    }
    if (oldVersion < 3) {
        db.exec(kSuffixUnitNames);
    }
    if (oldVersion < 4) {
        // The added columns allow NULL, so existing tires read as having no tread depths.
        db.exec("ALTER TABLE tires ADD COLUMN initial_tread_depth REAL");
        db.exec("ALTER TABLE tires ADD COLUMN replacement_tread_depth REAL");
        createTireConditionTables(db);
    }
}

void createLookupIndexes(SQLite::Database& db) {
    // start and end each lead their own index, so SQLite can answer each half of the OR from an
    // index.
    static const char* const indexes[] = {
        // Each reading looks for the installations that start or end on it. The two halves of that
        // condition are an OR, which SQLite answers with one index per half only when each half
        // leads an index; with vehicle_id first it scans the vehicle's installations per reading.
        "CREATE INDEX IF NOT EXISTS installations_by_start "
        "ON installations(start_date, start_odometer, vehicle_id)",
        "CREATE INDEX IF NOT EXISTS installations_by_end ON installations(end_date, end_odometer, "
        "vehicle_id)",
        // Each write looks up a tire's installations.
        "CREATE INDEX IF NOT EXISTS installations_by_tire ON installations(tire_id)",
        // The dashboard asks for each tire's vehicle its highest odometer.
        "CREATE INDEX IF NOT EXISTS meter_records_by_odometer ON meter_records(vehicle_id, odometer)",
        // Deleting a tire checks the rows that point at it.
        "CREATE INDEX IF NOT EXISTS tread_inspections_by_tire ON tread_inspections(tire_id)",
        "CREATE INDEX IF NOT EXISTS replacement_records_by_tire ON replacement_records(tire_id)",
    };
    // Each index is tried on its own, so one failure does not stop the ones after it.
    for (const char* sql : indexes) {
        try {
            db.exec(sql);
        } catch (const SQLite::Exception&) {
            // A file of a newer version may lack the table or column; it only reads slower.
        }
    }
}

} // namespace rolvane::schema
