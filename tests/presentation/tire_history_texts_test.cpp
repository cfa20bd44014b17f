/*
 * Tests the text helpers built on TireHistory: the detail block, the one-line summary, the
 * movement path and the list of finished periods. The helpers build rows and meter readings in
 * memory. A TireHistory is constructed over those two vectors and passed with a Tire to
 * tireDetails, tireSummary or movementPath. Accumulated distance is expected to be the initial
 * distance plus each non-spare period's run. For a closed period, the run is the end reading minus
 * the start reading. For an open period, it is the vehicle's newest reading minus the start
 * reading. The last test writes real installs and moves through a temporary database to check the
 * ordering of moves made on one day.
 */
#include "presentation/tire_history_texts.h"

#include "support/store_builders.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

// Every row belongs to tire 1 with number "T001". Leaving end and endOdometer out gives a period
// that is still open.
InstallationRow historyRow(std::int64_t id, std::int64_t vehicleId, const std::string& unit,
                           const std::string& position, const std::string& start, std::int64_t startOdometer,
                           std::optional<std::string> end = {},
                           std::optional<std::int64_t> endOdometer = {}) {
    InstallationRow r;
    r.id = id;
    r.tireId = 1;
    r.vehicleId = vehicleId;
    r.unitName = unit;
    r.position = position;
    r.startDate = start;
    r.startOdometer = startOdometer;
    r.endDate = std::move(end);
    r.endOdometer = endOdometer;
    r.tireNumber = "T001";
    return r;
}

MeterRow historyReading(std::int64_t vehicleId, const std::string& date, std::int64_t odometer) {
    MeterRow r;
    r.vehicleId = vehicleId;
    r.recordDate = date;
    r.odometer = odometer;
    return r;
}

// Replacement distance is fixed at 80000, so every expected text shows the same replacement guide.
// An absent initialDistance stands for an unknown prior distance.
Tire historyTire(std::optional<std::int64_t> initialDistance = 0, TireStatus status = TireStatus::stored) {
    Tire t;
    t.id = 1;
    t.number = "T001";
    t.replacementDistance = 80000;
    t.initialDistance = initialDistance;
    t.status = status;
    return t;
}

TEST(TireDetails, TireWithoutHistoryIsStoredWithZeroDistance) {
    const std::vector<InstallationRow> rows;
    const std::vector<MeterRow> readings;
    // With no rows, the place line shows the stored status and the total is just the initial 0 km.
    EXPECT_EQ(tireDetails(TireHistory(rows, readings), historyTire()), "T001  保管中\n"
                                                                       "累計使用距離: 0km\n"
                                                                       "交換目安: 80,000km\n"
                                                                       "\n"
                                                                       "移動・取付履歴\n"
                                                                       "履歴はありません");
}

TEST(TireDetails, ListsEveryPeriodAndSumsAllButTheSpare) {
    // Newest start first, as the installation list holds them.
    const std::vector<InstallationRow> rows{
        historyRow(3, 2, "2号車", "frontLeft", "2024-05-01", 30000),
        historyRow(2, 1, "1号車", "spare", "2024-03-01", 20000, "2024-04-30", 25000),
        historyRow(1, 1, "1号車", "rearLeftOuter", "2024-01-10", 10000, "2024-03-01", 20000),
    };
    const std::vector<MeterRow> readings{historyReading(2, "2024-06-30", 31500),
                                         historyReading(2, "2024-05-31", 30800)};
    // Expected total 12,500 km is the initial 1,000 plus 10,000 (10000→20000) plus 1,500 (open
    // since 30000, newest vehicle-2 reading 31500). The spare period's 5,000 km shows as 0km and
    // is left out of the sum.
    Tire t = historyTire(1000, TireStatus::inUse);
    t.brand = "ブリヂストン";
    // The trailing space in the size is trimmed in the brand and size line.
    t.size = "11R22.5 ";
    EXPECT_EQ(tireDetails(TireHistory(rows, readings), t), "T001  2号車・前左\n"
                                                           "累計使用距離: 12,500km\n"
                                                           "交換目安: 80,000km\n"
                                                           "銘柄・サイズ: ブリヂストン 11R22.5\n"
                                                           "\n"
                                                           "移動・取付履歴\n"
                                                           "2024/05/01～使用中  2号車・前左  1,500km\n"
                                                           "2024/03/01～2024/04/30  1号車・予備  0km\n"
                                                           "2024/01/10～2024/03/01  1号車・後左外  10,000km");
}

