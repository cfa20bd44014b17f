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

} // namespace rolvane
