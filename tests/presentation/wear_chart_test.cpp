/*
 * Tests the wear chart built from one tire's plan inputs against the replacement forecast for the
 * same tire. A fixture lays down monthly meter readings and one tire mounted on a truck. Each test
 * adds inspections, builds the chart with wearChart and checks its points, line, labelled figures
 * and verdict lines. Gap cases run as a parameter set on the same fixture, and a last test checks
 * every tire of a sample fleet held in a temporary database.
 */
#include "presentation/wear_chart.h"

#include "app_controller.h"
#include "support/plan_rows.h"
#include "support/sample_fleet.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rolvane {

namespace {

const Date chartToday{2024, 5, 20};
constexpr std::int64_t chartTruck = 10;

// Returns the last cell of the forecast row whose first cell is the label, or "(none)" when no row
// has it, so a missing row fails its comparison instead of crashing.
std::string figure(const WearChart& chart, const std::string& item) {
    for (const auto& row : chart.forecast.rows) {
        if (row.front() == item) {
            return row.back();
        }
    }
    return "(none)";
}

// The truck ran 1,000 km in each of the last three months; the tire has run 24,000 km, measured
// 16.0 mm new and 12.0 mm at 20,000 km, and is replaced at 4.0 mm.
class WearChartTest : public ::testing::Test {
protected:
    WearChartTest() {
        rows.addReading(chartTruck, "2024-01-31", 10000);
        rows.addReading(chartTruck, "2024-02-29", 11000);
        rows.addReading(chartTruck, "2024-03-31", 12000);
        rows.addReading(chartTruck, "2024-04-30", 13000);
        rows.addReading(chartTruck, "2024-05-10", 13300);
        Tire& tire = rows.addTire(1);
        // Run since mounting is 13300−10000 = 3,300 km, so 20,700 brings the total to the 24,000
        // km the comment above states.
        tire.initialDistance = 20700;
        tire.replacementTreadDepth = 4.0;
        rows.mountOpen(1, chartTruck, TirePosition::frontLeft, "2024-01-31", 10000);
    }

    Tire& tire() { return rows.tires.front(); }
    WearChart chart() { return wearChart(tire(), rows.inputs(), chartToday); }

