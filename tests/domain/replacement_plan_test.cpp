/*
 * Pins down createPlans, monthlyDistances, detail::dateKey, yearPlan and undatedPlans using small
 * hand-built fleets whose expected numbers are worked out beside them. PlanRows collects readings,
 * tires, installations and inspections and turns them into PlanInputs. Each test then checks one
 * rule: which tires are planned and in what order, how distance accumulates, how month-end
 * readings become monthly distances, how the month and distance are rounded, and when the tread
 * projection overrides distance. The last test groups dated plans into a year by month and sums
 * their known prices.
 */
#include "domain/replacement_plan.h"

#include "support/plan_rows.h"

#include <gtest/gtest.h>

namespace rolvane {

namespace {

using testing::PlanRows;
using Distances = std::vector<std::optional<std::int64_t>>;
// Stands for an optional left empty in expected values.
constexpr auto absent = std::nullopt;

// With this date, the last complete months are February, March and April 2024.
const Date today{2024, 5, 20};
constexpr std::int64_t truck = 10;
constexpr std::int64_t otherTruck = 20;

// A truck that ran exactly 1,000 km in each of the last three complete months, read last on 10 May.
class PlanTest : public ::testing::Test {
protected:
    // Each of February, March and April ends 1,000 km after the month before; the 10 May reading
    // is off a month end, so it sets only the latest record date.
    PlanTest() {
        rows.addReading(truck, "2024-01-31", 10000);
        rows.addReading(truck, "2024-02-29", 11000);
        rows.addReading(truck, "2024-03-31", 12000);
        rows.addReading(truck, "2024-04-30", 13000);
        rows.addReading(truck, "2024-05-10", 13300);
    }

    // When no plan comes back, it returns a default plan so the caller's comparison fails instead
    // of reading an empty vector.
    ReplacementPlan onlyPlan() {
        const auto plans = createPlans(rows.inputs(), today);
        EXPECT_EQ(plans.size(), 1u);
        return plans.empty() ? ReplacementPlan{} : plans.front();
    }

