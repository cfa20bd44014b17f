#pragma once

#include "domain/row_map.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rolvane {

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

    static MeterRow fromMap(const RowMap& row);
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

    static InstallationRow fromMap(const RowMap& row);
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

    static InspectionRow fromMap(const RowMap& row);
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

    static ReplacementRow fromMap(const RowMap& row);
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

    static DashboardRow fromMap(const RowMap& row);
    bool operator==(const DashboardRow&) const = default;
};

} // namespace rolvane
