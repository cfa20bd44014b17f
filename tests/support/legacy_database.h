#pragma once

#include <SQLiteCpp/Database.h>

#include <string>

namespace rolvane::testing {

// Creates a file in the stored format of an older schema version (1, 2 or 3) with its two
// settings rows and no other data, and returns the open connection for filling it.
// Version 1 has no brand options and no tread columns; versions 2 and 3 add the brand options.
SQLite::Database createLegacyDatabase(const std::string& path, int version);

} // namespace rolvane::testing
