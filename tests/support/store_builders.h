#pragma once

#include "data/sql_store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rolvane::testing {

// A date from its stored text, e.g. day("2024-05-01").
Date day(std::string_view text);

// A new stored summer tire with a replacement distance of 50,000 km.
Tire newTire(const std::string& number, std::optional<std::int64_t> initialDistance = 0);

std::int64_t addVehicle(SqlStore& db, const std::string& unitName, bool active = true);
std::int64_t addTire(SqlStore& db, const std::string& number,
                     std::optional<std::int64_t> initialDistance = 0);
void addReading(SqlStore& db, std::int64_t vehicleId, std::string_view date, std::int64_t odometer,
                bool confirmedZero = false);

// The id of the tire's open installation; throws when it has none.
std::int64_t openInstallationOf(SqlStore& db, std::int64_t tireId);
// The id of the vehicle's reading on that date; throws when it has none.
std::int64_t readingId(SqlStore& db, std::int64_t vehicleId, std::string_view date);
// An installation row written straight into the table, past the store's checks and without its
// readings: the shape of old or damaged data.
struct RawInstallation {
    std::int64_t tireId = 0;
    std::int64_t vehicleId = 0;
    std::string position;
    std::string startDate;
    std::int64_t startOdometer = 0;
    std::optional<std::string> endDate = std::nullopt;
    std::optional<std::int64_t> endOdometer = std::nullopt;
};
void insertRawInstallation(SqlStore& db, const RawInstallation& row);
// Runs one raw SQL statement, for states the store's writes cannot reach (damaged or old data).
void execSql(SqlStore& db, const std::string& sql);

} // namespace rolvane::testing
