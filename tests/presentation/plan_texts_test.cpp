/*
 * Checks the wording and layout helpers of the replacement plan screen. It covers the month grid's
 * column count by width, the budget summary figures, the current-month test, a plan box's lines
 * and tooltip, tread depth rounding, and actual-versus-planned replacement distances. It also
 * checks that only the twelve newest replacements are compared.
 */
#include "presentation/formats.h"
#include "presentation/plan_texts.h"

#include <gtest/gtest.h>

namespace rolvane {

namespace {

// Makes a replacement with a fixed number, date and reason, so only the two distances vary between
// cases.
ReplacementRow replacement(std::optional<std::int64_t> actual, std::optional<std::int64_t> planned) {
    ReplacementRow row;
    row.tireNumber = "T001";
    row.replacementDate = "2024-04-15";
    row.reason = "摩耗";
    row.actualDistance = actual;
    row.plannedDistance = planned;
    return row;
}

// Fills every field the plan box and tooltip read. Tests then change one field at a time.
ReplacementPlan datedPlan() {
    ReplacementPlan plan;
    plan.tire.number = "T001";
    plan.unitName = "1号車";
    plan.position = TirePosition::frontLeft;
    plan.replacementMonth = Date(2024, 9, 1);
    plan.distanceAtReplacement = 45000;
    plan.currentDistance = 24000;
    plan.averageMonthlyKm = 1234.5;
    plan.monthsWithData = 2;
    plan.missingMonths = 1;
    plan.latestRecordDate = Date(2024, 5, 10);
    plan.basis = "走行距離";
    return plan;
}

} // namespace

TEST(PlanTexts, MonthGridColumnsFollowTheWidth) {
    const struct {
        int width;
        int columns;
    } cases[] = {
        {2000, 4}, {1250, 4}, {1249, 3}, {1000, 3}, {850, 3}, {849, 2}, {560, 2}, {559, 1}, {0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(monthGridColumns(c.width), c.columns) << c.width;
    }
}

TEST(PlanTexts, SummaryFigures) {
    YearPlan year;
    year.plans.resize(3);
    year.budget = 1234000;
    // The first figure counts year.plans (3本) and the budget gets yen grouping. The second and
    // third arguments are shown as given, with 本 and か月. An empty YearPlan gives zero for both.
    EXPECT_EQ(budgetSummaryTexts(year, 2, 6), (BudgetSummaryTexts{"3本", "1,234,000円", "2本", "6か月"}));
    EXPECT_EQ(budgetSummaryTexts(YearPlan{}, 0, 3), (BudgetSummaryTexts{"0本", "0円", "0本", "3か月"}));
    EXPECT_EQ(yearText(2025), "2025年");
    EXPECT_EQ(monthText(4), "4月");
}

TEST(PlanTexts, CurrentMonthIsTheSameYearAndMonthAsToday) {
    const Date today{2024, 5, 20};
    const struct {
        Date month;
        bool current;
    } cases[] = {
        {{2024, 5, 1}, true},  {{2024, 5, 31}, true}, {{2024, 4, 1}, false},
        {{2024, 6, 1}, false}, {{2023, 5, 1}, false}, {{2025, 5, 1}, false},
    };
    for (const auto& c : cases) {
        // Only year and month are compared: the 1st and 31st of May both match May 20, while the
        // same month in another year does not.
        EXPECT_EQ(isCurrentMonth(c.month, today), c.current) << c.month.text();
    }
}

TEST(PlanTexts, PlanBoxLines) {
    ReplacementPlan plan = datedPlan();
    // The title is the number and unit name joined by a full-width space. The detail adds 基準 to
    // the basis, then the grouped forecast distance and the position label.
    EXPECT_EQ(planTitle(plan), "T001　1号車");
    EXPECT_EQ(planDetail(plan), "走行距離基準・予想 45,000km・前左");
    plan.basis = "残り溝";
    plan.position = TirePosition::rearRightInner;
    plan.distanceAtReplacement = 1234567;
    EXPECT_EQ(planDetail(plan), "残り溝基準・予想 1,234,567km・後右内");
}

TEST(PlanTexts, PlanTooltipHasSixLines) {
    ReplacementPlan plan = datedPlan();
    plan.basis = "残り溝";
    plan.estimatedTreadDepth = 11.24;
    // The average is rounded to whole km, so 1234.5 becomes 1,235. The depth has one decimal, so
    // 11.24 becomes 11.2. The record date is shown with slashes.
    EXPECT_EQ(planTooltip(plan), "最新確認日: 2024/05/10\n"
                                 "現在距離: 24,000km\n"
                                 "月平均: 1,235km\n"
                                 "判定基準: 残り溝\n"
                                 "推定残り溝: 11.2mm\n"
                                 "実績: 2か月・不足1か月");
    plan.estimatedTreadDepth.reset();
    plan.averageMonthlyKm = 999.49;
    // 999.49 rounds down to 999, and a missing depth reads データ不足.
    EXPECT_EQ(planTooltip(plan), "最新確認日: 2024/05/10\n"
                                 "現在距離: 24,000km\n"
                                 "月平均: 999km\n"
                                 "判定基準: 残り溝\n"
                                 "推定残り溝: データ不足\n"
                                 "実績: 2か月・不足1か月");
}

TEST(PlanTexts, TreadDepthHasOneDecimalPlace) {
    const struct {
        std::optional<double> depth;
        const char* text;
    } cases[] = {
        {std::nullopt, "データ不足"},
        {8.0, "8.0mm"},
        {11.24, "11.2mm"},
        {11.26, "11.3mm"},
        // Halves go away from zero.
        {11.25, "11.3mm"},
        {4.75, "4.8mm"},
        {0.0, "0.0mm"},
        // Below the replacement depth the projection may go under zero.
        {-0.25, "-0.3mm"},
        {-1.04, "-1.0mm"},
    };
    // The cases pin one-decimal rounding with halves away from zero, so 11.25 gives 11.3 and -0.25
    // gives -0.3. The value -99 only labels a missing depth in failure output.
    for (const auto& c : cases) {
        EXPECT_EQ(treadDepthText(c.depth), c.text) << c.depth.value_or(-99);
    }
}

TEST(PlanTexts, AProjectionBelowZeroSaysTheTireIsPastItsLine) {
    const struct {
        std::optional<double> depth;
        const char* text;
    } cases[] = {
        {-18.2, "交換基準を下回っています（推定 0.0mm未満）"},
        {-0.04, "交換基準を下回っています（推定 0.0mm未満）"},
        {0.0, "0.0mm"},
        {3.26, "3.3mm"},
        {std::nullopt, "データ不足"},
    };
    // Unlike treadDepthText, any negative value gives the past-the-line text, even -0.04, which
    // would round to -0.0. Zero stays 0.0mm.
    for (const auto& c : cases) {
        EXPECT_EQ(estimatedTreadText(c.depth), c.text) << c.depth.value_or(-99);
    }
    ReplacementPlan plan = datedPlan();
    plan.estimatedTreadDepth = -18.2;
    // The tooltip's depth line uses this wording, not the plain rounded one.
    EXPECT_NE(planTooltip(plan).find("推定残り溝: 交換基準を下回っています（推定 0.0mm未満）"),
              std::string::npos);
}

TEST(PlanTexts, ReplacementComparedWithItsPlan) {
    using Kind = DifferenceKind;
    const struct {
        std::optional<std::int64_t> actual;
        std::optional<std::int64_t> planned;
        const char* distances;
        std::optional<DistanceDifference> difference;
    } cases[] = {
        {31000, 30000, "実績 31,000km ／ 計画 30,000km", DistanceDifference{"+1,000km", Kind::reachedPlan}},
        {29000, 30000, "実績 29,000km ／ 計画 30,000km", DistanceDifference{"-1,000km", Kind::shortOfPlan}},
        {30000, 30000, "実績 30,000km ／ 計画 30,000km", DistanceDifference{"+0km", Kind::reachedPlan}},
        {0, 1234567, "実績 0km ／ 計画 1,234,567km", DistanceDifference{"-1,234,567km", Kind::shortOfPlan}},
        {31000, std::nullopt, "実績 31,000km ／ 計画 不明", std::nullopt},
        {std::nullopt, 30000, "実績 不明 ／ 計画 30,000km", std::nullopt},
        {std::nullopt, std::nullopt, "実績 不明 ／ 計画 不明", std::nullopt},
    };
    // The difference is actual minus planned with an explicit sign. For example, 29000 − 30000 =
    // -1,000km is short, and an equal pair gives +0km, which counts as reaching the plan. If
    // either distance is missing, there is no difference and the missing one reads 不明.
    for (const auto& c : cases) {
        const ReplacementRow row = replacement(c.actual, c.planned);
        EXPECT_EQ(replacementDistances(row), c.distances);
        EXPECT_EQ(distanceDifference(row), c.difference) << c.distances;
    }
    // The title joins number, date and reason with full-width spaces.
    EXPECT_EQ(replacementTitle(replacement(1, 1)), "T001　2024-04-15　摩耗");
}

TEST(PlanTexts, OnlyTheTwelveNewestReplacementsAreCompared) {
    // The store reads them newest first.
    std::vector<ReplacementRow> records;
    // Builds 28 rows dated April 28 down to April 1, in the newest-first order the store reads
    // them.
    for (int day = 28; day >= 1; --day) {
        ReplacementRow row = replacement(1000, 1000);
        row.replacementDate = Date(2024, 4, day).text();
        records.push_back(row);
    }
    const std::vector<ReplacementRow> compared = comparedReplacements(records);
    // Only the first twelve are kept, in their given order. A shorter list comes back whole, and
    // an empty one stays empty.
    EXPECT_EQ(compared, std::vector<ReplacementRow>(records.begin(), records.begin() + 12));
    const std::vector<ReplacementRow> few(records.begin(), records.begin() + 3);
    EXPECT_EQ(comparedReplacements(few), few);
    EXPECT_TRUE(comparedReplacements({}).empty());
}

} // namespace rolvane
