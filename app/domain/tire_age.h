#pragma once

// Rubber hardens with time whether or not a tire runs: a tire still kept counts as old from the day
// it reaches the age limit (a setting), counted from its purchase date or, without one, from the day
// its management began.

#include "domain/date.h"
#include "domain/records.h"

#include <optional>

namespace rolvane {

// The day a tire's age counts from.
Date ageStartDate(const Tire& tire);

// Whole years from the start date to `today`. A year is complete on the same day of the month; a
// start on 29 February completes its years on 28 February of a common year.
int ageInYears(const Tire& tire, const Date& today);

// The tire's age when it is `limitYears` or older and still kept (in use or stored); nothing else.
// A disposed tire is out of service and no longer ages in any way that matters.
std::optional<int> oldTireAge(const Tire& tire, const Date& today, int limitYears);

} // namespace rolvane
