#pragma once

// The values the settings screen offers. The settings table is a file anyone can edit: a stored value
// outside these choices is read as the default, so that no computation depends on an unchecked number.

#include <array>
#include <cstdint>

namespace rolvane {

// The periods over which the average monthly distance can be taken.
inline constexpr std::array<int, 3> kAverageMonthChoices{3, 6, 12};
inline constexpr int kDefaultAverageMonths = 3;
inline constexpr int kDefaultFiscalStartMonth = 4;

bool isAverageMonthChoice(std::int64_t months);
// A month number, 1 to 12.
bool isFiscalStartMonthChoice(std::int64_t month);

// Months between placing an order and having the tires.
inline constexpr std::array<int, 4> kLeadTimeChoices{0, 1, 2, 3};
inline constexpr int kDefaultLeadTimeMonths = 1;
inline const char* const kLeadTimeSettingKey = "order_lead_months";
bool isLeadTimeChoice(std::int64_t months);

} // namespace rolvane
