/*
 * Declares the tire register's enumerations, arrays listing every value of each, their stored-name
 * and label lookups, and the records for vehicles, tires and meter readings. Vehicle and Tire are
 * built from a stored row by fromMap and compare field by field. Lookups by name throw
 * ArgumentError, as noted below.
 */
#pragma once

#include "domain/date.h"
#include "domain/row_map.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rolvane {

enum class TireKind { summer, winter, other };
enum class TireStatus { inUse, stored, disposed };
enum class TirePosition {
    frontLeft,
    frontRight,
    rearLeftOuter,
    rearLeftInner,
    rearRightInner,
    rearRightOuter,
    spare,
    other
};

// The import readers search these arrays to match a cell's name or label, so a value missing from
// an array can never be imported.
inline constexpr std::array kAllTireKinds{TireKind::summer, TireKind::winter, TireKind::other};
inline constexpr std::array kAllTireStatuses{TireStatus::inUse, TireStatus::stored, TireStatus::disposed};
inline constexpr std::array kAllTirePositions{TirePosition::frontLeft,      TirePosition::frontRight,
                                              TirePosition::rearLeftOuter,  TirePosition::rearLeftInner,
                                              TirePosition::rearRightInner, TirePosition::rearRightOuter,
                                              TirePosition::spare,          TirePosition::other};

// Stored names are the values' names; lookups are exact and case-sensitive and throw ArgumentError.
std::string_view name(TireKind kind);
std::string_view name(TireStatus status);
std::string_view name(TirePosition position);
TireKind tireKindByName(std::string_view name);
TireStatus tireStatusByName(std::string_view name);
TirePosition tirePositionByName(std::string_view name);

// Japanese labels. inUse has none of its own (screens show where the tire is mounted): empty.
std::string_view label(TireKind kind);
std::string_view label(TireStatus status);
std::string_view label(TirePosition position);

struct Vehicle {
    std::optional<std::int64_t> id;
    std::string unitName;
    std::string registrationNumber;
    std::string notes;
    bool active = true;

    static Vehicle fromMap(const RowMap& row);
    bool operator==(const Vehicle&) const = default;
};

struct Tire {
    std::optional<std::int64_t> id;
    std::string number;
    std::string brand;
    std::string size;
    // The default of summer agrees with readImportKind, which reads an empty cell as summer.
    TireKind kind = TireKind::summer;
    std::optional<Date> purchaseDate;
    std::optional<std::int64_t> purchaseAmount;
    std::optional<std::int64_t> nextUnitPrice;
    std::int64_t replacementDistance = 0;
    std::optional<std::int64_t> initialDistance;
    Date managementStartDate;
    // Tread depths are real numbers; a distance worked out from them goes through the double
    // overload of MonthlyTotal::monthsToRun.
    std::optional<double> initialTreadDepth;
    std::optional<double> replacementTreadDepth;
    std::string notes;
    // The default of stored agrees with readImportStatus, which reads an empty cell as stored.
    TireStatus status = TireStatus::stored;

    static Tire fromMap(const RowMap& row);
    // The defaulted comparison includes id, so two records that differ only in id compare unequal.
    bool operator==(const Tire&) const = default;
};

struct MeterRecord {
    std::int64_t vehicleId = 0;
    Date recordDate;
    std::int64_t odometer = 0;
    bool confirmedZero = false;
};

} // namespace rolvane
