#pragma once

#include "data/app_database.h"
#include "domain/date.h"

namespace rolvane::testing {

// A fleet whose replacement plans fill the year of `today` and the next, as a planner meets it:
// - 1号車 to 8号車 read at every month end up to the end of last month (the busy ones also once this
//   month); 4号車 to 8号車 were last read 2 to 10 months ago, so their plans start earlier in the
//   year; 9号車 is read only in the middle of the month, so it has no monthly distance;
// - six tires on each, with round guide distances and distances before management chosen so that
//   their replacement months spread over the months still to come, a few already due;
// - tread inspections on some, so that the tread projection decides a few months;
// - a spare, a tire whose distance before management is unknown, tires without a next unit price, one
//   without a size;
// - stored tires: three new ones of 245/70R19.5, a worn one of 11R22.5 and two winter tires;
// - 14 replacement records of past tires, one without its planned distance;
// - the averaging period set to 12 months.
void fillPlanFleet(AppDatabase& database, const Date& today);

} // namespace rolvane::testing