    PlanRows rows;
};

// A plan that stops before the prediction: every optional field absent, no average.
ReplacementPlan plannedWithoutPrediction(const Tire& tire, const std::string& unitName,
                                         std::optional<TirePosition> position, const std::string& message) {
    ReplacementPlan plan;
    plan.tire = tire;
    plan.unitName = unitName;
    plan.position = position;
    // Plans that return early still carry the distance basis.
    plan.basis = "走行距離";
    plan.message = message;
    return plan;
}

// The only installation is closed, so this in-use tire has no open one, and its unit name and
// position stay empty.
TEST_F(PlanTest, TireInUseWithoutOpenInstallationCannotBePredicted) {
    const Tire tire = rows.addTire(1);
    rows.mountClosed(1, truck, TirePosition::frontLeft, "2024-01-01", 10000, "2024-02-01", 12000);

    EXPECT_EQ(onlyPlan(), plannedWithoutPrediction(tire, "", absent, "取付中の車両がありません。"));
}

// A spare mount stops planning as soon as the unit and position are filled in.
TEST_F(PlanTest, SpareNeedsNoPrediction) {
    const Tire tire = rows.addTire(1);
    rows.mountOpen(1, truck, TirePosition::spare, "2024-01-01", 10000);

    EXPECT_EQ(onlyPlan(), plannedWithoutPrediction(tire, testing::unitNameOf(truck), TirePosition::spare,
                                                   "予備位置は走行距離を加算しません。"));
}

// An unknown initial distance makes the current distance absent, which leaves the month, the
// latest date and the tread estimate empty even though the depths would allow a projection.
// monthsWithData still comes from the readings.
TEST_F(PlanTest, UnknownDistanceBeforeManagementLeavesEverythingOpen) {
    Tire& tire = rows.addTire(1);
    tire.initialDistance.reset();
    tire.initialTreadDepth = 16.0;
    tire.replacementTreadDepth = 4.0;
    rows.inspect(1, "2024-04-01", 12.0, 2000);
    rows.mountOpen(1, truck, TirePosition::frontLeft, "2024-01-01", 10000);

    const ReplacementPlan plan = onlyPlan();
    EXPECT_EQ(plan.currentDistance, absent);
    EXPECT_EQ(plan.latestRecordDate, absent);
    EXPECT_EQ(plan.replacementMonth, absent);
    EXPECT_EQ(plan.estimatedTreadDepth, absent);
    EXPECT_EQ(plan.message, "累計不明のため予測不可");
    EXPECT_EQ(plan.monthsWithData, 3);
}

// Periods on another vehicle count too, while the spare period from 0 to 5,000 km adds nothing.
TEST_F(PlanTest, DistanceCountsEveryRunningPeriodOnAnyVehicle) {
    Tire& tire = rows.addTire(1, 50000);
    tire.initialDistance = 1000;
    rows.mountClosed(1, otherTruck, TirePosition::spare, "2023-01-01", 0, "2023-06-01", 5000);
    rows.mountClosed(1, otherTruck, TirePosition::frontLeft, "2023-06-01", 5000, "2024-02-01", 8000);
    // The open period runs to the truck's latest reading (10 May, 13,300 km).
    rows.mountOpen(1, truck, TirePosition::rearLeftOuter, "2024-03-01", 11500);

    const ReplacementPlan plan = onlyPlan();
    EXPECT_EQ(plan.currentDistance, 1000 + 3000 + 1800);
    EXPECT_EQ(plan.unitName, testing::unitNameOf(truck));
    EXPECT_EQ(plan.position, TirePosition::rearLeftOuter);
    EXPECT_EQ(plan.latestRecordDate, Date(2024, 5, 10));
    EXPECT_EQ(plan.averageMonthlyKm, 1000);
    // 44,200 km to go at 1,000 km a month: 45 months after May 2024.
    EXPECT_EQ(plan.replacementMonth, Date(2028, 2, 1));
    // 45 months at 1,000 km, on top of the current 5,800 km.
    EXPECT_EQ(plan.distanceAtReplacement, 45000 + 5800);
    EXPECT_EQ(plan.basis, "走行距離");
    EXPECT_EQ(plan.message, "予測済み");
}

// The first tire's open period starts on 15 May, after the last reading, so only its closed 3,000
// km count. The second tire runs from 13,000 to the 13,300 read on 10 May.
TEST_F(PlanTest, OpenPeriodRunsOnlyToAReadingOnOrAfterItsStart) {
    Tire& laterThanLatest = rows.addTire(1);
    laterThanLatest.initialDistance = 700;
    rows.mountClosed(1, otherTruck, TirePosition::frontLeft, "2023-06-01", 5000, "2024-02-01", 8000);
    rows.mountOpen(1, truck, TirePosition::frontLeft, "2024-05-15", 13300);
    rows.addTire(2);
    rows.mountOpen(2, truck, TirePosition::frontRight, "2024-05-10", 13000);

    const auto plans = createPlans(rows.inputs(), today);
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0].currentDistance, 700 + 3000);
    EXPECT_EQ(plans[1].currentDistance, 300);
}

// The truck alone has run 3,300 km since the mount, past the 3,000 km limit, so the plan is due in
// May at the current distance.
TEST_F(PlanTest, ReachedDistanceIsDueInTheLatestReadingsMonth) {
    rows.addTire(1, 3000);
    rows.mountOpen(1, truck, TirePosition::frontRight, "2024-01-31", 10000);

    const ReplacementPlan plan = onlyPlan();
    EXPECT_EQ(plan.replacementMonth, Date(2024, 5, 1));
    EXPECT_EQ(plan.distanceAtReplacement, plan.currentDistance);
    EXPECT_EQ(plan.message, "購入対象");
}

