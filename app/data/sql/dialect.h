#pragma once

// Where the two engines' SQL differs in the register's statements. Everything else is written once.

#include <string>
#include <string_view>

namespace rolvane::sql {

struct Dialect {
    // `expression` compared and ordered as SQLite's NOCASE does: ASCII letters folded, then bytes.
    std::string (*caseless)(std::string_view expression);
    // Inserts a tread inspection (tire_id, inspection_date, tread_depth, tire_distance, notes); one of
    // the same tire and day is replaced.
    const char* saveInspection;
};

const Dialect& sqliteDialect();
const Dialect& postgresDialect();

} // namespace rolvane::sql
