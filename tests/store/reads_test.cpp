// The store's reads: their orders, the usage of readings and the dashboard rows.
#include "data/list_queries.h"
#include "data/sql/sqlite_connection.h"
#include "fleet/generated_fleet.h"
#include "support/store_builders.h"
#include "support/temp_database.h"
#include "support/test_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace rolvane {
namespace {

using testing::addReading;
using testing::addTire;
using testing::addVehicle;
using testing::day;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Takes one member from each row, keeping the rows' order, so that an order can be checked with
// ElementsAre.
template <typename Row, typename Field>
std::vector<Field> field(const std::vector<Row>& rows, Field Row::*member) {
    std::vector<Field> values;
    for (const Row& row : rows) {
        values.push_back(row.*member);
    }
    return values;
}

// Splits a comma-joined list, and nullopt gives no parts. For "T1,T2" the loop finds the comma at
// 2 and pushes "T1", and "T2" is pushed after the loop.
std::vector<std::string> split(const std::optional<std::string>& joined) {
    std::vector<std::string> parts;
    if (!joined) {
        return parts;
    }
    std::size_t start = 0;
    // Each pass takes the text before the next comma and restarts just past it; the part after the
    // last comma is pushed once the loop ends.
    for (std::size_t comma; (comma = joined->find(',', start)) != std::string::npos; start = comma + 1) {
        parts.push_back(joined->substr(start, comma - start));
    }
    parts.push_back(joined->substr(start));
    return parts;
}

TEST(Reads, ListOrders) {
    testing::TestStore store;
    SqlStore& db = store.db();
    for (const char* unit : {"2号車", "A1", "10号車"}) {
        addVehicle(db, unit);
    }
    // Added with false as its second argument, and listed after the others below.
    addVehicle(db, "1号車", false);
    for (const char* number : {"T002", "t001", "T003"}) {
        addTire(db, number);
    }
    for (const char* brand : {"bravo", "Alpha", "charlie"}) {
        db.saveTireBrandOption(brand);
    }

    // Names compare as text, not by their numbers: "10号車" comes before "2号車" and digits come
    // before "A1". The vehicle added with false comes after all the others.
    EXPECT_THAT(field(db.vehicles(), &Vehicle::unitName), ElementsAre("10号車", "2号車", "A1", "1号車"));
    // Tire numbers and brand options ignore case: "t001" comes before "T002", and "Alpha" before
    // "bravo".
    EXPECT_THAT(field(db.tires(), &Tire::number), ElementsAre("t001", "T002", "T003"));
    EXPECT_THAT(db.tireBrandOptions(), ElementsAre("Alpha", "bravo", "charlie"));
}

class MeterAndHistoryReads : public ::testing::Test {
protected:
    // Both tires go on truck A at 50000 on 1 April. On 1 June at 60000, T1 is taken off and T2 is
    // moved to another position, so that reading closes two rows and opens one.
    void SetUp() override {
        SqlStore& db = store.db();
        truckA = addVehicle(db, "1号車");
        truckB = addVehicle(db, "2号車");
        t1 = addTire(db, "T1");
        t2 = addTire(db, "T2");
        db.install(day("2024-04-01"), 50000, TirePosition::frontLeft, t1, truckA);
        db.install(day("2024-04-01"), 50000, TirePosition::rearLeftOuter, t2, truckA);
        addReading(db, truckA, "2024-05-01", 55000);
        db.remove(day("2024-06-01"), testing::openInstallationOf(db, t1), 60000, "保管");
        db.move(day("2024-06-01"), testing::openInstallationOf(db, t2), 60000, truckA,
                TirePosition::frontRight, 60000, "ローテーション");
        // The other truck has a reading of the same date and value: it uses nothing of truck A.
        addReading(db, truckB, "2024-06-01", 60000);
    }