// Tires 3 and 4 stay in input order; stored and disposed tires are skipped; tire 4 is in use but
// never mounted.
TEST_F(PlanTest, OnlyTiresInUseArePlannedInTireOrder) {
    rows.addTire(3);
    rows.addTire(1).status = TireStatus::stored;
    rows.addTire(2).status = TireStatus::disposed;
    rows.addTire(4);
    rows.mountOpen(3, truck, TirePosition::frontLeft, "2024-01-31", 10000);

    const auto plans = createPlans(rows.inputs(), today);
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0].tire.id, 3);
    EXPECT_EQ(plans[0].message, "予測済み");
    EXPECT_EQ(plans[1].tire.id, 4);
    EXPECT_EQ(plans[1].message, "取付中の車両がありません。");
}

// Only April has both month ends: one month with data, two missing, and an average of 1,500 from
// April alone, which gives the provisional message.
TEST(Plan, LatestReadingOffMonthEndIsTheLatestRecordDate) {
    PlanRows sparse;
    sparse.addTire(1);
    sparse.addReading(truck, "2024-03-31", 1000);
    sparse.addReading(truck, "2024-04-30", 2500);
    sparse.addReading(truck, "2024-05-15", 2900);
    sparse.mountOpen(1, truck, TirePosition::frontLeft, "2024-03-31", 1000);

    const auto plans = createPlans(sparse.inputs(), today);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].latestRecordDate, Date(2024, 5, 15));
    EXPECT_EQ(plans[0].monthsWithData, 1);
    EXPECT_EQ(plans[0].missingMonths, 2);
    EXPECT_EQ(plans[0].averageMonthlyKm, 1500);
    EXPECT_EQ(plans[0].message, "実績不足（仮予測）");
}

struct ExactPlanCase {
    const char* name;
    int averageMonths;
    // Month-end readings, oldest first, ending on 30 April 2024; the tire was mounted at the first.
    std::vector<std::pair<std::string, std::int64_t>> readings;
    std::int64_t replacementDistance;
    Date expectedMonth;
    std::int64_t expectedDistance;
};

void PrintTo(const ExactPlanCase& c, std::ostream* out) {
    *out << c.name;
}

class ExactPlanTest : public ::testing::TestWithParam<ExactPlanCase> {};

// Both cases sit on rounding boundaries: the first divides exactly (15,365 × 3 / 3,073 = 15 months
// after April, July 2025), and the second lands on a half.
TEST_P(ExactPlanTest, CountsMonthsAndDistanceWithoutRealDivision) {
    const ExactPlanCase& c = GetParam();
    PlanRows rows;
    rows.addTire(1, c.replacementDistance);
    for (const auto& [date, odometer] : c.readings) {
        rows.addReading(truck, date, odometer);
    }
    // Mounting at the first reading makes the current distance the span of the readings: 3,073 and
    // 6,149 km in the two cases.
    rows.mountOpen(1, truck, TirePosition::frontLeft, c.readings.front().first, c.readings.front().second);

    const auto plans = createPlans(rows.inputs(c.averageMonths), today);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].replacementMonth, c.expectedMonth);
    EXPECT_EQ(plans[0].distanceAtReplacement, c.expectedDistance);
}

// clang-format off
const ExactPlanCase exactPlanCases[] = {
    // 3,073 km in 3 months; 15,365 km to go is exactly 15 months.
    {"ExactMultipleOfTheAverage", 3,
        {{"2024-01-31", 10000}, {"2024-02-29", 11073}, {"2024-03-31", 12073}, {"2024-04-30", 13073}},
        18438, Date(2025, 7, 1), 18438},
    // 6,149 km in 6 months: 15 months run 15,372.5 km, rounded up.
    {"HalfKilometreRoundsAwayFromZero", 6,
        {{"2023-10-31", 10000}, {"2023-11-30", 11024}, {"2023-12-31", 12049}, {"2024-01-31", 13074},
         {"2024-02-29", 14099}, {"2024-03-31", 15124}, {"2024-04-30", 16149}},
        21521, Date(2025, 7, 1), 21522},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Averages, ExactPlanTest, ::testing::ValuesIn(exactPlanCases),
                         [](const auto& info) { return info.param.name; });

