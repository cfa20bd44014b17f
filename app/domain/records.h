#pragma once

// The records that cross the program: the three saved records, their enumerations, and the result
// rows of the store's reads.

#include "domain/date.h"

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

    bool operator==(const Vehicle&) const = default;
};

struct Tire {
    std::optional<std::int64_t> id;
    std::string number;
    std::string brand;
    std::string size;
    TireKind kind = TireKind::summer;
    std::optional<Date> purchaseDate;
    std::optional<std::int64_t> purchaseAmount;
    std::optional<std::int64_t> nextUnitPrice;
    std::int64_t replacementDistance = 0;
    std::optional<std::int64_t> initialDistance;
    Date managementStartDate;
    std::optional<double> initialTreadDepth;
    std::optional<double> replacementTreadDepth;
    std::string notes;
    TireStatus status = TireStatus::stored;

    bool operator==(const Tire&) const = default;
};

struct MeterRecord {
    std::int64_t vehicleId = 0;
    Date recordDate;
    std::int64_t odometer = 0;
    bool confirmedZero = false;
};

// A tread depth measured at an inspection; a second one of the tire on the same day replaces the first.
struct InspectionRecord {
    std::int64_t tireId = 0;
    Date date;
    double treadDepth = 0;
    std::string notes;
};

// A vehicle's day: where a reading is kept.
struct VehicleDay {
    std::int64_t vehicleId = 0;
    Date date;
    auto operator<=>(const VehicleDay&) const = default;
};

// Result rows of the store's reads. Fields mirror the columns; dates stay in their stored
// "yyyy-MM-dd" text, positions in their stored name.

struct MeterRow {
    std::int64_t id = 0;
    std::int64_t vehicleId = 0;
    std::string recordDate;
    std::int64_t odometer = 0;
    bool confirmedZero = false;
    std::string unitName;
    // The installations that start or end at this reading; an absent column reads as 0.
    std::int64_t usageCount = 0;
    std::optional<std::string> usageTires;

    bool operator==(const MeterRow&) const = default;
};

struct InstallationRow {
    std::int64_t id = 0;
    std::int64_t tireId = 0;
    std::int64_t vehicleId = 0;
    std::string position;
    std::string startDate;
    std::int64_t startOdometer = 0;
    std::optional<std::string> endDate;
    std::optional<std::int64_t> endOdometer;
    std::optional<std::string> removalReason;
    std::string tireNumber;
    std::string unitName;

    bool operator==(const InstallationRow&) const = default;
};

struct InspectionRow {
    std::int64_t id = 0;
    std::int64_t tireId = 0;
    std::string inspectionDate;
    double treadDepth = 0;
    std::optional<std::int64_t> tireDistance;
    std::string notes;
    std::string tireNumber;

    bool operator==(const InspectionRow&) const = default;
};

struct ReplacementRow {
    std::int64_t id = 0;
    std::int64_t tireId = 0;
    std::string replacementDate;
    std::string reason;
    std::optional<std::int64_t> actualDistance;
    std::optional<std::int64_t> plannedDistance;
    std::string notes;
    std::string tireNumber;

    bool operator==(const ReplacementRow&) const = default;
};

// One tire with where it is mounted now; the export's source.
struct DashboardRow {
    // Every column of the tire, as stored.
    std::int64_t id = 0;
    std::string number;
    std::string brand;
    std::string size;
    std::string kind;
    std::optional<std::string> purchaseDate;
    std::optional<std::int64_t> purchaseAmount;
    std::optional<std::int64_t> nextUnitPrice;
    std::int64_t replacementDistance = 0;
    std::optional<std::int64_t> initialDistance;
    std::string managementStartDate;
    std::optional<double> initialTreadDepth;
    std::optional<double> replacementTreadDepth;
    std::string notes;
    std::string status;
    std::string createdAt;
    // The open installation, absent when the tire is not mounted.
    std::optional<std::int64_t> vehicleId;
    std::optional<std::string> position;
    std::optional<std::string> startDate;
    std::optional<std::int64_t> startOdometer;
    std::optional<std::string> unitName;
    std::optional<std::string> latestDate;
    std::optional<std::int64_t> latestOdometer;
    std::int64_t averageMonths = 3;

    bool operator==(const DashboardRow&) const = default;
};

} // namespace rolvane
