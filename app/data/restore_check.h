#pragma once

// What a restore candidate must hold beyond being a sound SQLite file of a supported version with the
// main tables: nothing that carries code into the live database, and nothing the program could not
// later read, show, export or write back.

#include "data/app_database.h"

#include <SQLiteCpp/Database.h>

namespace rolvane::restore_check {

// Of the chosen file, attached as "candidate" to the restore's copy (restore_copy.h): every index,
// trigger and view is one the program creates itself, with the same definition: any other runs its
// own code on the program's writes (an expression index, a trigger) or reads.
bool hasOnlyOwnSchemaObjects(SQLite::Database& copy);
// Of the chosen file, attached as "candidate": no row points at a row that is missing (an open
// installation of a deleted tire).
bool foreignKeysHold(SQLite::Database& copy);
// Reads everything the program reads, as it reads it (the dates were checked as they were copied),
// and throws unless every kind, status and position is a known one, every text fits
// kMaxTextCharacters and each stored setting is one the settings screen offers.
void readAsTheProgramDoes(AppDatabase& candidate);

} // namespace rolvane::restore_check
