#pragma once

#include "domain/date.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <optional>
#include <string>

namespace rolvane::sql {

// Binds an optional value: absent becomes NULL.
void bindOptional(SQLite::Statement& statement, int index, const std::optional<std::int64_t>& value);
void bindOptional(SQLite::Statement& statement, int index, const std::optional<double>& value);
void bindOptional(SQLite::Statement& statement, int index, const std::optional<std::string>& value);

// Runs a COUNT(*) statement with integer arguments; absent counts as 0.
template <typename... Args> std::int64_t count(SQLite::Database& db, const char* sql, Args... args) {
    SQLite::Statement query(db, sql);
    int index = 1;
    (query.bind(index++, std::int64_t(args)), ...);
    if (!query.executeStep() || !query.getColumn(0).isInteger()) {
        return 0;
    }
    return query.getColumn(0).getInt64();
}

} // namespace rolvane::sql
