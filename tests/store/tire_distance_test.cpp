// The distance a tire has run up to a date, and the inspections that freeze it.
#include "domain/tire_distance.h"
#include "support/failure_kind.h"
#include "support/store_builders.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <functional>

namespace rolvane {
namespace {

using testing::addReading;
using testing::addTire;
using testing::addVehicle;
using testing::day;

using History = std::function<void(SqlStore&, std::int64_t truckA, std::int64_t truckB, std::int64_t tire)>;

// Mounted from 10,000 to 25,000, so 15,000 km; on a tire starting at 1,000 this gives the 16,000
// several cases expect.
void mountedTenToTwentyFiveThousand(SqlStore& db, std::int64_t truckA, std::int64_t, std::int64_t tire) {
    db.install(day("2024-01-10"), 10000, TirePosition::frontLeft, tire, truckA);
    db.remove(day("2024-03-10"), testing::openInstallationOf(db, tire), 25000, "保管");
}

// initialDistance is the tire's starting distance, history writes its mountings and readings, and
// expected is the distance on date, absent when it cannot be known.
struct DistanceCase {
    const char* name;
    std::optional<std::int64_t> initialDistance;
    History history;
    const char* date;
    std::optional<std::int64_t> expected;
};

void PrintTo(const DistanceCase& c, std::ostream* os) {
    *os << c.name;
}

const DistanceCase kDistanceCases[] = {
    {"ClosedPeriod", 1000, mountedTenToTwentyFiveThousand, "2024-06-01", 16000},
    {"LaterSparePeriodAddsNothing", 1000,
     [](SqlStore& db, std::int64_t a, std::int64_t b, std::int64_t tire) {
         mountedTenToTwentyFiveThousand(db, a, b, tire);
         // The spare period from 25,000 to 40,000 adds nothing, so the total stays 16,000.
         db.install(day("2024-03-10"), 25000, TirePosition::spare, tire, a);
         db.remove(day("2024-05-10"), testing::openInstallationOf(db, tire), 40000, "保管");
     },
     "2024-06-01", 16000},
    {"RunningPeriodCountsToTheLastReadingBeforeTheDate", 1000,
     [](SqlStore& db, std::int64_t a, std::int64_t, std::int64_t tire) {
         db.install(day("2024-01-10"), 10000, TirePosition::frontLeft, tire, a);
         // The date 03-01 falls between the readings, so the running period counts up to 12,000:
         // 1,000 + 2,000 = 3,000.
         addReading(db, a, "2024-02-10", 12000);
         addReading(db, a, "2024-04-10", 15000);
     },
     "2024-03-01", 3000},
    {"RunningPeriodWithoutALaterReadingAddsNothing", 1000,
     [](SqlStore& db, std::int64_t a, std::int64_t b, std::int64_t tire) {
         mountedTenToTwentyFiveThousand(db, a, b, tire);
         // The remount on 05-01 has no reading by 06-01, the next being 07-01, so it adds nothing
         // to 16,000.
         db.install(day("2024-05-01"), 25000, TirePosition::frontLeft, tire, a);
         addReading(db, a, "2024-07-01", 30000);
     },
     "2024-06-01", 16000},
    {"ReadingBeforeTheStartIsNeverUsed", 1000,
     [](SqlStore& db, std::int64_t a, std::int64_t, std::int64_t tire) {
         addReading(db, a, "2024-04-01", 30000);
         // Inserted raw so the 04-01 reading of 30,000 can precede a mount at 25,000; it is
         // ignored and only the starting 1,000 remains.
         testing::insertRawInstallation(db, {tire, a, "frontLeft", "2024-05-01", 25000});
     },
     "2024-06-01", 1000},
    {"PeriodEndingOnTheDateCounts", 1000, mountedTenToTwentyFiveThousand, "2024-03-10", 16000},
    {"PeriodEndingOnTheDateCountsItsEndValue", 1000,
     [](SqlStore& db, std::int64_t a, std::int64_t, std::int64_t tire) {
         // Old data without a reading on the day of the removal.
         addReading(db, a, "2024-02-10", 20000);
         // The only reading is 20,000 on 02-10, yet the period's own end value of 25,000 is used:
         // 1,000 + 15,000 = 16,000.
         testing::insertRawInstallation(db, {tire, a, "frontLeft", "2024-01-10", 10000, "2024-03-10", 25000});
     },
     "2024-03-10", 16000},
    {"PeriodStartingOnTheDateCountsFromItsStartValue", 1000,
     [](SqlStore& db, std::int64_t a, std::int64_t, std::int64_t tire) {
         addReading(db, a, "2024-03-10", 10400);
         // The start-day reading of 10,400 counts against the start value of 10,000: 1,000 + 400 =
         // 1,400.
         testing::insertRawInstallation(db, {tire, a, "frontLeft", "2024-03-10", 10000});
     },
     "2024-03-10", 1400},
    {"PeriodStartingAfterTheDateIsLeftOut", 1000,
     [](SqlStore& db, std::int64_t a, std::int64_t, std::int64_t tire) {
         addReading(db, a, "2024-03-01", 9000);
         // The period starts the day after the date, so only the starting 1,000 remains.
         testing::insertRawInstallation(db, {tire, a, "frontLeft", "2024-03-11", 8000});
     },
     "2024-03-10", 1000},
    {"DistanceComesFromEachVehicleMountedOn", 1000,
     [](SqlStore& db, std::int64_t a, std::int64_t b, std::int64_t tire) {
         db.install(day("2024-01-10"), 10000, TirePosition::frontLeft, tire, a);
         // 4,000 on truck A up to the move at 14,000, then 3,000 on truck B from 100,000 to
         // 103,000: 1,000 + 4,000 + 3,000 = 8,000; truck A's later 20,000 is no longer the tire's.
         db.move(day("2024-02-10"), testing::openInstallationOf(db, tire), 14000, b,
                 TirePosition::rearLeftOuter, 100000, "車両移動");
         addReading(db, a, "2024-03-10", 20000);
         addReading(db, b, "2024-03-10", 103000);
     },
     "2024-03-15", 8000},
    {"RunningSparePeriodAddsNothing", 0,
     [](SqlStore& db, std::int64_t a, std::int64_t, std::int64_t tire) {
         // A running spare period adds nothing even with a later reading, so a tire starting at 0
         // stays at 0.
         db.install(day("2024-01-10"), 10000, TirePosition::spare, tire, a);
         addReading(db, a, "2024-02-10", 12000);
     },
     "2024-03-01", 0},
    {"UnknownStartingDistanceIsAbsent", std::nullopt, mountedTenToTwentyFiveThousand, "2024-06-01",
     std::nullopt},
};

class TireDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(TireDistance, AddsTheOdometerDifferencesOfItsMountings) {
    const DistanceCase& c = GetParam();
    testing::TestStore store;
    SqlStore& db = store.db();
    const std::int64_t truckA = addVehicle(db, "1号車");
    const std::int64_t truckB = addVehicle(db, "2号車");
    const std::int64_t tire = addTire(db, "T1", c.initialDistance);
    c.history(db, truckA, truckB, tire);