    testing::TestStore store;
    std::int64_t truckA = 0, truckB = 0, t1 = 0, t2 = 0;
};

// Rows are ordered newest date first, then by unit name.
TEST_F(MeterAndHistoryReads, MeterRowsCountTheInstallationsAtEachReading) {
    const auto rows = store->meterRows();

    ASSERT_EQ(rows.size(), 4u);
    EXPECT_THAT(field(rows, &MeterRow::recordDate),
                ElementsAre("2024-06-01", "2024-06-01", "2024-05-01", "2024-04-01"));
    EXPECT_THAT(field(rows, &MeterRow::unitName), ElementsAre("1号車", "2号車", "1号車", "1号車"));
    // Truck A's 1 June reading closes the rows of T1 and T2 and opens T2's new one, giving 3. The
    // 1 April reading opens two rows, giving 2. No installation uses the 1 May reading.
    EXPECT_THAT(field(rows, &MeterRow::usageCount), ElementsAre(3, 0, 0, 2));
    // Each tire number among the users appears once, even though T2 has two rows there.
    EXPECT_THAT(split(rows[0].usageTires), UnorderedElementsAre("T1", "T2"));
    EXPECT_EQ(rows[1].usageTires, std::nullopt);
    EXPECT_EQ(rows[2].usageTires, std::nullopt);
    EXPECT_THAT(split(rows[3].usageTires), UnorderedElementsAre("T1", "T2"));
}

TEST_F(MeterAndHistoryReads, ReadingOnAStartDateWithAnotherValueIsNotInUse) {
    // An old installation whose start value differs from the reading of its start date.
    testing::insertRawInstallation(store.db(), {t1, truckB, "spare", "2024-06-01", 59000});

    // The raw row bypasses the store's checks: it starts on truck B's 1 June date at 59000, while
    // truck B's reading there is 60000. Usage needs both the date and the odometer to match.
    const auto rows = store->meterRows();
    ASSERT_EQ(rows[1].unitName, "2号車");
    EXPECT_EQ(rows[1].usageCount, 0);
    EXPECT_EQ(rows[1].usageTires, std::nullopt);
}

// The usage columns worked out in memory equal the per-reading count and GROUP_CONCAT(DISTINCT) of
// correlated subqueries, order of the tire numbers included, on a fleet with rotations, moves and
// seasonal sets, plus an installation that starts and ends at one reading.
TEST(Reads, MeterRowUsageEqualsTheCorrelatedCount) {
    // The reference is SQLite's own GROUP_CONCAT.
    testing::TempDatabase store;
    // A generated fleet gives many readings to compare.
    fleet::buildFleet(store.db(), {4, 2}, day("2025-03-15"));
    const std::int64_t tire = addTire(store.db(), "ZERO");
    const MeterRow used = store->meterRows().front();
    // The installation starts and ends at the newest reading, so its single row matches both sides
    // of the OR yet counts once, and its tire number appears once.
    testing::insertRawInstallation(store.db(), {tire, used.vehicleId, "spare", used.recordDate, used.odometer,
                                                used.recordDate, used.odometer});

    sql::SqliteConnection reference(store->db());
    const auto expected = list_queries::readRows<MeterRow>(reference, R"(
      SELECT m.*, v.unit_name,
        (SELECT COUNT(*) FROM installations i
         WHERE i.vehicle_id=m.vehicle_id AND
         ((i.start_date=m.record_date AND i.start_odometer=m.odometer) OR
          (i.end_date=m.record_date AND i.end_odometer=m.odometer))) usage_count,
        (SELECT GROUP_CONCAT(DISTINCT t.number) FROM installations i
         JOIN tires t ON t.id=i.tire_id
         WHERE i.vehicle_id=m.vehicle_id AND
         ((i.start_date=m.record_date AND i.start_odometer=m.odometer) OR
          (i.end_date=m.record_date AND i.end_odometer=m.odometer))) usage_tires
      FROM meter_records m JOIN vehicles v ON v.id=m.vehicle_id
      ORDER BY m.record_date DESC, v.unit_name)",
                                                           0);

    const auto rows = store->meterRows();
    // The rows must match in order, counts and tire lists.
    EXPECT_EQ(rows, expected);
    // Makes sure the fleet has enough readings shared by three or more installations for the
    // comparison to mean something.
    EXPECT_GT(std::count_if(rows.begin(), rows.end(), [](const MeterRow& row) { return row.usageCount > 2; }),
              10);
    EXPECT_EQ(rows.front().usageTires.value_or("").find("ZERO") != std::string::npos, true);
}

TEST_F(MeterAndHistoryReads, InstallationOrders) {
    const std::int64_t t3 = addTire(store.db(), "T3");
    // A second open installation, on truck B, started after every other one.
    store->install(day("2024-06-02"), 0, TirePosition::spare, t3, truckB);

    const auto active = store->activeInstallations();
    // Open rows are ordered by unit name.
    EXPECT_THAT(field(active, &InstallationRow::unitName), ElementsAre("1号車", "2号車"));
    EXPECT_THAT(field(active, &InstallationRow::tireNumber), ElementsAre("T2", "T3"));

    const auto all = store->installationRows();
    // All rows come by start date, newest first, and the two 1 April rows follow the 1 June one.
    EXPECT_THAT(field(all, &InstallationRow::startDate),
                ElementsAre("2024-06-02", "2024-06-01", "2024-04-01", "2024-04-01"));
    // The only 1 June start is T2's new row, which is still open.
    EXPECT_EQ(all[1].endDate, std::nullopt);
    const auto removed =
        std::find_if(all.begin(), all.end(), [](const auto& r) { return r.removalReason == "保管"; });
    ASSERT_NE(removed, all.end());
    EXPECT_EQ(removed->endDate, "2024-06-01");
    EXPECT_EQ(removed->endOdometer, 60000);
    EXPECT_EQ(removed->position, "frontLeft");
}

