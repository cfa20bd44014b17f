#include "data/sql/dialect.h"

namespace rolvane::sql {

const Dialect& sqliteDialect() {
    static const Dialect dialect{
        [](std::string_view expression) { return std::string(expression) + " COLLATE NOCASE"; },
        "INSERT OR REPLACE INTO tread_inspections (tire_id, inspection_date, tread_depth, tire_distance, "
        "notes) "
        "VALUES (?, ?, ?, ?, ?)",
    };
    return dialect;
}

const Dialect& postgresDialect() {
    static const Dialect dialect{
        // rolvane_nocase() is the server schema's own function; texts there are ordered by bytes.
        [](std::string_view expression) { return "rolvane_nocase(" + std::string(expression) + ")"; },
        "INSERT INTO tread_inspections (tire_id, inspection_date, tread_depth, tire_distance, notes) "
        "VALUES (?, ?, ?, ?, ?) ON CONFLICT (tire_id, inspection_date) DO UPDATE SET "
        "tread_depth = excluded.tread_depth, tire_distance = excluded.tire_distance, notes = excluded.notes",
    };
    return dialect;
}

} // namespace rolvane::sql
