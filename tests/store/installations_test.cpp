// Mounting, moving, removing and pruning a tire's chain of installations.
#include "support/failure_kind.h"
#include "support/store_builders.h"
#include "support/test_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rolvane {
namespace {

using testing::addReading;
using testing::addTire;
using testing::addVehicle;
using testing::day;

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        truck = addVehicle(store.db(), "1号車");
        otherTruck = addVehicle(store.db(), "2号車");
        // The third argument is the tire's starting distance: tireDistanceAt reports 1000 when no
        // kilometres have been driven.
        tire = addTire(store.db(), "T1", 1000);
    }

    // Looks the tire up in the full tire list; a missing tire is a test bug and throws.
    TireStatus status() {
        for (const Tire& t : store->tires()) {
            if (t.id == tire) {
                return t.status;
            }
        }
        throw std::logic_error("tire gone");
    }

    // Keeps the store's order of meter rows, newest date first, filtered to one vehicle.
    std::vector<MeterRow> readingsOf(std::int64_t vehicle) {
        std::vector<MeterRow> rows;
        for (const MeterRow& row : store->meterRows()) {
            if (row.vehicleId == vehicle) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    testing::TestStore store;
    std::int64_t truck = 0;
    std::int64_t otherTruck = 0;
    std::int64_t tire = 0;
};

TEST_F(Lifecycle, InstallCreatesTheReadingOfTheDay) {
    // No reading exists yet, so installing must create one for that date and odometer.
    store->install(day("2024-04-01"), 50000, TirePosition::rearRightOuter, tire, truck);

    const auto readings = readingsOf(truck);
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].recordDate, "2024-04-01");
    EXPECT_EQ(readings[0].odometer, 50000);
    EXPECT_FALSE(readings[0].confirmedZero);
    // The new installation starts at this reading, so exactly one installation uses it.
    EXPECT_EQ(readings[0].usageCount, 1);
    const auto open = store->activeInstallations();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].position, "rearRightOuter");
    EXPECT_EQ(open[0].startDate, "2024-04-01");
    EXPECT_EQ(open[0].startOdometer, 50000);
    EXPECT_EQ(open[0].removalReason, std::nullopt);
    EXPECT_EQ(status(), TireStatus::inUse);
}

TEST_F(Lifecycle, InstallReusesAnEqualReading) {
    // A reading with the same date and value already exists and is flagged as a confirmed zero.
    addReading(store.db(), truck, "2024-04-01", 50000, true);
    store->install(day("2024-04-01"), 50000, TirePosition::frontLeft, tire, truck);

    const auto readings = readingsOf(truck);
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_TRUE(readings[0].confirmedZero) << "the existing reading is left as it was";
}

TEST_F(Lifecycle, RemountingIsAllowedFromTheDayOfTheRemovalOn) {
    store->install(day("2024-04-01"), 50000, TirePosition::frontLeft, tire, truck);
    store->remove(day("2024-05-01"), testing::openInstallationOf(store.db(), tire), 55000, "保管");

    struct Remount {
        const char* date;
        std::int64_t odometer;
        const char* failure;
    };
    // Mounting on another truck before the removal date overlaps the first period and is refused;
    // mounting on the removal date itself is allowed, so periods may touch at their ends.
    const Remount cases[] = {
        {"2024-04-30", 7000, "StateError: このタイヤは指定期間にすでに取り付けられています。"},
        {"2024-05-01", 7000, "none"},
    };
    for (const Remount& c : cases) {
        // failureOf gives "none" when the call returns, and otherwise the error kind and message.
        EXPECT_EQ(testing::failureOf([&] {
                      store->install(day(c.date), c.odometer, TirePosition::spare, tire, otherTruck);
                  }),
                  c.failure)
            << c.date;
    }
    EXPECT_EQ(status(), TireStatus::inUse);
}

