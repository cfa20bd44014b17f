#pragma once

// Where the two engines' SQL differs in the register's statements. Everything else is written once.

#include <string>
#include <string_view>

namespace rolvane::sql {

struct Dialect {
    // `expression` compared and ordered as SQLite's NOCASE does: ASCII letters folded, then bytes.
    std::string (*caseless)(std::string_view expression);
};

const Dialect& sqliteDialect();
const Dialect& postgresDialect();

} // namespace rolvane::sql
