#pragma once

// A restore never takes over the chosen file's table definitions (their CHECKs, DEFAULTs, types,
// missing unique indexes): the program's own schema is made in a new file and the rows of the
// program's columns are copied into it, one by one, under the program's own constraints.

#include <SQLiteCpp/Database.h>

namespace rolvane::restore_copy {

// Makes in the new, empty file `copy` the program's own schema as version `version` (1 to 4) had it,
// and copies into it, in one transaction, every row of the program's tables of that version from
// `candidate`, in id order, together with the file's counters of handed-out ids. Names in the
// statements come from the program's own schema, never from the file. A table that is missing or
// has other columns than the program's throws FormatError(kRestoreRejectedMessage); a row that
// breaks the program's constraints (a duplicate, an empty required value, a value out of range, a
// reference to a missing row) or holds a value the program never writes (restore_values.h) throws
// FormatError naming its table and row.
void copyIntoOwnSchema(SQLite::Database& candidate, int version, SQLite::Database& copy);

} // namespace rolvane::restore_copy
