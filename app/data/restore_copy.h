#pragma once

// A restore never takes over the chosen file's table definitions (their CHECKs, DEFAULTs, types,
// missing unique indexes): the program's own schema is made in a new file and the rows of the
// program's columns are copied into it under the program's own constraints.

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <string>

namespace rolvane::restore_copy {

// The restore's new, empty trial file, with the chosen file (an absolute path) attached read-only as
// the schema "candidate", on a connection that trusts nothing in the file's schema and waits for
// another program's write to it. Statements on the file name it: "candidate.sqlite_master".
SQLite::Database openWithCandidate(const std::string& trial, const std::filesystem::path& file);

// Inside the caller's transaction on `copy` (from openWithCandidate): makes the program's own schema
// as version `version` (1 to 4) had it, and copies into it every row of the program's tables of that
// version from the candidate, in id order, together with the file's counters of handed-out ids.
// Names in the statements come from the program's own schema, never from the file. A table that is
// missing or has other columns than the program's throws FormatError(kRestoreRejectedMessage); a row
// that breaks the program's constraints (a duplicate, an empty required value, a value out of range,
// a reference to a missing row) or holds a value the program never writes (restore_values.h) throws
// FormatError naming its table and row.
void copyIntoOwnSchema(SQLite::Database& copy, int version);

} // namespace rolvane::restore_copy
