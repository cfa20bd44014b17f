#pragma once

// Every setting of the program, one row each: its key in the settings table, its label and offered
// values on the settings screen, and its default. The settings table is a file anyone can edit: a
// stored value outside the offered ones reads as the default, so that no computation depends on an
// unchecked number.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

enum class Setting {
    averageMonths,
    fiscalStartMonth,
    orderLeadMonths,
    inspectionIntervalMonths,
    tireAgeLimitYears,
};

struct SettingDefinition {
    Setting setting;
    // The key in the settings table.
    const char* key;
    // The settings screen's label and the unit after each offered number ("3か月", "4月").
    const char* label;
    const char* unit;
    int defaultValue;
    std::vector<int> choices;
};

// In the settings screen's order.
const std::vector<SettingDefinition>& settingDefinitions();
const SettingDefinition& definitionOf(Setting setting);

bool isOffered(const SettingDefinition& definition, std::int64_t value);
// The offered value a stored text stands for; nothing when it is no whole number or not offered.
std::optional<int> offeredValue(const SettingDefinition& definition, const std::string& stored);
// The value a stored text stands for: the default when it is missing, no whole number or not offered.
int settingValue(const SettingDefinition& definition, const std::optional<std::string>& stored);
// The text the settings table keeps for a value.
std::string storedSettingText(int value);
// How an offered value reads on the settings screen: "6か月", "4月".
std::string choiceText(const SettingDefinition& definition, int value);

} // namespace rolvane
