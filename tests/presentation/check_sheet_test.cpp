/*
 * Checks checkSheet, which lays the rows of an InspectionSheet out on printed pages, either one
 * page per vehicle or as a fleet list, and checkSheetFileName. A Fleet builds the vehicles, tires,
 * active installations and inspections that are handed to InspectionSheet. Either allRows or
 * rowsShown then chooses the row indices, and checkSheet pages those rows and stamps them with a
 * print date.
 */
#include "presentation/check_sheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

namespace rolvane {
namespace {

using ::testing::ElementsAre;

// `wheels[i]` tires on vehicle i + 1, each 8.0 mm new with a replacement depth of 3.0 mm; the first
// tire of every vehicle was inspected at 6.5 mm on 2024-05-20.
struct Fleet {
    std::vector<Vehicle> vehicles;
    std::vector<Tire> tires;
    std::vector<InstallationRow> active;
    std::vector<InspectionRow> inspections;
    std::vector<MeterRow> readings;
    std::vector<ReplacementRow> replacements;

    // Tire ids run on across vehicles, so with {6, 2} the second vehicle's tires are T7 and T8.
    // The wheel index picks the position from kAllTirePositions through at(), which throws if a
    // vehicle has more wheels than that list holds.
    explicit Fleet(const std::vector<int>& wheels) {
        std::int64_t tireId = 0;
        for (std::size_t v = 0; v < wheels.size(); ++v) {
            const auto vehicleId = std::int64_t(v + 1);
            const std::string unit = std::to_string(v + 1) + "号車";
            vehicles.push_back({vehicleId, unit, "品川 " + std::to_string(v + 1), "", true});
            for (int w = 0; w < wheels[v]; ++w) {
                Tire tire;
                tire.id = ++tireId;
                tire.number = "T" + std::to_string(tireId);
                // The second tire of each vehicle has no replacement depth, and the sheet prints
                // it as a dash.
                tire.replacementTreadDepth = w == 1 ? std::nullopt : std::optional(3.0);
                tires.push_back(tire);
                InstallationRow row;
                row.id = tireId;
                row.tireId = tireId;
                row.vehicleId = vehicleId;
                row.unitName = unit;
                row.position = std::string(name(kAllTirePositions.at(std::size_t(w))));
                active.push_back(row);
                // Only the first tire of a vehicle gets an inspection, so every other row has no
                // previous depth.
                if (w == 0) {
                    InspectionRow inspection;
                    inspection.tireId = tireId;
                    inspection.inspectionDate = "2024-05-20";
                    inspection.treadDepth = 6.5;
                    inspections.push_back(inspection);
                }
            }
        }
    }

    InspectionSheet sheet() const {
        return InspectionSheet({vehicles, tires, active, active, readings, inspections, replacements, 3},
                               {2024, 6, 30});
    }
};

// Indices 0 to size − 1 in order, one for each row of the sheet.
std::vector<std::size_t> allRows(const InspectionSheet& sheet) {
    std::vector<std::size_t> rows(sheet.size());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

TEST(CheckSheet, OnePagePerVehicleWithItsOutlineInTheSheetsOrder) {
    Fleet fleet({6, 2});
    // A depth worked out rather than typed carries binary noise; paper shows one decimal.
    fleet.inspections[1].treadDepth = 10.940000000000001;
    const InspectionSheet sheet = fleet.sheet();
    const CheckSheet paper = checkSheet(sheet, allRows(sheet), CheckSheetLayout::perVehicle, {2024, 6, 28});

    ASSERT_EQ(paper.pages.size(), 2u);
    EXPECT_EQ(paper.printDate, "印刷日 2024/06/28");
    const CheckSheetPage& first = paper.pages[0];
    EXPECT_EQ(first.title, "タイヤ点検表　1号車");
    EXPECT_EQ(first.subtitle, "品川 1");
    EXPECT_TRUE(first.outline);
    EXPECT_EQ(first.pageNumber, "1 / 2");
    // Six rows, one for each tire of vehicle 1.
    ASSERT_EQ(first.rows.size(), 6u);
    // T1 was measured at 6.5 mm on 2024-05-20 and is replaced at 3.0 mm, and the date is printed
    // with slashes.
    EXPECT_EQ(first.rows[0], (CheckSheetRow{"1号車", TirePosition::frontLeft, "前左", "T1",
                                            "6.5mm（2024/05/20）", "3.0mm"}));
    // T2 has neither an inspection nor a replacement depth.
    EXPECT_EQ(first.rows[1].previous, "—");
    EXPECT_EQ(first.rows[1].replacementDepth, "—");
    std::vector<std::string> positions;
    for (const CheckSheetRow& row : first.rows) {
        positions.push_back(row.positionLabel);
    }
    EXPECT_THAT(positions, ElementsAre("前左", "前右", "後左内", "後左外", "後右内", "後右外"));
    EXPECT_EQ(paper.pages[1].pageNumber, "2 / 2");
    // inspections[1] belongs to vehicle 2's first tire, T7, so its 10.94… depth is shown rounded
    // to 10.9.
    EXPECT_EQ(paper.pages[1].rows[0].previous, "10.9mm（2024/05/20）");
}

TEST(CheckSheet, TheListKeepsEachVehicleOnOnePage) {
    // 3 × 7 rows fill 21 of a page's 24; the fourth vehicle's 7 start the next page.
    const InspectionSheet sheet = Fleet({7, 7, 7, 7, 3}).sheet();
    const CheckSheet paper = checkSheet(sheet, allRows(sheet), CheckSheetLayout::fleetList, {2024, 6, 28});

    ASSERT_EQ(paper.pages.size(), 2u);
    EXPECT_EQ(paper.pages[0].title, "タイヤ点検表（一覧）");
    // Five vehicles and 7 + 7 + 7 + 7 + 3 = 31 tires.
    EXPECT_EQ(paper.pages[0].subtitle, "5台・31本");
    EXPECT_FALSE(paper.pages[0].outline);
    EXPECT_EQ(paper.pages[0].rows.size(), 21u);
    // The second page holds the fourth vehicle's 7 rows and the fifth vehicle's 3.
    EXPECT_EQ(paper.pages[1].rows.size(), 10u);
    EXPECT_EQ(paper.pages[1].rows.front().unitName, "4号車");
    EXPECT_EQ(paper.pages[1].pageNumber, "2 / 2");
}

TEST(CheckSheet, PrintsTheRowsTheSheetShows) {
    const InspectionSheet sheet = Fleet({6, 2}).sheet();
    // The rows shown here are vehicle 2's two tires, T7 and T8, so the subtitle counts one vehicle
    // and two tires.
    const CheckSheet paper =
        checkSheet(sheet, sheet.rowsShown({2, false}), CheckSheetLayout::fleetList, {2024, 6, 28});
    ASSERT_EQ(paper.pages.size(), 1u);
    EXPECT_EQ(paper.pages[0].subtitle, "1台・2本");
    EXPECT_EQ(paper.pages[0].rows.front().tireNumber, "T7");
    // The file name carries the print date written with hyphens.
    EXPECT_EQ(checkSheetFileName({2024, 6, 28}), "点検表_2024-06-28.pdf");
}

} // namespace
} // namespace rolvane
