/*
 * Counts, for each vehicle reading, the installations that start or end there, with their tire
 * numbers. add builds the map from the installations, and fill then writes the counts into meter
 * rows, so the map must be complete before fill is called.
 */
#include "data/reading_uses.h"

#include <algorithm>
#include <functional>

namespace rolvane {

std::size_t ReadingUses::KeyHash::operator()(const Key& key) const {
    const std::size_t vehicle = std::hash<std::int64_t>{}(key.vehicleId);
    const std::size_t date = std::hash<std::string>{}(key.date);
    const std::size_t odometer = std::hash<std::int64_t>{}(key.odometer);
    // Combines the three hashes with the factor 31; size_t wraps on overflow, which is defined for
    // unsigned types.
    return (vehicle * 31 + date) * 31 + odometer;
}

namespace {

bool contains(const std::vector<std::string>& numbers, const std::string& number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

void addDistinct(std::vector<std::string>& numbers, const std::optional<std::string>& number) {
    if (number && !contains(numbers, *number)) {
        numbers.push_back(*number);
    }
}

} // namespace

void ReadingUses::add(const InstallationEnds& installation) {
    // operator[] makes an empty entry the first time a reading is seen.
    Uses& atStart = m_uses[{installation.vehicleId, installation.startDate, installation.startOdometer}];
    ++atStart.count;
    addDistinct(atStart.starting, installation.tireNumber);
    // An installation still on the vehicle has no end reading and is counted only at its start.
    if (!installation.endDate || !installation.endOdometer) {
        return;
    }
    // An installation that starts and ends at one reading is counted once.
    if (*installation.endDate == installation.startDate &&
        *installation.endOdometer == installation.startOdometer) {
        return;
    }
    Uses& atEnd = m_uses[{installation.vehicleId, *installation.endDate, *installation.endOdometer}];
    ++atEnd.count;
    addDistinct(atEnd.ending, installation.tireNumber);
}

void ReadingUses::fill(MeterRow& row) const {
    // Reset first, so a row that was filled before keeps no old values when no installation uses
    // its reading.
    row.usageCount = 0;
    row.usageTires.reset();
    const auto found = m_uses.find(Key{row.vehicleId, row.recordDate, row.odometer});
    if (found == m_uses.end()) {
        return;
    }
    const Uses& uses = found->second;
    row.usageCount = uses.count;
    const auto join = [&](const std::string& number) {
        row.usageTires = row.usageTires ? *row.usageTires + "," + number : number;
    };
    for (const std::string& number : uses.starting) {
        join(number);
    }
    for (const std::string& number : uses.ending) {
        // Example: tire T1 starts and T2 and T1 end at one reading: count 3, usageTires "T1,T2".
        if (!contains(uses.starting, number)) {
            join(number);
        }
    }
}

} // namespace rolvane
