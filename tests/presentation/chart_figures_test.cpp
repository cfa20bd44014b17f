/*
 * Checks roundAxis, which picks a round step and top for a chart's value axis and labels the ticks
 * with grouped thousands. It also checks purchaseChart, which sums a year plan's replacements into
 * monthly amounts and tire counts, a table and an axis.
 */
#include "presentation/chart_figures.h"
#include "presentation/purchase_chart.h"

#include <gtest/gtest.h>

#include <numeric>

namespace rolvane {

namespace {

// One axis case: the largest value to show, the step limit, the expected top, and the labels of
// the first step and the top tick.
struct AxisCase {
    double largest;
    int maximumSteps;
    double maximum;
    std::string firstStep;
    std::string top;
};

TEST(RoundAxisTest, StepsAreRoundAndLabelsGrouped) {
    const AxisCase cases[] = {
        {9350, 5, 10000, "2,000", "10,000"},
        {10000, 5, 10000, "2,000", "10,000"},
        {16, 8, 16, "2", "16"},
        {13.5, 8, 14, "2", "14"},
        {0, 5, 1, "1", "1"},
        {1234567, 5, 1500000, "500,000", "1,500,000"},
    };
    for (const AxisCase& c : cases) {
        const ChartAxis axis = roundAxis(c.largest, c.maximumSteps);
        EXPECT_EQ(axis.maximum, c.maximum) << c.largest;
        ASSERT_GE(axis.ticks.size(), 2u);
        EXPECT_EQ(axis.ticks[0], (AxisTick{0, "0"}));
        EXPECT_EQ(axis.ticks[1].label, c.firstStep) << c.largest;
        EXPECT_EQ(axis.ticks.back().label, c.top) << c.largest;
        // Ticks include the zero tick, so there is one step fewer than ticks: 10,000 in steps of
        // 2,000 is six ticks and five steps.
        EXPECT_LE(int(axis.ticks.size()) - 1, c.maximumSteps) << c.largest;
    }
}

// Only the month and the next price are set, and every plan falls on the first of a 2025 month.
ReplacementPlan planIn(int month, std::optional<std::int64_t> price) {
    ReplacementPlan plan;
    plan.replacementMonth = Date(2025, month, 1);
    plan.tire.nextUnitPrice = price;
    return plan;
}

TEST(PurchaseChartTest, MonthsAddUpToTheYearsBudget) {
    const std::vector plans{planIn(3, 52800), planIn(3, 34100), planIn(3, std::nullopt), planIn(11, 52800),
                            planIn(1, 9999)};
    const YearPlan year = yearPlan(plans, 2025);

    const PurchaseChart chart = purchaseChart(year);
    // Months are zero based, so index 2 is March: 52,800 + 34,100 = 86,900, and the plan without a
    // price still counts as a tire but adds nothing.
    EXPECT_EQ(chart.amounts[2], 86900);
    EXPECT_EQ(chart.counts[2], 3u);
    EXPECT_EQ(chart.amounts[10], 52800);
    EXPECT_EQ(std::accumulate(chart.amounts.begin(), chart.amounts.end(), std::int64_t(0)), year.budget);
    EXPECT_EQ(chart.table.rows[2], (std::vector<std::string>{"3月", "3本", "86,900円"}));
    // The total row is 86,900 + 52,800 + 9,999 = 149,699 over five tires.
    EXPECT_EQ(chart.table.rows.back(), (std::vector<std::string>{"合計", "5本", "149,699円"}));
    // The largest month, 86,900, rounds the axis up to 100,000.
    EXPECT_EQ(chart.axis.maximum, 100000);
}

} // namespace

} // namespace rolvane