    testing::PlanRows rows;
};

TEST_F(WearChartTest, TheLineIsTheForecasts) {
    rows.inspect(1, "2023-06-30", 16.0, 0);
    rows.inspect(1, "2024-01-31", 12.0, 20000);

    const WearChart wear = chart();
    const ReplacementPlan plan = createPlans(rows.inputs(), chartToday).front();
    ASSERT_EQ(wear.plan, plan);
    EXPECT_EQ(plan.basis, "残り溝");
    // From 16.0 mm at 0 km to 12.0 mm at 20,000 km, the slope is 0.2 mm per 1,000 km. Reaching 4.0
    // mm takes (12−4)/0.2 × 1,000 = 40,000 km more, ending at 60,000 km.
    EXPECT_EQ(wear.points, (std::vector<TreadPoint>{{0, 16.0}, {20000, 12.0}}));
    ASSERT_EQ(wear.line.size(), 3u);
    EXPECT_EQ(wear.line[0], (ChartPoint{0, 16.0}));
    EXPECT_EQ(wear.line[1], (ChartPoint{20000, 12.0}));
    EXPECT_NEAR(wear.line[2].x, 60000, 1e-6);
    EXPECT_EQ(wear.line[2].y, 4.0);
    // The drawn line passes through the forecast's depth now.
    const double slope = (wear.line[1].y - wear.line[2].y) / (wear.line[2].x - wear.line[1].x);
    // At the current 24,000 km the line gives 12.0 − 0.2 × 4 = 11.2 mm, which must match the
    // plan's estimate.
    EXPECT_NEAR(12.0 - slope * (double(*plan.currentDistance) - 20000), *plan.estimatedTreadDepth, 1e-9);

    EXPECT_EQ(figure(wear, "摩耗の傾き"), "0.200mm／1,000km");
    EXPECT_EQ(figure(wear, "推定残り溝（現在）"), "11.2mm");
    EXPECT_EQ(figure(wear, "交換基準に達する累計距離"), "60,000km");
    // The remaining 36,000 km at 1,000 km a month is 36 months from May 2024, which gives May
    // 2027.
    EXPECT_EQ(figure(wear, "残り溝による予測月"), "2027年5月");
    EXPECT_EQ(figure(wear, "交換予定月"), "2027年5月");
    EXPECT_EQ(figure(wear, "交換時の予想距離"), "60,000km");
    EXPECT_EQ(figure(wear, "判定基準"), "残り溝");
    EXPECT_EQ(wear.verdict, (std::vector<std::string>{"交換基準 4.0mm に達する累計距離: 約 60,000km",
                                                      "交換予定: 2027年5月（残り溝基準）・予想 60,000km"}));
    EXPECT_EQ(wear.observations.rows,
              (std::vector<std::vector<std::string>>{{"2023/06/30の点検", "0km", "16.0mm"},
                                                     {"2024/01/31の点検", "20,000km", "12.0mm"}}));
}

TEST_F(WearChartTest, AnEarlierDistanceMonthKeepsTheTreadMonthBeside) {
    // A 30,000 km replacement distance is 6,000 km away, which is 6 months and gives November
    // 2024. That is earlier than the tread month, so it becomes the planned month and the basis,
    // and the tread month is still shown.
    tire().replacementDistance = 30000;
    rows.inspect(1, "2023-06-30", 16.0, 0);
    rows.inspect(1, "2024-01-31", 12.0, 20000);

    const WearChart wear = chart();
    EXPECT_EQ(figure(wear, "残り溝による予測月"), "2027年5月");
    EXPECT_EQ(figure(wear, "交換予定月"), "2024年11月");
    EXPECT_EQ(figure(wear, "判定基準"), "走行距離");
    EXPECT_EQ(wear.verdict.back(), "交換予定: 2024年11月（走行距離基準）・予想 30,000km");
}

TEST_F(WearChartTest, TheLinesDistanceAndTheMonthsAreNamedApartWhenTheyDiffer) {
    // The line reaches 4.1 mm at 59,500 km; the whole months to it end at 60,000 km.
    tire().replacementTreadDepth = 4.1;
    rows.inspect(1, "2023-06-30", 16.0, 0);
    rows.inspect(1, "2024-01-31", 12.0, 20000);

    const WearChart wear = chart();
    // Reaching 4.1 mm takes 7.9/0.2 × 1,000 = 39,500 km past 20,000. The remaining 35,500 km
    // rounds up to 36 whole months ending at 60,000 km, so both figures get distinct labels.
    EXPECT_EQ(figure(wear, "交換基準に達する累計距離（摩耗線）"), "59,500km");
    EXPECT_EQ(figure(wear, "交換時の予想距離（交換予定月末）"), "60,000km");
}

TEST_F(WearChartTest, ATireWornPastItsLineStandsAtZeroInsideThePlot) {
    // 24,000 km run now, 16,000 km past the 4.0 mm the line reached at 60,000 km.
    tire().initialDistance = 96700;
    rows.inspect(1, "2023-06-30", 16.0, 0);
    rows.inspect(1, "2024-01-31", 12.0, 20000);

    const WearChart wear = chart();
    ASSERT_TRUE(wear.plan && wear.plan->estimatedTreadDepth);
    EXPECT_LT(*wear.plan->estimatedTreadDepth, 0);
    EXPECT_EQ(figure(wear, "推定残り溝（現在）"), "交換基準を下回っています（推定 0.0mm未満）");
    ASSERT_TRUE(wear.now);
    EXPECT_EQ(*wear.now, (ChartPoint{100000, 0}));
    EXPECT_GT(wear.distanceAxis.maximum, wear.now->x);
}

TEST_F(WearChartTest, RecordsAllAtZeroKilometresGetAReadableScale) {
    rows.inspect(1, "2024-01-01", 16.0, 0);
    rows.inspect(1, "2024-01-02", 15.5, 0);

    const WearChart wear = chart();
    // With every record at 0 km there is no distance span, and the axis falls back to a 10,000 km
    // maximum.
    EXPECT_EQ(wear.distanceAxis.maximum, 10000);
}

struct GapCase {
    const char* name;
    std::vector<std::pair<double, std::optional<std::int64_t>>> inspections;
    std::string reason;
};

// Prints only the case name, so failures identify the case instead of dumping its vectors.
void PrintTo(const GapCase& c, std::ostream* out) {
    *out << c.name;
}

class WearChartGapTest : public WearChartTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(WearChartGapTest, ShowsThePointsAndSaysWhy) {
    int day = 1;
    for (const auto& [depth, distance] : GetParam().inspections) {
        // Dates are built as "2024-01-0" plus a counter, so one case can hold at most nine
        // inspections.
        rows.inspect(1, "2024-01-0" + std::to_string(day++), depth, distance);
    }
    const WearChart wear = chart();
    EXPECT_TRUE(wear.line.empty());
    EXPECT_EQ(wear.reachKm, std::nullopt);
    // Only records with a known distance become points, and no line or reach distance is drawn
    // from them.
    EXPECT_EQ(std::ptrdiff_t(wear.points.size()),
              std::count_if(GetParam().inspections.begin(), GetParam().inspections.end(),
                            [](const auto& each) { return each.second.has_value(); }));
    EXPECT_EQ(wear.verdict.front(), GetParam().reason);
    EXPECT_EQ(figure(wear, "推定残り溝（現在）"), "データ不足");
}

const GapCase gapCases[] = {
    {"OneInspection", {{12.0, 20000}}, "累計距離のわかる溝の記録が2件未満のため、摩耗線を引けません。"},
    {"DistanceUnknown",
     {{14.0, std::nullopt}, {12.0, 20000}},
     "累計距離のわかる溝の記録が2件未満のため、摩耗線を引けません。"},
    {"SameDistance",
     {{14.0, 20000}, {12.0, 20000}},
     "直近2件の溝の記録が同じ累計距離のため、摩耗線を引けません。"},
    {"Deeper",
     {{12.0, 10000}, {12.5, 20000}},
     "直近2件の溝の記録で溝が減っていないため、摩耗線を引けません。"},
};

INSTANTIATE_TEST_SUITE_P(Gaps, WearChartGapTest, ::testing::ValuesIn(gapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WearChartTest, WithoutAReplacementDepthTheLineStopsAtTheLastPoint) {
    tire().replacementTreadDepth.reset();
    rows.inspect(1, "2023-06-30", 16.0, 0);
    rows.inspect(1, "2024-01-31", 12.0, 20000);

    const WearChart wear = chart();
    // Without a replacement depth, the line has only the two recorded points and no end point.
    EXPECT_EQ(wear.line.size(), 2u);
    EXPECT_EQ(wear.verdict.front(), "交換基準の溝が未登録のため、交換時期を予測できません。");
    EXPECT_EQ(figure(wear, "交換基準の溝"), "未登録");
}

TEST_F(WearChartTest, AStoredTireIsProjectedFromItsLastRecord) {
    tire().status = TireStatus::stored;
    rows.inspect(1, "2023-06-30", 16.0, 0);
    rows.inspect(1, "2024-01-31", 12.0, 20000);

    const WearChart wear = chart();
    // A stored tire gets no plan, but the reach distance is still drawn from its records.
    EXPECT_EQ(wear.plan, std::nullopt);
    EXPECT_NEAR(*wear.reachKm, 60000, 1e-6);
    EXPECT_EQ(wear.verdict.back(), "使用中ではないため、交換予定月は予測しません。");
}

// Every tire of the sample fleet: the chart carries the forecast's plan, and where the forecast projects
// the tread, the drawn line passes through its depth now and reaches the replacement depth where the
// forecast's remaining distance ends.
TEST(WearChartSampleFleetTest, MatchesTheForecastForEveryTire) {
    testing::TempDatabase database;
    const Date day{2025, 3, 15};
    testing::buildSampleFleet(database.db(), day);
    AppController controller(database.db());
    controller.load();
    const PlanInputs inputs{
        controller.tires(),     controller.activeInstallations(), controller.installationRows(),
        controller.meterRows(), controller.treadInspections(),    controller.setting(Setting::averageMonths)};
    const std::vector<ReplacementPlan> plans = createPlans(inputs, day);
    int projected = 0;
    for (const ReplacementPlan& plan : plans) {
        const WearChart wear = wearChart(plan.tire, inputs, day);
        ASSERT_EQ(wear.plan, plan) << plan.tire.number;
        if (!plan.estimatedTreadDepth) {
            continue;
        }
        ++projected;
        ASSERT_GE(wear.line.size(), 2u) << plan.tire.number;
        // Element 1 is used as the last recorded point, following the line shape shown by the
        // fixture tests, where the projected end is appended after the records.
        const ChartPoint& last = wear.line[1];
        const ChartPoint& end = wear.line.back();
        const double slope = (last.y - end.y) / (end.x - last.x);
        EXPECT_NEAR(last.y - slope * (double(*plan.currentDistance) - last.x), *plan.estimatedTreadDepth,
                    1e-6)
            << plan.tire.number;
        // The distance from now to the line's end must equal the forecast depth's margin above the
        // replacement depth divided by the slope.
        EXPECT_NEAR(end.x - double(*plan.currentDistance),
                    (*plan.estimatedTreadDepth - *plan.tire.replacementTreadDepth) / slope, 1e-3)
            << plan.tire.number;
    }
    // Requiring at least ten projected tires keeps the loop from passing on a fleet where most
    // plans skip the line checks.
    EXPECT_GE(projected, 10);
}

} // namespace

} // namespace rolvane
