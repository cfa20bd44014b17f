/*
 * Checks a stored setting number against what the settings screen offers: average months and lead
 * time by membership in their arrays, and the fiscal start month by the range 1 to 12.
 */
#include "domain/setting_choices.h"

#include <algorithm>

namespace rolvane {

bool isAverageMonthChoice(std::int64_t months) {
    return std::find(kAverageMonthChoices.begin(), kAverageMonthChoices.end(), months) !=
           kAverageMonthChoices.end();
}

bool isFiscalStartMonthChoice(std::int64_t month) {
    return month >= 1 && month <= 12;
}

bool isLeadTimeChoice(std::int64_t months) {
    return std::find(kLeadTimeChoices.begin(), kLeadTimeChoices.end(), months) != kLeadTimeChoices.end();
}

} // namespace rolvane
