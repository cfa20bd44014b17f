#pragma once

// Fleets for the movement screen's tests, written through the store's public operations.

#include "data/app_database.h"

#include <cstdint>
#include <string>

namespace rolvane::testing {

// A small fleet whose every piece a test can name:
//   1号車 (readings, newest 15000): T-002 at 前左, T-003 at 後左外
//   2号車 (newest reading 30000):  T-004 at 前右
//   3号車 without readings, 9号車 not in use
//   T-001 stored, never mounted; T-005 stored after a finished period at 1号車 予備
struct SmallFleet {
    std::int64_t first = 0;
    std::int64_t second = 0;
    std::int64_t third = 0;
    std::int64_t retired = 0;
    std::int64_t storedTire = 0;
    std::int64_t frontLeftTire = 0;
    std::int64_t rearLeftTire = 0;
    std::int64_t secondTruckTire = 0;
    std::int64_t finishedTire = 0;
};
SmallFleet buildSmallFleet(AppDatabase& database);

// Six trucks with most wheels mounted, a history of rotations and season changes, and tires in
// storage: what the screen looks like in use.
void buildBusyFleet(AppDatabase& database);

std::int64_t addTire(AppDatabase& database, const std::string& number, const Date& start,
                     const std::string& brand = "ブリヂストン", const std::string& size = "11R22.5");

} // namespace rolvane::testing
