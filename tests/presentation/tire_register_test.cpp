/*
 * Tests the tire register's search filter, the per-tire lookup of open installation and newest
 * inspection, the card texts and the age text. Small builders make tires, installation rows and
 * inspection rows with only the fields these functions read. TireLookup is built from the two row
 * lists and queried by tire, and tireCard reads the tire together with that lookup.
 */
#include "presentation/tire_register.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rolvane {
namespace {

Tire tire(std::int64_t id, std::string number, std::string brand = {}, std::string size = "11R22.5",
          TireStatus status = TireStatus::stored) {
    Tire result;
    result.id = id;
    result.number = std::move(number);
    result.brand = std::move(brand);
    result.size = std::move(size);
    result.status = status;
    return result;
}

InstallationRow installation(std::int64_t tireId, std::string unitName, std::string position) {
    InstallationRow row;
    row.tireId = tireId;
    row.unitName = std::move(unitName);
    row.position = std::move(position);
    return row;
}

InspectionRow inspection(std::int64_t tireId, std::string date, double depth) {
    InspectionRow row;
    row.tireId = tireId;
    row.inspectionDate = std::move(date);
    row.treadDepth = depth;
    return row;
}

// Comparing just the numbers keeps the expected lists short and checks that the filter keeps the
// input order.
std::vector<std::string> numbersOf(const std::vector<Tire>& tires) {
    std::vector<std::string> numbers;
    for (const Tire& each : tires) {
        numbers.push_back(each.number);
    }
    return numbers;
}

TEST(TireSearch, NumberIgnoresCaseBrandDoesNot) {
    const std::vector<Tire> tires{tire(1, "T001", "Bridgestone", "11R22.5"),
                                  tire(2, "A", "ヨコハマ", "245/70R19.5"), tire(3, "ｔ１０", "Dunlop")};
    const struct {
        std::string query;
        std::vector<std::string> passing;
    } cases[] = {
        {"", {"T001", "A", "ｔ１０"}},
        {"t0", {"T001"}},
        {"T0", {"T001"}},
        {"Ｔ１", {"ｔ１０"}},
        {"Bridge", {"T001"}},
        {"bridge", {}},
        {"ヨコ", {"A"}},
        {"70R19", {}},
        {"a", {"A"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numbersOf(filterTires(tires, c.query)), c.passing) << c.query;
    }
}

TEST(TireLookup, FirstRowOfATireWins) {
    // Rows are given in the order the lookup receives them. For each tire the first row is used,
    // so the lookup relies on the rows being listed newest first.
    const TireLookup lookup(
        {installation(1, "3号車", "frontLeft"), installation(1, "9号車", "spare")},
        {inspection(1, "2024-06-30", 6), inspection(1, "2024-03-31", 8), inspection(2, "2024-01-01", 9)});
    ASSERT_NE(lookup.openInstallation(tire(1, "T001")), nullptr);
    EXPECT_EQ(lookup.openInstallation(tire(1, "T001"))->unitName, "3号車");
    EXPECT_EQ(lookup.openInstallation(tire(2, "T002")), nullptr);
    ASSERT_NE(lookup.newestInspection(tire(1, "T001")), nullptr);
    EXPECT_EQ(lookup.newestInspection(tire(1, "T001"))->inspectionDate, "2024-06-30");
    EXPECT_EQ(lookup.newestInspection(tire(3, "T003")), nullptr);
    Tire unsaved = tire(1, "T001");
    // A tire without an id matches no row, even though tire 1 has inspections.
    unsaved.id.reset();
    EXPECT_EQ(lookup.newestInspection(unsaved), nullptr);
}

TEST(TireCard, Texts) {
    const TireLookup lookup({installation(1, "3号車", "frontLeft"), installation(5, "1号車", "spare")},
                            {inspection(1, "2024-06-30", 6), inspection(2, "2024-05-01", 7.25),
                             inspection(3, "2024-05-01", 0.15), inspection(4, "2024-05-01", 1.75)});
    const struct {
        Tire tire;
        TireCard card;
    } cases[] = {
        {tire(1, "T001", "ブリヂストン", "11R22.5"),
         {"T0", "T001", "ブリヂストン  11R22.5", "3号車・前左", "残り溝 6.0mm（2024-06-30）"}},
        {tire(2, "A", "", "", TireStatus::disposed),
         {"A", "A", "銘柄未入力  ", "廃棄済み", "残り溝 7.3mm（2024-05-01）"}},
        {tire(3, "冬タイヤ1", "ヨコハマ", "245/70R19.5"),
         {"冬タ", "冬タイヤ1", "ヨコハマ  245/70R19.5", "保管中", "残り溝 0.1mm（2024-05-01）"}},
        // A tire marked in use without an open installation is where a stored one is.
        {tire(4, "T004", "", "11R22.5", TireStatus::inUse),
         {"T0", "T004", "銘柄未入力  11R22.5", "保管中", "残り溝 1.8mm（2024-05-01）"}},
        {tire(5, "", "", "11R22.5", TireStatus::inUse),
         {"", "", "銘柄未入力  11R22.5", "1号車・予備", "残り溝未測定"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tireCard(c.tire, lookup), c.card) << c.tire.number;
    }
}

TEST(TireCard, AgeTellsWhatTheYearsCountFrom) {
    Tire bought = tire(1, "T001", "ブリヂストン", "11R22.5");
    bought.purchaseDate = Date(2018, 3, 1);
    Tire managed = bought;
    managed.purchaseDate.reset();
    managed.managementStartDate = Date(2017, 3, 1);
    const Date today(2025, 3, 1);
    // Years count from the purchase date when present, giving 7 for 2018-03-01 to 2025-03-01, and
    // otherwise from the management start, giving 8.
    EXPECT_EQ(tireAgeText(bought, today, 6), "購入から7年");
    EXPECT_EQ(tireAgeText(managed, today, 6), "管理開始から8年");
    // At 7 years against a third argument of 8, no age text is given.
    EXPECT_EQ(tireAgeText(bought, today, 8), std::nullopt);
}

} // namespace
} // namespace rolvane