struct MonthlyCase {
    const char* name;
    std::vector<std::pair<const char*, std::int64_t>> readings;
    Date today;
    int averageMonths;
    Distances expected;
};

void PrintTo(const MonthlyCase& c, std::ostream* out) {
    *out << c.name;
}

class MonthlyDistancesTest : public ::testing::TestWithParam<MonthlyCase> {};

TEST_P(MonthlyDistancesTest, UsesExactMonthEndsOfCompleteMonths) {
    const MonthlyCase& c = GetParam();
    PlanRows rows;
    for (const auto& [date, odometer] : c.readings) {
        rows.addReading(truck, date, odometer);
    }
    // A month-end reading of another truck must never enter this truck's distances.
    rows.addReading(otherTruck, "2024-02-29", 0);
    const PlanInputs inputs = rows.inputs(c.averageMonths);
    EXPECT_EQ(monthlyDistances(inputs.meterRows, truck, c.averageMonths, c.today), c.expected);
}

// clang-format off
const MonthlyCase monthlyCases[] = {
    {"OnlyAprilHasBothEnds", {{"2024-03-31", 1000}, {"2024-04-30", 2500}, {"2024-05-15", 2900}},
        today, 3, {1500, absent, absent}},
    {"FallingMonthEndIsAbsent", {{"2024-03-31", 5000}, {"2024-04-30", 4000}},
        today, 3, {absent, absent, absent}},
    {"StandingStillIsZero", {{"2024-03-31", 5000}, {"2024-04-30", 5000}},
        today, 3, {0, absent, absent}},
    {"OtherDaysNeverCount", {{"2024-03-31", 1000}, {"2024-04-29", 2000}},
        today, 3, {absent, absent, absent}},
    {"CurrentMonthNeverCountsEvenOnItsLastDay", {{"2024-03-31", 1000}, {"2024-04-30", 2000}, {"2024-05-31", 4000}},
        Date(2024, 5, 31), 3, {1000, absent, absent}},
    {"AcrossTheYearAndLeapFebruary", {{"2023-12-31", 100}, {"2024-01-31", 400}, {"2024-02-29", 1000}},
        Date(2024, 3, 1), 3, {600, 300, absent}},
    {"PeriodSetsTheLength", {{"2023-10-31", 0}, {"2023-11-30", 10}, {"2023-12-31", 30}, {"2024-01-31", 60}},
        Date(2024, 2, 10), 6, {30, 20, 10, absent, absent, absent}},
    {"NoReadings", {},
        today, 12, Distances(12)},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Months, MonthlyDistancesTest, ::testing::ValuesIn(monthlyCases),
                         [](const auto& info) { return info.param.name; });

// Four-digit years and two-digit months and days match the padded text that month-end lookups
// compare against.
TEST(DateKey, PadsYearMonthAndDay) {
    EXPECT_EQ(detail::dateKey(Date(2024, 3, 5)), "2024-03-05");
    EXPECT_EQ(detail::dateKey(Date(987, 12, 31)), "0987-12-31");
}

// estimatedDepth is compared within 1e-9, and the other fields exactly.
struct TreadOutcome {
    std::optional<Date> month;
    std::optional<std::int64_t> distanceAtReplacement;
    std::string basis;
    std::optional<double> estimatedDepth;
    std::string message;
};

struct TreadCase {
    const char* name;
    std::optional<double> initialTreadDepth;
    // (tire distance, tread depth), newest inspection first.
    std::vector<std::pair<std::optional<std::int64_t>, double>> inspections;
    std::optional<double> replacementTreadDepth;
    std::int64_t replacementDistance;
    TreadOutcome expected;
};

