#include "data/reading_uses.h"

#include <algorithm>
#include <functional>

namespace rolvane {

std::size_t ReadingUses::KeyHash::operator()(const Key& key) const {
    const std::size_t vehicle = std::hash<std::int64_t>{}(key.vehicleId);
    const std::size_t date = std::hash<std::string>{}(key.date);
    const std::size_t odometer = std::hash<std::int64_t>{}(key.odometer);
    return (vehicle * 31 + date) * 31 + odometer;
}

ReadingUses::ReadingUses(const std::vector<InstallationEnds>& installations) {
    for (const InstallationEnds& installation : installations) {
        add({installation.vehicleId, installation.startDate, installation.startOdometer},
            installation.tireNumber);
    }
    for (const InstallationEnds& installation : installations) {
        if (!installation.endDate || !installation.endOdometer) {
            continue;
        }
        // An installation that starts and ends at one reading is counted once.
        if (*installation.endDate == installation.startDate &&
            *installation.endOdometer == installation.startOdometer) {
            continue;
        }
        add({installation.vehicleId, *installation.endDate, *installation.endOdometer},
            installation.tireNumber);
    }
}

void ReadingUses::add(Key key, const std::optional<std::string>& tireNumber) {
    Uses& uses = m_uses[std::move(key)];
    ++uses.count;
    if (tireNumber &&
        std::find(uses.tireNumbers.begin(), uses.tireNumbers.end(), *tireNumber) == uses.tireNumbers.end()) {
        uses.tireNumbers.push_back(*tireNumber);
    }
}

void ReadingUses::fill(MeterRow& row) const {
    row.usageCount = 0;
    row.usageTires.reset();
    const auto found = m_uses.find(Key{row.vehicleId, row.recordDate, row.odometer});
    if (found == m_uses.end()) {
        return;
    }
    row.usageCount = found->second.count;
    for (const std::string& number : found->second.tireNumbers) {
        row.usageTires = row.usageTires ? *row.usageTires + "," + number : number;
    }
}

} // namespace rolvane
