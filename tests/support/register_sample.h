#pragma once

#include "data/app_database.h"
#include "domain/date.h"

namespace rolvane::testing {

// The day the register sample is exported on.
inline constexpr Date kSampleExportDay{2024, 5, 15};

// A small register that reaches every kind of exported cell:
// - 1号車 with readings 2024-02-29 9,000 km, 03-31 10,000 km and 04-30 11,000 km;
// - T001 summer, every optional field filled (bought 2024-01-10 for 30,000 yen, next 32,000 yen,
//   guide 50,000 km, 1,200 km before management, tread 16.5 mm / 4.25 mm), mounted on 1号車 at
//   frontLeft since 2024-02-29;
// - T002 winter, disposed, no optional field, never mounted;
// - T003 other, stored, 5,000 km before management, guide 60,000 km;
// - inspections: T003 on 2024-04-01 12.5 mm at 5,000 km "目視", T002 on 2024-03-10 3.0 mm (distance
//   unknown);
// - replacements: T001 on 2024-04-15 "摩耗" 29,000 km of 30,000 km planned, T002 on 2024-03-01
//   "パンク" 1,000 km without a planned distance.
void fillRegisterSample(AppDatabase& database);

} // namespace rolvane::testing
