/*
 * Holds one definition row per setting and turns the settings table's stored text into a value the
 * program can use. A stored text is parsed by wholeNumber and then accepted only when it equals
 * one of the definition's choices; anything else becomes the default. Each default in the table is
 * itself among its row's choices, so settingValue always returns an offered number.
 */
#include "domain/settings.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <stdexcept>

namespace rolvane {

namespace {

std::vector<int> oneToTwelve() {
    std::vector<int> months(12);
    std::iota(months.begin(), months.end(), 1);
    return months;
}

// Skips one leading '+', which from_chars rejects, and then requires the digits to cover the whole
// text: "+6" gives 6, while "", "+", " 6", "6x" and numbers outside int64 give nothing.
std::optional<std::int64_t> wholeNumber(const std::string& text) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    std::int64_t value = 0;
    const auto [rest, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc() || rest != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

const std::vector<SettingDefinition>& settingDefinitions() {
    // Built once, on the first call; this order is the settings screen's order, and definitionOf
    // searches it from the front.
    static const std::vector<SettingDefinition> definitions{
        {Setting::averageMonths, "average_months", "月平均の対象期間", "か月", 3, {3, 6, 12}},
        {Setting::fiscalStartMonth, "fiscal_start_month", "年度開始月", "月", 4, oneToTwelve()},
        {Setting::orderLeadMonths, "order_lead_months", "発注リードタイム", "か月", 1, {0, 1, 2, 3}},
        {Setting::inspectionIntervalMonths,
         "inspection_interval_months",
         "点検の間隔",
         "か月",
         3,
         {1, 2, 3, 6}},
        {Setting::tireAgeLimitYears,
         "tire_age_limit_years",
         "古いタイヤの目安",
         "年",
         6,
         {5, 6, 7, 8, 9, 10}},
    };
    return definitions;
}

const SettingDefinition& definitionOf(Setting setting) {
    for (const SettingDefinition& definition : settingDefinitions()) {
        if (definition.setting == setting) {
            return definition;
        }
    }
    // Reached only for a Setting value that has no row in the table.
    throw std::invalid_argument("unknown setting");
}

bool isOffered(const SettingDefinition& definition, std::int64_t value) {
    return std::find(definition.choices.begin(), definition.choices.end(), value) != definition.choices.end();
}

std::optional<int> offeredValue(const SettingDefinition& definition, const std::string& stored) {
    const std::optional<std::int64_t> value = wholeNumber(stored);
    if (!value || !isOffered(definition, *value)) {
        return std::nullopt;
    }
    // The narrowing cannot lose digits, since the value equals one of the definition's int
    // choices.
    return int(*value);
}

int settingValue(const SettingDefinition& definition, const std::optional<std::string>& stored) {
    return stored ? offeredValue(definition, *stored).value_or(definition.defaultValue)
                  : definition.defaultValue;
}

std::string storedSettingText(int value) {
    return std::to_string(value);
}

std::string choiceText(const SettingDefinition& definition, int value) {
    return std::to_string(value) + definition.unit;
}

} // namespace rolvane