TEST(Reads, OpenInstallationsOfOneVehicleByStoredPositionText) {
    testing::TestStore store;
    const std::int64_t truck = addVehicle(store.db(), "1号車");
    // The installation order differs from the expected listing, so the listing cannot simply
    // follow insertion order.
    const TirePosition positions[] = {TirePosition::spare,      TirePosition::rearLeftOuter,
                                      TirePosition::frontRight, TirePosition::other,
                                      TirePosition::frontLeft,  TirePosition::rearLeftInner};
    int number = 0;
    for (TirePosition position : positions) {
        store->install(day("2024-04-01"), 100, position, addTire(store.db(), "T" + std::to_string(++number)),
                       truck);
    }
    // Rows are sorted alphabetically by the stored position text, not by the enum's order.
    EXPECT_THAT(field(store->activeInstallations(), &InstallationRow::position),
                ElementsAre("frontLeft", "frontRight", "other", "rearLeftInner", "rearLeftOuter", "spare"));
}

TEST(Reads, InspectionsAndReplacementsNewestFirstThenByNumber) {
    testing::TestStore store;
    SqlStore& db = store.db();
    const std::int64_t b = addTire(db, "B");
    const std::int64_t a = addTire(db, "a");
    db.saveTreadInspection(b, day("2024-05-01"), 8.0, "");
    db.saveTreadInspection(a, day("2024-05-01"), 7.5, "");
    db.saveTreadInspection(a, day("2024-06-01"), 7.0, "");
    db.saveReplacementRecord(b, day("2024-05-01"), "摩耗", 40000, 50000, "");
    db.saveReplacementRecord(a, day("2024-05-01"), "摩耗", std::nullopt, 50000, "");
    db.saveReplacementRecord(a, day("2024-07-01"), "パンク", 1000, 50000, "");

    const auto inspections = db.treadInspections();
    // Newest date first; on the same date "a" comes before "B", ignoring case.
    EXPECT_THAT(field(inspections, &InspectionRow::tireNumber), ElementsAre("a", "a", "B"));
    EXPECT_THAT(field(inspections, &InspectionRow::inspectionDate),
                ElementsAre("2024-06-01", "2024-05-01", "2024-05-01"));
    const auto replacements = db.replacementRecords();
    EXPECT_THAT(field(replacements, &ReplacementRow::reason), ElementsAre("パンク", "摩耗", "摩耗"));
    EXPECT_THAT(field(replacements, &ReplacementRow::tireNumber), ElementsAre("a", "a", "B"));
    // Tire "a"'s record of 1 May was saved without an actual distance and reads back as nullopt.
    EXPECT_EQ(replacements[1].actualDistance, std::nullopt);
}

TEST(Reads, DashboardRowsCarryTheOpenInstallationAndTheAveragingPeriod) {
    testing::TestStore store;
    SqlStore& db = store.db();
    const std::int64_t truck = addVehicle(db, "5号車");
    const std::int64_t mounted = addTire(db, "M1");
    addTire(db, "S1");
    // M1 is mounted on 1 April at 50000, and the reading of 1 May is the latest one.
    db.install(day("2024-04-01"), 50000, TirePosition::rearRightInner, mounted, truck);
    addReading(db, truck, "2024-05-01", 52000);
    db.setSetting(Setting::averageMonths, 6);

    const auto rows = db.dashboardRows();

    // One row per tire, with M1 before S1.
    ASSERT_EQ(rows.size(), 2u);
    const DashboardRow& m = rows[0];
    EXPECT_EQ(m.number, "M1");
    EXPECT_EQ(m.status, "inUse");
    EXPECT_EQ(m.vehicleId, truck);
    EXPECT_EQ(m.unitName, "5号車");
    EXPECT_EQ(m.position, "rearRightInner");
    EXPECT_EQ(m.startDate, "2024-04-01");
    EXPECT_EQ(m.startOdometer, 50000);
    EXPECT_EQ(m.latestDate, "2024-05-01");
    EXPECT_EQ(m.latestOdometer, 52000);
    // The setting is copied onto every row, whether the tire is mounted or not.
    EXPECT_EQ(m.averageMonths, 6);

    const DashboardRow& s = rows[1];
    EXPECT_EQ(s.number, "S1");
    // S1 was never mounted, so every field taken from an open installation or a reading is empty.
    EXPECT_EQ(s.vehicleId, std::nullopt);
    EXPECT_EQ(s.position, std::nullopt);
    EXPECT_EQ(s.unitName, std::nullopt);
    EXPECT_EQ(s.latestDate, std::nullopt);
    EXPECT_EQ(s.latestOdometer, std::nullopt);
    EXPECT_EQ(s.averageMonths, 6);
}

TEST(Reads, SettingFallsBackWhenMissingOrNotANumber) {
    testing::TestStore store;
    // A value that is not a number and a missing key each fall back to a default, 3 and 4 here.
    testing::execSql(store.db(), "UPDATE settings SET value='x' WHERE key='average_months'");
    testing::execSql(store.db(), "DELETE FROM settings WHERE key='fiscal_start_month'");
    EXPECT_EQ(store->setting(Setting::averageMonths), 3);
    EXPECT_EQ(store->setting(Setting::fiscalStartMonth), 4);
    // Writing the setting replaces the bad value, and the next read returns the new one.
    store->setSetting(Setting::averageMonths, 12);
    EXPECT_EQ(store->setting(Setting::averageMonths), 12);
}

} // namespace
} // namespace rolvane
