#pragma once

#include <SQLiteCpp/Database.h>

namespace rolvane::schema {

// Creates a new file's tables, indexes and settings rows (version 4).
void create(SQLite::Database& db);
// Brings a file of version 1, 2 or 3 to version 4.
void upgrade(SQLite::Database& db, int oldVersion);
// Indexes that only speed up reads, created when missing on every open whatever the version.
void createLookupIndexes(SQLite::Database& db);

} // namespace rolvane::schema
