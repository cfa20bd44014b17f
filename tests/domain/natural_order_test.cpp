// Vehicle names in the order people count them.
#include "domain/natural_order.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

TEST(NaturalLess, ReadsRunsOfDigitsAsNumbers) {
    const std::pair<const char*, const char*> before[] = {
        {"1号車", "2号車"},
        {"2号車", "10号車"},
        {"9号車", "19号車"},
        {"19号車", "20号車"},
        {"２号車", "10号車"}, // full-width digits count as numbers too
        {"1号車", "１号車"},  // equal by value: the bytes decide
        {"01号車", "1号車"},  // equal by value: the bytes decide
        {"品川100 あ 12", "品川100 あ 112"},
        {"A2", "B1"},
        {"", "1"},
        {"1", "1a"},
        {"99999999999999999999", "100000000000000000000"}, // longer than any integer type
    };
    for (const auto& [first, second] : before) {
        EXPECT_TRUE(naturalLess(first, second)) << first << " < " << second;
        EXPECT_FALSE(naturalLess(second, first)) << second << " < " << first;
    }
    EXPECT_FALSE(naturalLess("10号車", "10号車"));
}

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

} // namespace
} // namespace rolvane
