#include "data/sql/dialect.h"

namespace rolvane::sql {

const Dialect& sqliteDialect() {
    static const Dialect dialect{
        [](std::string_view expression) { return std::string(expression) + " COLLATE NOCASE"; },
    };
    return dialect;
}

const Dialect& postgresDialect() {
    static const Dialect dialect{
        // rolvane_nocase() is the server schema's own function; texts there are ordered by bytes.
        [](std::string_view expression) { return "rolvane_nocase(" + std::string(expression) + ")"; },
    };
    return dialect;
}

} // namespace rolvane::sql