void PrintTo(const TreadCase& c, std::ostream* out) {
    *out << c.name;
}

class TreadProjectionTest : public ::testing::TestWithParam<TreadCase> {};

// A tire that has run 24,000 km on a truck averaging 1,000 km a month, read last on 10 May 2024.
TEST_P(TreadProjectionTest, ChoosesTheEarlierMonth) {
    const TreadCase& c = GetParam();
    PlanRows rows;
    Tire& tire = rows.addTire(1, c.replacementDistance);
    tire.initialTreadDepth = c.initialTreadDepth;
    tire.replacementTreadDepth = c.replacementTreadDepth;
    for (std::size_t i = 0; i < c.inspections.size(); ++i) {
        // Listed newest first, as the store reads them.
        const std::string date = "2024-0" + std::to_string(4 - int(i)) + "-01";
        rows.inspect(1, date, c.inspections[i].second, c.inspections[i].first);
    }
    rows.addReading(truck, "2024-01-31", 20000);
    rows.addReading(truck, "2024-02-29", 21000);
    rows.addReading(truck, "2024-03-31", 22000);
    rows.addReading(truck, "2024-04-30", 23000);
    rows.addReading(truck, "2024-05-10", 24000);
    // Mounted at 0 km, the open period runs to the 24,000 km read on 10 May.
    rows.mountOpen(1, truck, TirePosition::frontLeft, "2022-01-01", 0);

    const auto plans = createPlans(rows.inputs(), today);
    ASSERT_EQ(plans.size(), 1u);
    const ReplacementPlan& plan = plans.front();
    EXPECT_EQ(plan.currentDistance, 24000);
    // At 1,000 km a month from May 2024: a 60,000 km limit is 36 months, the same May 2027 as the
    // tread, so distance keeps the basis. 50,000 km is 26 months, July 2026. Below the replacement
    // depth, the tread month is May 2024 itself.
    EXPECT_EQ(plan.replacementMonth, c.expected.month);
    EXPECT_EQ(plan.distanceAtReplacement, c.expected.distanceAtReplacement);
    EXPECT_EQ(plan.basis, c.expected.basis);
    EXPECT_EQ(plan.message, c.expected.message);
    ASSERT_EQ(plan.estimatedTreadDepth.has_value(), c.expected.estimatedDepth.has_value());
    if (c.expected.estimatedDepth) {
        EXPECT_NEAR(*plan.estimatedTreadDepth, *c.expected.estimatedDepth, 1e-9);
    }
}

// 100,000 km by distance alone: 76,000 km to go, 76 months, September 2030.
const TreadOutcome byDistanceAlone{Date(2030, 9, 1), 100000, "走行距離", absent, "予測済み"};

