/*
 * Builds the sample fleet into a temporary database for a fixed day and checks, through the
 * store's ordinary reads, the shape that later tests rely on. The builder returns ids of
 * particular tires and vehicles, and the test looks each one up in the read lists to confirm its
 * state. Counts are checked as ranges where the fleet's size is allowed to vary.
 */
#include "support/sample_fleet.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rolvane {

// The gallery and later screen tests lean on these promises of the sample fleet.
TEST(SampleFleet, BuildsTheDescribedFleetThroughTheStoreWrites) {
    testing::TempDatabase database;
    // The day is fixed, so the newest month-end reading must be 2025-06-30.
    const Date today(2025, 7, 14);
    const testing::SampleFleet fleet = testing::buildSampleFleet(database.db(), today);

    const auto vehicles = database->vehicles();
    ASSERT_EQ(vehicles.size(), 6u);
    EXPECT_EQ(std::count_if(vehicles.begin(), vehicles.end(), [](const Vehicle& v) { return !v.active; }), 1);

    const auto tires = database->tires();
    EXPECT_GE(tires.size(), 45u);
    EXPECT_LE(tires.size(), 60u);
    const auto statusOf = [&](std::int64_t id) {
        // The dereference assumes the id is in the list; each id asked for comes from the builder.
        return std::find_if(tires.begin(), tires.end(), [&](const Tire& t) { return t.id == id; })->status;
    };
    EXPECT_EQ(statusOf(fleet.disposedTireId), TireStatus::disposed);
    EXPECT_EQ(statusOf(fleet.storedWinterTireId), TireStatus::stored);

    const auto active = database->activeInstallations();
    EXPECT_TRUE(std::any_of(active.begin(), active.end(), [&](const InstallationRow& row) {
        return row.tireId == fleet.spareMountedTireId && row.position == "spare";
    }));
    EXPECT_TRUE(std::none_of(active.begin(), active.end(), [&](const InstallationRow& row) {
        return row.vehicleId == fleet.vehicleIds.back();
    }));

    // Month-end readings up to the end of last month, none after.
    const auto readings = database->meterRows();
    const auto newest =
        std::max_element(readings.begin(), readings.end(),
                         [](const MeterRow& a, const MeterRow& b) { return a.recordDate < b.recordDate; });
    ASSERT_NE(newest, readings.end());
    EXPECT_EQ(newest->recordDate, "2025-06-30");

    EXPECT_FALSE(database->treadInspections().empty());
    EXPECT_FALSE(database->replacementRecords().empty());
    EXPECT_FALSE(database->tireBrandOptions().empty());
}

} // namespace rolvane
