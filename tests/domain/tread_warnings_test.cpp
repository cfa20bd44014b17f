#include "domain/tread_warnings.h"

#include <gtest/gtest.h>

#include <ostream>

namespace rolvane {

namespace {

constexpr auto none = std::nullopt;
constexpr auto deeper = TreadWarning::deeperThanBefore;
constexpr auto tooFast = TreadWarning::wearTooFast;

InspectionRow inspection(std::int64_t tireId, const std::string& date, double depth,
                         std::optional<std::int64_t> distance) {
    InspectionRow row;
    row.tireId = tireId;
    row.inspectionDate = date;
    row.treadDepth = depth;
    row.tireDistance = distance;
    return row;
}

ReplacementRow replacement(const std::string& date) {
    ReplacementRow row;
    row.tireId = 1;
    row.replacementDate = date;
    return row;
}

// 16.0 mm new at 0 km, 14.0 mm at 10,000 km: 0.2 mm per 1,000 km so far.
Tire tire() {
    Tire tire;
    tire.id = 1;
    tire.initialDistance = 0;
    tire.initialTreadDepth = 16.0;
    return tire;
}

struct WarningCase {
    const char* name;
    std::vector<InspectionRow> extraInspections;
    std::vector<ReplacementRow> replacements;
    TreadMeasurement measured;
    std::optional<TreadWarning> expected;
};

void PrintTo(const WarningCase& c, std::ostream* out) {
    *out << c.name;
}

class TreadWarningTest : public ::testing::TestWithParam<WarningCase> {};

TEST_P(TreadWarningTest, WarnsOnlyWhenTheRuleHolds) {
    const WarningCase& c = GetParam();
    std::vector<InspectionRow> inspections{inspection(1, "2024-01-31", 14.0, 10000),
                                           // Another tire's rows never count.
                                           inspection(2, "2024-03-31", 1.0, 10100)};
    inspections.insert(inspections.end(), c.extraInspections.begin(), c.extraInspections.end());
    EXPECT_EQ(treadWarning(tire(), inspections, c.replacements, c.measured), c.expected);
}

// clang-format off
const WarningCase warningCases[] = {
    // name, further inspections, replacements, measured {date, depth, distance}, expected
    {"DeeperThanBefore", {}, {}, {"2024-04-30", 14.5, 15000}, deeper},
    {"SameDepthIsNoWarning", {}, {}, {"2024-04-30", 14.0, 15000}, none},
    {"DeeperAfterAReplacement", {}, {replacement("2024-03-01")}, {"2024-04-30", 15.5, 15000}, none},
    {"ReplacedOnThePreviousInspectionsDay", {}, {replacement("2024-01-31")}, {"2024-04-30", 15.5, 15000}, none},
    {"ReplacedOnTheMeasurementsDay", {}, {replacement("2024-04-30")}, {"2024-04-30", 15.5, 15000}, none},
    {"ReplacedAfterTheMeasurement", {}, {replacement("2024-05-01")}, {"2024-04-30", 15.5, 15000}, deeper},
    {"NoEarlierInspection", {}, {}, {"2024-01-30", 17.0, 9000}, none},
    {"PreviousIsTheLatestBeforeTheDate", {inspection(1, "2024-06-30", 9.0, 30000)}, {},
        {"2024-04-30", 13.5, 15000}, none},
    {"SameDayInspectionIsTheOneReplaced", {inspection(1, "2024-04-30", 14.5, 15000)}, {},
        {"2024-04-30", 13.5, 15000}, none},
    // 5,000 km at 0.2 mm per 1,000 km is 1.0 mm; three times that is the most that passes.
    {"ExactlyThreeTimesTheAverage", {}, {}, {"2024-04-30", 11.0, 15000}, none},
    {"MoreThanThreeTimesTheAverage", {}, {}, {"2024-04-30", 10.9, 15000}, tooFast},
    {"WornWithoutRunning", {}, {}, {"2024-04-30", 13.9, 10000}, tooFast},
    {"UnknownDistanceNow", {}, {}, {"2024-04-30", 5.0, none}, none},
    {"WornFastAfterAReplacement", {}, {replacement("2024-02-01")}, {"2024-04-30", 5.0, 15000}, none},
    // Without a distance at the previous inspection, only the depth can be compared.
    {"PreviousDistanceUnknown", {inspection(1, "2024-02-29", 13.0, none)}, {}, {"2024-04-30", 5.0, 15000}, none},
    {"PreviousDistanceUnknownDeeper", {inspection(1, "2024-02-29", 13.0, none)}, {},
        {"2024-04-30", 13.5, 15000}, deeper},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rules, TreadWarningTest, ::testing::ValuesIn(warningCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TreadWarningTest, NoAverageWithoutAStartDepth) {
    Tire unmeasured = tire();
    unmeasured.initialTreadDepth.reset();
    const std::vector inspections{inspection(1, "2024-01-31", 14.0, 10000)};
    EXPECT_EQ(treadWarning(unmeasured, inspections, {}, {"2024-04-30", 5.0, 15000}), none);
}

TEST(TreadWarningTest, TheTextsAreTheOnesShown) {
    EXPECT_EQ(treadWarningText(deeper), "前回の点検より溝が深くなっています。入力を確認してください。");
    EXPECT_EQ(treadWarningText(tooFast), "前回からの摩耗が大きすぎます。入力を確認してください。");
}

TEST(TiresNeedingCheckTest, OnlyTheNewestInspectionCounts) {
    std::vector<Tire> tires;
    for (std::int64_t id = 1; id <= 4; ++id) {
        tires.push_back(tire());
        tires.back().id = id;
    }
    // Newest first, as the store reads them.
    const std::vector inspections{
        inspection(1, "2024-04-30", 14.5, 15000), // deeper than on 01-31
        // An older reading deeper than the one before it no longer matters.
        inspection(2, "2024-04-30", 14.0, 15000), inspection(2, "2024-02-29", 14.5, 12000),
        inspection(3, "2024-04-30", 10.0, 15000), // far more than three times the wear so far
        inspection(1, "2024-01-31", 14.0, 10000), inspection(2, "2024-01-31", 14.0, 10000),
        inspection(3, "2024-01-31", 14.0, 10000)};
    // Tire 4 has never been inspected.
    EXPECT_EQ(tiresNeedingCheck(tires, inspections, {}),
              (std::unordered_map<std::int64_t, TreadWarning>{{1, deeper}, {3, tooFast}}));
}

} // namespace

} // namespace rolvane
