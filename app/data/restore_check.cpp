/*
 * Checks that a restore candidate holds nothing the program would not create or could not read.
 * Its indexes, triggers and views are compared with those of a fresh in-memory database built by
 * the program's own schema code. The candidate's foreign keys are checked with SQLite's
 * foreign_key_check. readAsTheProgramDoes then loads every kind of record through AppDatabase, so
 * that any row the readers reject throws, and it also checks text lengths and stored settings.
 */
#include "data/restore_check.h"

#include "data/backup_restore.h"
#include "data/schema.h"
#include "domain/errors.h"
#include "domain/settings.h"
#include "domain/text_rules.h"

#include <SQLiteCpp/Statement.h>

#include <set>
#include <tuple>

namespace rolvane::restore_check {

namespace {

using SchemaObject = std::tuple<std::string, std::string, std::string>;

// (type, name, definition) of the indexes, triggers and views of one schema ("main" or "candidate"),
// as SQLite stores them. Indexes that SQLite makes for UNIQUE constraints have no definition and are
// not listed.
std::set<SchemaObject> schemaObjects(SQLite::Database& db, const std::string& schema) {
    // Rows are read from the given schema's sqlite_master, so the same query serves the fresh
    // "main" database and the attached "candidate".
    SQLite::Statement query(db, "SELECT type, name, sql FROM " + schema +
                                    ".sqlite_master "
                                    "WHERE type IN ('index','trigger','view') AND sql IS NOT NULL");
    std::set<SchemaObject> objects;
    while (query.executeStep()) {
        objects.emplace(query.getColumn(0).getString(), query.getColumn(1).getString(),
                        query.getColumn(2).getString());
    }
    return objects;
}

const std::set<SchemaObject>& ownSchemaObjects() {
    // Built once, on first use, and kept for the life of the program; any later check compares
    // against this same set.
    static const std::set<SchemaObject> objects = [] {
        SQLite::Database fresh(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        schema::create(fresh);
        // The lookup indexes are included, so a candidate that already has them with the same
        // definitions still passes.
        schema::createLookupIndexes(fresh);
        return schemaObjects(fresh, "main");
    }();
    return objects;
}

void requireFits(const std::string& text) {
    // The length is measured by characterCount, so a text longer than kMaxTextCharacters rejects
    // the whole restore with the generic message.
    if (characterCount(text) > kMaxTextCharacters) {
        throw FormatError(kRestoreRejectedMessage);
    }
}

void requireFits(const std::optional<std::string>& text) {
    if (text) {
        requireFits(*text);
    }
}

// A stored setting, when there is one, must be a value the settings screen offers.
void requireOfferedSetting(AppDatabase& candidate, const SettingDefinition& definition) {
    const std::optional<std::string> stored = candidate.storedSetting(definition);
    // A setting that is not stored passes; only a stored value the screen does not offer rejects
    // the restore.
    if (stored && !offeredValue(definition, *stored)) {
        throw FormatError(kRestoreRejectedMessage);
    }
}

} // namespace

bool hasOnlyOwnSchemaObjects(SQLite::Database& copy) {
    const std::set<SchemaObject>& own = ownSchemaObjects();
    // Only the candidate's objects are looked up: a file that lacks some of the program's own
    // indexes still passes here.
    for (const SchemaObject& object : schemaObjects(copy, "candidate")) {
        if (!own.count(object)) {
            return false;
        }
    }
    return true;
}

bool foreignKeysHold(SQLite::Database& copy) {
    SQLite::Statement violations(copy, "PRAGMA candidate.foreign_key_check");
    return !violations.executeStep();
}

void readAsTheProgramDoes(AppDatabase& candidate) {
    for (const Vehicle& vehicle : candidate.vehicles()) {
        requireFits(vehicle.unitName);
        requireFits(vehicle.registrationNumber);
        requireFits(vehicle.notes);
    }
    for (const Tire& tire : candidate.tires()) {
        requireFits(tire.number);
        requireFits(tire.brand);
        requireFits(tire.size);
        requireFits(tire.notes);
    }
    for (const std::string& brand : candidate.tireBrandOptions()) {
        requireFits(brand);
    }
    // The result is discarded; the read runs only so that a row the reader cannot turn into a
    // record throws.
    candidate.meterRows();
    candidate.activeInstallations();
    for (const InstallationRow& row : candidate.installationRows()) {
        // Positions stay stored names in the rows; every screen looks them up.
        tirePositionByName(row.position);
        requireFits(row.removalReason);
    }
    for (const InspectionRow& row : candidate.treadInspections()) {
        requireFits(row.notes);
    }
    for (const ReplacementRow& row : candidate.replacementRecords()) {
        requireFits(row.reason);
        requireFits(row.notes);
    }
    // Loaded only for the exceptions its reader raises on rows it cannot read.
    candidate.dashboardRows();
    for (const SettingDefinition& definition : settingDefinitions()) {
        requireOfferedSetting(candidate, definition);
    }
}

} // namespace rolvane::restore_check