TEST_F(Lifecycle, RotationLeavesOneReadingAClosedAndAnOpenRow) {
    store->install(day("2024-04-01"), 50000, TirePosition::frontLeft, tire, truck);
    const std::int64_t first = testing::openInstallationOf(store.db(), tire);

    // Moving on the same truck closes the first row and opens another at the same date and value,
    // 60000 on both sides.
    store->move(day("2024-06-01"), first, 60000, truck, TirePosition::rearLeftOuter, 60000, "ローテーション");

    const auto readings = readingsOf(truck);
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[0].recordDate, "2024-06-01");
    // The newest reading is both the end of the closed row and the start of the new one, so it is
    // used twice.
    EXPECT_EQ(readings[0].usageCount, 2);
    const auto rows = store->installationRows();
    ASSERT_EQ(rows.size(), 2u);
    // installationRows lists the newest start first, so the opened row comes before the closed
    // one.
    const InstallationRow& opened = rows[0];
    const InstallationRow& closed = rows[1];
    EXPECT_EQ(closed.id, first);
    EXPECT_EQ(closed.position, "frontLeft");
    EXPECT_EQ(closed.endDate, "2024-06-01");
    EXPECT_EQ(closed.endOdometer, 60000);
    EXPECT_EQ(closed.removalReason, "ローテーション");
    EXPECT_EQ(opened.position, "rearLeftOuter");
    EXPECT_EQ(opened.startOdometer, 60000);
    EXPECT_EQ(opened.endDate, std::nullopt);
    EXPECT_EQ(status(), TireStatus::inUse);
}

TEST_F(Lifecycle, MoveToAnotherVehicleRecordsBothReadings) {
    store->install(day("2024-04-01"), 50000, TirePosition::frontLeft, tire, truck);
    // The tire leaves the truck at 60000 and joins the other truck at 3000; each value is that
    // vehicle's own odometer.
    store->move(day("2024-06-01"), testing::openInstallationOf(store.db(), tire), 60000, otherTruck,
                TirePosition::spare, 3000, "車両移動");

    ASSERT_EQ(readingsOf(otherTruck).size(), 1u);
    EXPECT_EQ(readingsOf(otherTruck)[0].odometer, 3000);
    // The truck keeps its install reading and gains the removal reading.
    EXPECT_EQ(readingsOf(truck).size(), 2u);
    const auto open = store->activeInstallations();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].vehicleId, otherTruck);
    EXPECT_EQ(open[0].startDate, "2024-06-01");
}

TEST_F(Lifecycle, RemovalOnTheStartDateWithTheStartValueIsZeroKilometres) {
    store->install(day("2024-04-01"), 50000, TirePosition::frontLeft, tire, truck);
    // The removal has the start's date and value, so the existing reading is reused and no
    // distance is added.
    store->remove(day("2024-04-01"), testing::openInstallationOf(store.db(), tire), 50000, "誤登録");

    const auto rows = store->installationRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].endDate, "2024-04-01");
    EXPECT_EQ(rows[0].endOdometer, 50000);
    EXPECT_EQ(rows[0].removalReason, "誤登録");
    EXPECT_EQ(readingsOf(truck).size(), 1u);
    // Only the starting 1000 remains, because 50000 − 50000 adds nothing.
    EXPECT_EQ(store->tireDistanceAt(tire, day("2024-12-31")), 1000);
    EXPECT_EQ(status(), TireStatus::stored);
}

TEST_F(Lifecycle, DeletingAClosedRowKeepsReadingsAndStatus) {
    store->install(day("2024-04-01"), 50000, TirePosition::frontLeft, tire, truck);
    const std::int64_t period = testing::openInstallationOf(store.db(), tire);
    store->remove(day("2024-05-01"), period, 55000, "保管");
    // The starting 1000 plus 55000 − 50000 driven gives 6000.
    EXPECT_EQ(store->tireDistanceAt(tire, day("2024-06-01")), 6000);

    // Deletes only the installation row; its readings stay in place.
    store->deleteInstallationHistory(period);

    EXPECT_TRUE(store->installationRows().empty());
    const auto readings = readingsOf(truck);
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[0].usageCount, 0);
    EXPECT_EQ(readings[1].usageCount, 0);
    // Without the period the 5000 driven is gone, which leaves the starting 1000.
    EXPECT_EQ(store->tireDistanceAt(tire, day("2024-06-01")), 1000);
    EXPECT_EQ(status(), TireStatus::stored);
}

} // namespace
} // namespace rolvane