// clang-format off
const TreadCase treadCases[] = {
    // 16.0 mm at 0 km, 12.0 mm at 20,000 km: 0.0002 mm/km, 11.2 mm now, 36,000 km or 36 months left: May 2027.
    {"TreadMonthEarlierWins", 16.0, {{20000, 12.0}}, 4.0, 100000,
        {Date(2027, 5, 1), 60000, "残り溝", 11.2, "残り溝の予測を優先"}},
    {"SameMonthKeepsDistance", 16.0, {{20000, 12.0}}, 4.0, 60000,
        {Date(2027, 5, 1), 60000, "走行距離", 11.2, "予測済み"}},
    {"DistanceMonthEarlierStands", 16.0, {{20000, 12.0}}, 4.0, 50000,
        {Date(2026, 7, 1), 50000, "走行距離", 11.2, "予測済み"}},
    {"InspectionWithoutDistanceIsLeftOut", 16.0, {{absent, 3.0}, {20000, 12.0}}, 4.0, 100000,
        {Date(2027, 5, 1), 60000, "残り溝", 11.2, "残り溝の予測を優先"}},
    // 0.0005 mm/km, 10.0 mm now, 12,000 km left.
    {"PointsAreOrderedByDistanceNotDate", absent, {{22000, 11.0}, {20000, 12.0}}, 4.0, 100000,
        {Date(2025, 5, 1), 36000, "残り溝", 10.0, "残り溝の予測を優先"}},
    {"SameDistanceGivesNoProjection", 16.0, {{20000, 11.0}, {20000, 12.0}}, 4.0, 100000, byDistanceAlone},
    {"DeeperLaterPointGivesNoProjection", 16.0, {{20000, 16.5}}, 4.0, 100000, byDistanceAlone},
    {"OnePointGivesNoProjection", absent, {{20000, 12.0}}, 4.0, 100000, byDistanceAlone},
    {"NoReplacementDepthGivesNoProjection", 16.0, {{20000, 12.0}}, absent, 100000, byDistanceAlone},
    // 0.00028 mm/km, 9.28 mm now: 26,000 km left, which real arithmetic makes 26,000.000000000007.
    {"TreadRemainderCountsNoRoundingNoise", 16.0, {{20000, 10.4}}, 2.0, 100000,
        {Date(2026, 7, 1), 50000, "残り溝", 9.28, "残り溝の予測を優先"}},
    // 0.00055 mm/km, 2.8 mm now: due in the latest reading's month at today's distance.
    {"BelowReplacementDepthIsDueNow", 16.0, {{20000, 5.0}}, 4.0, 100000,
        {Date(2024, 5, 1), 24000, "残り溝", 2.8, "残り溝の予測を優先"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Projections, TreadProjectionTest, ::testing::ValuesIn(treadCases),
                         [](const auto& info) { return info.param.name; });

// Sets only the id, price and month that yearPlan and undatedPlans read in this test.
ReplacementPlan datedPlan(std::int64_t tireId, std::optional<Date> month, std::optional<std::int64_t> price) {
    ReplacementPlan plan;
    plan.tire.id = tireId;
    plan.tire.nextUnitPrice = price;
    plan.replacementMonth = month;
    return plan;
}

TEST(YearPlan, GroupsTheYearsPlansByMonthAndSumsKnownPrices) {
    const std::vector<ReplacementPlan> plans{datedPlan(1, Date(2025, 3, 1), 30000),
                                             datedPlan(2, Date(2024, 12, 1), 99000),
                                             datedPlan(3, absent, 50000),
                                             datedPlan(4, Date(2025, 3, 1), absent),
                                             datedPlan(5, Date(2025, 12, 1), 45000),
                                             datedPlan(6, Date(2026, 1, 1), 77000)};

    const YearPlan year = yearPlan(plans, 2025);
    EXPECT_EQ(year.year, 2025);
    // Plans dated in 2025 are kept in input order whether or not they have a price; byMonth counts
    // from zero, so March is index 2.
    EXPECT_EQ(year.plans, (std::vector{plans[0], plans[3], plans[4]}));
    EXPECT_EQ(year.byMonth[2], (std::vector{plans[0], plans[3]}));
    EXPECT_EQ(year.byMonth[11], (std::vector{plans[4]}));
    for (int month : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10}) {
        EXPECT_TRUE(year.byMonth[month].empty()) << month + 1;
    }
    // Plan 4 has no price and adds nothing; plans 2 and 6 fall in other years.
    EXPECT_EQ(year.budget, 30000 + 45000);

    // A year with no dated plans yields an empty list and a zero budget.
    const YearPlan empty = yearPlan(plans, 2030);
    EXPECT_TRUE(empty.plans.empty());
    EXPECT_EQ(empty.budget, 0);

    // Keeps only plans with no replacement month, whatever their price.
    EXPECT_EQ(undatedPlans(plans), (std::vector{plans[2]}));
}

} // namespace

} // namespace rolvane
