// Vehicle names in the order people count them.
#include "domain/natural_order.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

// Each pair must order strictly one way: runs of digits compare by value whatever their width or
// leading zeros, a digit sorts before a letter, a prefix sorts first, and only when the values tie
// do the raw bytes decide.
TEST(NaturalLess, ReadsRunsOfDigitsAsNumbers) {
    const std::pair<const char*, const char*> before[] = {
        {"1号車", "2号車"},
        {"2号車", "10号車"},
        {"9号車", "19号車"},
        {"19号車", "20号車"},
        {"２号車", "10号車"},    // full-width digits count as numbers too
        {"1号車", "１号車"},     // equal by value: the bytes decide
        {"01号車", "1号車"},     // equal by value: the bytes decide
        {"1２3号車", "124号車"}, // one number in both widths
        {"００９号車", "10号車"},
        {"品川100 あ 12", "品川100 あ 112"},
        {"A2", "B1"},
        {"10号車", "A1"},
        {"２号車", "A1"}, // a full-width digit sorts as its ASCII form among other characters
        {"", "1"},
        {"1", "1a"},
        {"99999999999999999999", "100000000000000000000"}, // longer than any integer type
    };
    for (const auto& [first, second] : before) {
        EXPECT_TRUE(naturalLess(first, second)) << first << " < " << second;
        // Checking both directions catches a comparator that calls each name less than the other.
        EXPECT_FALSE(naturalLess(second, first)) << second << " < " << first;
    }
    // Equal names must compare false, as the strict weak order std::sort needs.
    EXPECT_FALSE(naturalLess("10号車", "10号車"));
}

// Natural name order applies only within the other keys: vehicles whose last field is true come
// before those with false, readings go newest date first and then by name, and installations group
// by vehicle name, with the two 10号車 rows ending frontLeft then frontRight.
TEST(VehicleOrder, NamesNaturallyWithinTheStoresOtherKeys) {
    std::vector<Vehicle> vehicles{{1, "10号車", "", "", true},
                                  {2, "1号車", "", "", true},
                                  {3, "2号車", "", "", true},
                                  {4, "11号車", "", "", false},
                                  {5, "3号車", "", "", false}};
    putInVehicleOrder(vehicles);
    std::vector<std::string> names;
    for (const Vehicle& vehicle : vehicles) {
        names.push_back(vehicle.unitName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"1号車", "2号車", "10号車", "3号車", "11号車"}));

    std::vector<MeterRow> readings{{.recordDate = "2024-06-30", .unitName = "10号車"},
                                   {.recordDate = "2024-06-30", .unitName = "2号車"},
                                   {.recordDate = "2024-05-31", .unitName = "10号車"},
                                   {.recordDate = "2024-05-31", .unitName = "9号車"}};
    putInVehicleOrder(readings);
    std::vector<std::pair<std::string, std::string>> keys;
    for (const MeterRow& row : readings) {
        keys.emplace_back(row.recordDate, row.unitName);
    }
    EXPECT_EQ(keys, (std::vector<std::pair<std::string, std::string>>{{"2024-06-30", "2号車"},
                                                                      {"2024-06-30", "10号車"},
                                                                      {"2024-05-31", "9号車"},
                                                                      {"2024-05-31", "10号車"}}));

    std::vector<InstallationRow> mounted{{.position = "frontLeft", .unitName = "10号車"},
                                         {.position = "frontRight", .unitName = "10号車"},
                                         {.position = "spare", .unitName = "2号車"}};
    putInVehicleOrder(mounted);
    EXPECT_EQ(mounted[0].unitName, "2号車");
    EXPECT_EQ(mounted[1].position, "frontLeft");
    EXPECT_EQ(mounted[2].position, "frontRight");
}

// Whole lists are sorted by each name's place among their names; the order is the one that places a
// single changed row (shownBefore).
TEST(VehicleOrder, WholeListsSortAsSingleRowsArePlaced) {
    const std::vector<std::string> names{"10号車", "2号車", "２号車", "02号車", "A1", "a1", "", "9号車"};
    std::vector<MeterRow> readings;
    std::vector<InstallationRow> mounted;
    // Stepping through the eight names seven at a time reaches every name repeatedly with varied
    // dates, ids and positions, so many rows tie on date and name and the later keys must settle
    // their order.
    for (std::int64_t i = 0; i < 60; ++i) {
        const std::string& name = names[std::size_t(i * 7) % names.size()];
        readings.push_back(
            {.vehicleId = 60 - i, .recordDate = i % 3 ? "2024-06-30" : "2024-05-31", .unitName = name});
        mounted.push_back({.vehicleId = i % 4, .position = std::to_string(i), .unitName = name});
    }
    auto expectedReadings = readings;
    // The expected order is a plain std::sort using the single-row comparison shownBefore; the
    // whole-list sort must match it key for key, ties included.
    std::sort(expectedReadings.begin(), expectedReadings.end(),
              [](const MeterRow& a, const MeterRow& b) { return shownBefore(a, b); });
    auto expectedMounted = mounted;
    std::sort(expectedMounted.begin(), expectedMounted.end(),
              [](const InstallationRow& a, const InstallationRow& b) { return shownBefore(a, b); });

    putInVehicleOrder(readings);
    putInVehicleOrder(mounted);
    // Only the keys that decide the order are compared, the date, name and id of each reading.
    const auto readingKeys = [](const std::vector<MeterRow>& rows) {
        std::vector<std::tuple<std::string, std::string, std::int64_t>> keys;
        for (const MeterRow& row : rows) {
            keys.emplace_back(row.recordDate, row.unitName, row.vehicleId);
        }
        return keys;
    };
    const auto mountedKeys = [](const std::vector<InstallationRow>& rows) {
        std::vector<std::tuple<std::string, std::int64_t, std::string>> keys;
        for (const InstallationRow& row : rows) {
            keys.emplace_back(row.unitName, row.vehicleId, row.position);
        }
        return keys;
    };
    EXPECT_EQ(readingKeys(readings), readingKeys(expectedReadings));
    EXPECT_EQ(mountedKeys(mounted), mountedKeys(expectedMounted));
}

} // namespace
} // namespace rolvane
