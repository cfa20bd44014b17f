/*
 * Checks the month-end helpers. latestMonthEnd picks the month end to report for a given day, and
 * monthEndTitle names it. vehiclesMissingReading counts the vehicles in use that have no reading
 * on that date, and missingReadingsBanner words the warning from that count.
 */
#include "presentation/month_end.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

TEST(MonthEnd, LatestIsTodayOnAMonthsLastDayElseTheEndOfTheMonthBefore) {
    const struct {
        Date today;
        Date monthEnd;
    } cases[] = {
        {{2026, 12, 15}, {2026, 11, 30}}, {{2026, 11, 30}, {2026, 11, 30}}, {{2024, 12, 31}, {2024, 12, 31}},
        {{2024, 2, 29}, {2024, 2, 29}},   {{2024, 2, 28}, {2024, 1, 31}},   {{2023, 2, 28}, {2023, 2, 28}},
        {{2024, 3, 1}, {2024, 2, 29}},    {{2025, 1, 1}, {2024, 12, 31}},
    };
    // A day that is not its month's last day falls back to the month before: 2026-12-15 gives
    // 2026-11-30. In the leap year 2024, February 28 is not the last day, so it gives 2024-01-31,
    // while 2023-02-28 is kept as it stands.
    for (const auto& c : cases) {
        EXPECT_EQ(latestMonthEnd(c.today), c.monthEnd) << c.today.text();
    }
    EXPECT_EQ(monthEndTitle({2026, 11, 30}), "2026年11月末");
}

TEST(MonthEnd, BannerCountsActiveVehiclesWithoutTheMonthEndReading) {
    const std::vector<Vehicle> vehicles{
        {1, "1号車", "", "", true},
        {2, "2号車", "", "", true},
        {3, "3号車", "", "", false},
        {4, "4号車", "", "", true},
    };
    const auto reading = [](std::int64_t vehicle, const char* date) {
        MeterRow row;
        row.vehicleId = vehicle;
        row.recordDate = date;
        return row;
    };
    // 1号車 is read; 2号車 only after the month end; 3号車 has left service; 4号車 has no readings.
    const std::vector<MeterRow> rows{reading(1, "2026-11-30"), reading(2, "2026-12-01"),
                                     reading(2, "2026-10-31")};
    const Date monthEnd(2026, 11, 30);

    // Only a reading dated exactly on the month end counts. 2号車's readings on the day after and on
    // the month before do not count, and inactive 3号車 is skipped, so 2号車 and 4号車 make 2.
    EXPECT_EQ(vehiclesMissingReading(vehicles, rows, monthEnd), 2u);
    EXPECT_EQ(missingReadingsBanner(monthEnd, 2), "2026年11月末のメーターが未入力の車両があります（2台）");
    // The list holds only 1号車, which is read, and 3号車, which is inactive, so nothing is missing.
    EXPECT_EQ(vehiclesMissingReading({vehicles[0], vehicles[2]}, rows, monthEnd), 0u);
    // A count of zero gives an empty banner, so no warning is shown.
    EXPECT_EQ(missingReadingsBanner(monthEnd, 0), "");
}

} // namespace
} // namespace rolvane
