/*
 * Checks how a stored setting text is read back. A text counts only when it reads fully as a
 * number that the setting offers among its choices; anything else gives the setting's default. The
 * second test holds the definition table to its own rules: unique keys, a default that is offered,
 * and a lookup that returns the table's own row.
 */
#include "domain/settings.h"

#include <gtest/gtest.h>

#include <set>

namespace rolvane {

namespace {

// A leading plus is accepted, so "+12" reads as 12. A trailing space, an empty text, a letter, an
// unoffered number such as "5" for averageMonths, and numbers as large as "2147483648" all give
// the default instead.
TEST(Settings, StoredTextsReadAsOfferedValuesOrTheDefault) {
    const struct {
        Setting setting;
        std::optional<std::string> stored;
        int value;
    } cases[] = {
        {Setting::averageMonths, "6", 6},
        {Setting::averageMonths, "+12", 12},
        {Setting::averageMonths, std::nullopt, 3},
        {Setting::averageMonths, "5", 3},
        {Setting::averageMonths, "x", 3},
        {Setting::averageMonths, "6 ", 3},
        {Setting::averageMonths, "", 3},
        {Setting::fiscalStartMonth, "1", 1},
        {Setting::fiscalStartMonth, "12", 12},
        {Setting::fiscalStartMonth, "13", 4},
        {Setting::fiscalStartMonth, "0", 4},
        {Setting::orderLeadMonths, "0", 0},
        {Setting::orderLeadMonths, "3", 3},
        {Setting::orderLeadMonths, "-1", 1},
        {Setting::orderLeadMonths, "4", 1},
        {Setting::orderLeadMonths, "2147483648", 1},
        {Setting::orderLeadMonths, "99999999999999999999", 1},
        {Setting::inspectionIntervalMonths, "6", 6},
        {Setting::inspectionIntervalMonths, "4", 3},
        {Setting::tireAgeLimitYears, std::nullopt, 6},
        {Setting::tireAgeLimitYears, "5", 5},
        {Setting::tireAgeLimitYears, "10", 10},
        {Setting::tireAgeLimitYears, "4", 6},
        {Setting::tireAgeLimitYears, "11", 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settingValue(definitionOf(c.setting), c.stored), c.value)
            << definitionOf(c.setting).key << " " << c.stored.value_or("(none)");
    }
}

TEST(Settings, EveryRowHasItsOwnKeyAndOffersItsDefault) {
    std::set<std::string> keys;
    for (const SettingDefinition& definition : settingDefinitions()) {
        EXPECT_TRUE(keys.insert(definition.key).second) << definition.key;
        EXPECT_TRUE(isOffered(definition, definition.defaultValue)) << definition.key;
        // Comparing addresses checks that definitionOf hands back the row held in the table
        // itself.
        EXPECT_EQ(&definitionOf(definition.setting), &definition);
        // The last choice, written with storedSettingText, must read back as the same value.
        EXPECT_EQ(settingValue(definition, storedSettingText(definition.choices.back())),
                  definition.choices.back());
    }
    EXPECT_EQ(choiceText(definitionOf(Setting::averageMonths), 6), "6か月");
    EXPECT_EQ(choiceText(definitionOf(Setting::fiscalStartMonth), 4), "4月");
    EXPECT_EQ(choiceText(definitionOf(Setting::tireAgeLimitYears), 6), "6年");
}

} // namespace

} // namespace rolvane
