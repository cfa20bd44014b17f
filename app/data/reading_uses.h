#pragma once

#include "domain/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace rolvane {

// Where one installation starts and ends, with its tire's number.
struct InstallationEnds {
    std::int64_t id = 0;
    std::int64_t vehicleId = 0;
    std::string startDate;
    std::int64_t startOdometer = 0;
    std::optional<std::string> endDate;
    std::optional<std::int64_t> endOdometer;
    std::optional<std::string> tireNumber;
};

// The installations that start or end at each reading (same vehicle, date and odometer): such a
// reading belongs to the tire history. Built once per read instead of two lookups per reading, from
// the installations as they are read.
class ReadingUses {
public:
    // Installations are added in id order.
    void add(const InstallationEnds& installation);

    // Sets the row's usage count and its distinct tire numbers joined by ",": starting installations
    // first, then ending ones, each in id order; absent when no installation uses the reading.
    void fill(MeterRow& row) const;

private:
    struct Key {
        std::int64_t vehicleId;
        std::string date;
        std::int64_t odometer;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    // The distinct tire numbers of the installations starting and of those ending at one reading.
    struct Uses {
        std::int64_t count = 0;
        std::vector<std::string> starting;
        std::vector<std::string> ending;
    };

    std::unordered_map<Key, Uses, KeyHash> m_uses;
};

} // namespace rolvane