TEST(TireSummary, IsTheDetailsBetweenThePlaceAndTheHistoryOnOneLine) {
    const std::vector<InstallationRow> rows{historyRow(3, 2, "2号車", "frontLeft", "2024-05-01", 30000)};
    const std::vector<MeterRow> readings{historyReading(2, "2024-06-30", 31500)};
    Tire t = historyTire(1000, TireStatus::inUse);
    t.size = "11R22.5";
    // Totals match the detail block: 1,000 initial plus 1,500 open run gives 2,500. The parts are
    // joined on one line, and an empty brand leaves only the size.
    EXPECT_EQ(tireSummary(TireHistory(rows, readings), t),
              "累計使用距離: 2,500km、交換目安: 80,000km、銘柄・サイズ: 11R22.5");
    // With an unknown initial distance, the total is labelled unknown and shows only the distance
    // since management start, here 0 km with no history.
    EXPECT_EQ(tireSummary(TireHistory({}, {}), historyTire(std::nullopt)),
              "累計使用距離: 不明（管理開始後 0km）、交換目安: 80,000km");
}

TEST(TireDetails, DistanceFormsByInitialDistance) {
    const std::vector<InstallationRow> rows{
        historyRow(1, 1, "1号車", "frontLeft", "2024-01-10", 10000, "2024-02-10", 12000)};
    const std::vector<MeterRow> readings;
    const TireHistory history(rows, readings);
    struct Case {
        std::optional<std::int64_t> initial;
        const char* line;
    } cases[] = {
        {std::nullopt, "累計使用距離: 不明（管理開始後 2,000km）"},
        {0, "累計使用距離: 2,000km"},
        {500, "累計使用距離: 2,500km"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(tireDetails(history, historyTire(c.initial)).find(c.line), std::string::npos) << c.line;
    }
}

TEST(TireDetails, OpenPeriodOnAVehicleWithoutReadingsCountsZero) {
    const std::vector<InstallationRow> rows{historyRow(1, 7, "7号車", "frontRight", "2024-01-10", 10000)};
    // The only reading belongs to vehicle 8, so the open period on vehicle 7 has no newest reading
    // and counts 0 km rather than using another vehicle's meter.
    const std::vector<MeterRow> readings{historyReading(8, "2024-02-29", 99999)};
    const std::string text = tireDetails(TireHistory(rows, readings), historyTire(0, TireStatus::inUse));
    EXPECT_NE(text.find("累計使用距離: 0km"), std::string::npos);
    EXPECT_NE(text.find("2024/01/10～使用中  7号車・前右  0km"), std::string::npos);
}

TEST(MovementPath, FollowsThePeriodsInDateOrder) {
    struct Case {
        const char* name;
        std::vector<InstallationRow> rows;
        bool purchased;
        TireStatus status;
        const char* path;
    } cases[] = {
        {"new and stored", {}, true, TireStatus::stored, "新品購入 → 保管庫"},
        {"registered and stored", {}, false, TireStatus::stored, "管理開始 → 保管庫"},
        {"mounted since the start",
         {historyRow(1, 1, "A", "frontLeft", "2024-01-01", 0)},
         false,
         TireStatus::inUse,
         "管理開始 → A"},
        {"off A, later on B",
         {historyRow(2, 2, "B", "frontLeft", "2024-03-01", 0),
          historyRow(1, 1, "A", "frontLeft", "2024-01-01", 0, "2024-02-01", 10)},
         false,
         TireStatus::inUse,
         "管理開始 → A → 保管庫 → B"},
        {"A to B on one day",
         {historyRow(2, 2, "B", "frontLeft", "2024-02-01", 0),
          historyRow(1, 1, "A", "frontLeft", "2024-01-01", 0, "2024-02-01", 10)},
         false,
         TireStatus::inUse,
         "管理開始 → A → B"},
        {"removed then disposed",
         {historyRow(1, 1, "A", "frontLeft", "2024-01-01", 0, "2024-02-01", 10)},
         false,
         TireStatus::disposed,
         "管理開始 → A"},
        {"removed and stored",
         {historyRow(1, 1, "A", "frontLeft", "2024-01-01", 0, "2024-02-01", 10)},
         true,
         TireStatus::stored,
         "新品購入 → A → 保管庫"},
    };
    const std::vector<MeterRow> readings;
    for (const Case& c : cases) {
        // Every case uses initial distance 0 and sets a purchase date only when the case calls for
        // the purchase step.
        Tire t = historyTire(0, c.status);
        if (c.purchased) {
            t.purchaseDate = Date(2023, 12, 1);
        }
        EXPECT_EQ(movementPath(TireHistory(c.rows, readings), t), c.path) << c.name;
    }
}

TEST(TireHistoryRows, FinishedRowsAndTheirFullDistance) {
    const std::vector<InstallationRow> rows{
        historyRow(2, 1, "1号車", "frontLeft", "2024-05-01", 30000),
        historyRow(1, 1, "1号車", "spare", "2024-03-01", 20000, "2024-04-30", 25000),
    };
    const std::vector<MeterRow> readings;
    // Only the period with an end date is finished. Its distance counts in full, 25000−20000 =
    // 5,000, even though it is a spare period that the totals skip.
    const auto finished = TireHistory(rows, readings).finishedRowsOf(1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished.front()->id, 1);
    EXPECT_EQ(periodDistance(*finished.front()), 5000);
}

// Rows of one start date come from the store in the order of its lookup index (start odometer, then
// vehicle), not in the order they were written; the history must show them as they happened.
TEST(TireHistoryRows, MovesOnOneDayKeepTheOrderTheyWereWritten) {
    struct Case {
        const char* name;
        std::int64_t firstOdometer;
        std::int64_t secondOdometer;
    } cases[] = {
        {"second vehicle reads higher", 10000, 50000},
        {"second vehicle reads lower", 50000, 10000},
    };
    // The two cases swap which vehicle reads higher, so an order taken from the odometer index
    // would differ between them. Only the write order gives the same result in both.
    for (const Case& c : cases) {
        // Each case gets its own temporary database, so vehicles, tire and installations start
        // empty.
        testing::TempDatabase store;
        const std::int64_t first = testing::addVehicle(store.db(), "1号車");
        const std::int64_t second = testing::addVehicle(store.db(), "2号車");
        const std::int64_t third = testing::addVehicle(store.db(), "3号車");
        const std::int64_t tireId = testing::addTire(store.db(), "T001");
        const Date day = testing::day("2024-05-01");
        store->install(day, c.firstOdometer, TirePosition::frontLeft, tireId, first);
        // Each move closes the tire's current open installation and opens one on the next vehicle
        // on the same day. The open row is looked up again each time because the previous move
        // closed it.
        store->move(day, testing::openInstallationOf(store.db(), tireId), c.firstOdometer, second,
                    TirePosition::frontLeft, c.secondOdometer, "車両移動");
        store->move(day, testing::openInstallationOf(store.db(), tireId), c.secondOdometer, third,
                    TirePosition::frontLeft, 30000, "車両移動");
        const auto installations = store->installationRows();
        const auto readings = store->meterRows();
        const TireHistory history(installations, readings);
        const Tire tire = store->tires().front();

        EXPECT_EQ(movementPath(history, tire), "管理開始 → 1号車 → 2号車 → 3号車") << c.name;
        const std::string details = tireDetails(history, tire);
        // Details list periods newest first, so the third vehicle comes before the second and the
        // second before the first.
        EXPECT_LT(details.find("3号車・前左"), details.find("2号車・前左")) << c.name;
        EXPECT_LT(details.find("2号車・前左"), details.find("1号車・前左")) << c.name;
        std::vector<std::string> deletionList;
        for (const InstallationRow* row : history.finishedRowsOf(tireId)) {
            deletionList.push_back(row->unitName);
        }
        // Only the two closed periods are finished, again newest first; the third vehicle's period
        // is still open.
        EXPECT_EQ(deletionList, (std::vector<std::string>{"2号車", "1号車"})) << c.name;
    }
}

} // namespace
} // namespace rolvane