    // The store's query and TireDistances built from the loaded lists must agree on every case.
    EXPECT_EQ(db.tireDistanceAt(tire, day(c.date)), c.expected);
    // The same worked out from the loaded lists, as the inspection round does.
    const TireDistances fromLists(db.installationRows(), db.meterRows());
    EXPECT_EQ(fromLists.at(*db.tire(tire), day(c.date)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Histories, TireDistance, ::testing::ValuesIn(kDistanceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TireDistanceFailure, PositionThatNamesNoValue) {
    testing::TestStore store;
    const std::int64_t truck = addVehicle(store.db(), "1号車");
    const std::int64_t tire = addTire(store.db(), "T1");
    // Lowercase frontleft names no TirePosition, and both ways of working out the distance refuse
    // it with an ArgumentError.
    testing::insertRawInstallation(store.db(), {tire, truck, "frontleft", "2024-03-10", 10000});
    EXPECT_EQ(testing::failureOf([&] { store->tireDistanceAt(tire, day("2024-04-01")); }), "ArgumentError");
    const TireDistances fromLists(store->installationRows(), store->meterRows());
    EXPECT_EQ(testing::failureOf([&] { fromLists.at(*store->tire(tire), day("2024-04-01")); }),
              "ArgumentError");
}

// A tire starting at 500, mounted at 10,000 with a reading of 12,000 on 02-10, has run 2,500 by
// any later date.
class Inspections : public ::testing::Test {
protected:
    void SetUp() override {
        truck = addVehicle(store.db(), "1号車");
        tire = addTire(store.db(), "T1", 500);
        store->install(day("2024-01-10"), 10000, TirePosition::frontLeft, tire, truck);
        addReading(store.db(), truck, "2024-02-10", 12000);
    }
    testing::TestStore store;
    std::int64_t truck = 0;
    std::int64_t tire = 0;
};

TEST_F(Inspections, FreezeTheDistanceAtSaving) {
    store->saveTreadInspection(tire, day("2024-02-15"), 11.5, " 左肩摩耗 ");
    // Correcting the 02-10 reading to 13,000 after saving raises the live distance to 3,500 while
    // the saved inspection keeps 2,500; notes come back trimmed.
    addReading(store.db(), truck, "2024-02-10", 13000);

    const auto rows = store->treadInspections();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].tireDistance, 2500);
    EXPECT_EQ(rows[0].treadDepth, 11.5);
    EXPECT_EQ(rows[0].notes, "左肩摩耗");
    EXPECT_EQ(store->tireDistanceAt(tire, day("2024-02-15")), 3500);
}

TEST_F(Inspections, SecondOfTheSameDayReplacesTheFirst) {
    store->saveTreadInspection(tire, day("2024-02-15"), 11.5, "first");
    const std::int64_t firstId = store->treadInspections()[0].id;
    // A second save for the same tire and day leaves one row with a new id, so the first row is
    // replaced rather than updated.
    store->saveTreadInspection(tire, day("2024-02-15"), 10.0, "second");

    const auto rows = store->treadInspections();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].treadDepth, 10.0);
    EXPECT_EQ(rows[0].notes, "second");
    EXPECT_NE(rows[0].id, firstId);
}

TEST_F(Inspections, UnknownDistanceIsStoredAbsent) {
    // T2 has no starting distance, so its inspection stores no distance.
    const std::int64_t unknown = addTire(store.db(), "T2", std::nullopt);
    store->saveTreadInspection(unknown, day("2024-02-15"), 8.0, "");
    const auto rows = store->treadInspections();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].tireDistance, std::nullopt);
}

} // namespace
} // namespace rolvane
