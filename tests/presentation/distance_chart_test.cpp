/*
 * Checks distanceChart, which turns one vehicle's meter readings into monthly distances, marks the
 * months inside the averaging period, and builds a mean, labels, a table and an axis from them.
 * The fixture's readings feed both the chart and createPlans, so the chart's mean can be compared
 * with a plan's monthly average.
 */
#include "presentation/distance_chart.h"

#include "support/plan_rows.h"

#include <gtest/gtest.h>

namespace rolvane {

namespace {

// The expected distance for a month that has no figure.
constexpr auto gap = std::nullopt;
const Date today{2024, 5, 20};
constexpr std::int64_t truck = 10;

// Month ends read through the winter, the leap day included; April was read on the 28th only, and
// November not at all.
class DistanceChartTest : public ::testing::Test {
protected:
    // January gives 10,000 − 9,000 = 1,000, February 11,500 − 10,000 = 1,500 and March 12,000 −
    // 11,500 = 500. April has no reading on the 30th, and the missing end of November leaves both
    // November and December without a distance.
    DistanceChartTest() {
        rows.addReading(truck, "2023-10-31", 8000);
        rows.addReading(truck, "2023-12-31", 9000);
        rows.addReading(truck, "2024-01-31", 10000);
        rows.addReading(truck, "2024-02-29", 11500);
        rows.addReading(truck, "2024-03-31", 12000);
        rows.addReading(truck, "2024-04-28", 12900);
        rows.addReading(truck, "2024-05-10", 13000);
        // Another vehicle's readings never count.
        rows.addReading(20, "2024-04-30", 99000);
        rows.addReading(20, "2024-03-31", 1000);
        vehicle.id = truck;
        vehicle.unitName = "3号車";
    }

    testing::PlanRows rows;
    Vehicle vehicle;
};

TEST_F(DistanceChartTest, MonthsWithoutBothMonthEndsAreGaps) {
    const DistanceChart chart = distanceChart(vehicle, rows.inputs().meterRows, 3, today);

    ASSERT_EQ(chart.months.size(), std::size_t(kDistanceChartMonths));
    // With today in May 2024, the chart runs from May 2022 through April 2024.
    EXPECT_EQ(chart.months.front().month, Date(2022, 5, 1));
    const std::vector<MonthDistance> lastSix(chart.months.end() - 6, chart.months.end());
    // With a period of 3, the averaged flag marks February, March and April, whether or not a
    // month has a distance.
    EXPECT_EQ(lastSix, (std::vector<MonthDistance>{{Date(2023, 11, 1), gap, false},
                                                   {Date(2023, 12, 1), gap, false},
                                                   {Date(2024, 1, 1), 1000, false},
                                                   {Date(2024, 2, 1), 1500, true},
                                                   {Date(2024, 3, 1), 500, true},
                                                   {Date(2024, 4, 1), gap, true}}));
    EXPECT_EQ(chart.monthLabels.back(), "2024\n4月");
    // The table runs newest first: April, March, February, January.
    EXPECT_EQ(chart.table.rows.front(), (std::vector<std::string>{"2024年4月", "記録なし", "平均対象"}));
    EXPECT_EQ(chart.table.rows[2], (std::vector<std::string>{"2024年2月", "1,500km", "平均対象"}));
    EXPECT_EQ(chart.table.rows[3], (std::vector<std::string>{"2024年1月", "1,000km", ""}));
}

TEST_F(DistanceChartTest, TheMeanIsTheForecastsAverage) {
    rows.addTire(1);
    rows.mountOpen(1, truck, TirePosition::frontLeft, "2023-10-31", 8000);
    for (const int months : {3, 6, 12}) {
        const PlanInputs inputs = rows.inputs(months);
        const DistanceChart chart = distanceChart(vehicle, inputs.meterRows, months, today);
        const ReplacementPlan plan = createPlans(inputs, today).front();
        ASSERT_TRUE(chart.averageKm) << months;
        EXPECT_EQ(*chart.averageKm, plan.averageMonthlyKm) << months;
        // Exactly as many months are flagged as the averaging period holds.
        EXPECT_EQ(std::count_if(chart.months.begin(), chart.months.end(),
                                [](const MonthDistance& month) { return month.averaged; }),
                  months);
    }
    const DistanceChart chart = distanceChart(vehicle, rows.inputs().meterRows, 3, today);
    // The mean of 1,500 and 500 is 1,000, because the April gap is left out rather than counted as
    // zero.
    EXPECT_EQ(chart.averageLabel, "平均 1,000km（直近3か月）");
    EXPECT_EQ(chart.plotNote, "");
}

TEST_F(DistanceChartTest, APeriodWithoutDistancesHasNoMean) {
    // Dated in January 2024, the period covers October to December 2023, and none of those months
    // has both of its month ends read.
    const DistanceChart chart = distanceChart(vehicle, rows.inputs().meterRows, 3, Date(2024, 1, 10));
    EXPECT_EQ(chart.averageKm, std::nullopt);
    EXPECT_EQ(chart.averageLabel, "平均なし（直近3か月に記録なし）");
    EXPECT_EQ(chart.plotNote, "平均対象期間に記録がありません");
    EXPECT_EQ(chart.axis.maximum, 1000);
}

} // namespace

} // namespace rolvane
