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
// reading belongs to the tire history. Built once per read instead of two lookups per reading.
class ReadingUses {
public:
    // `installations` in id order.
    explicit ReadingUses(const std::vector<InstallationEnds>& installations);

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
    struct Uses {
        std::int64_t count = 0;
        std::vector<std::string> tireNumbers;
    };

    void add(Key key, const std::optional<std::string>& tireNumber);

    std::unordered_map<Key, Uses, KeyHash> m_uses;
};

} // namespace rolvane
