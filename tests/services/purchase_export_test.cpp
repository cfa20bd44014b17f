/*
 * Tests the purchase-plan export. A few tires are built in memory and each is planned on the first
 * truck. The plans go through purchaseItems and purchaseYear, and exportPurchasePlan writes the
 * workbook, which an external Python script then reads back. A second test calls
 * purchasePlanSheets on an empty year grouped by order month to check the column names and the
 * lone totals row.
 */
#include "services/purchase_export.h"

#include "support/temp_database.h"

#include "support/plan_rows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace rolvane {

namespace {

Tire tire(std::int64_t id, const std::string& size, std::optional<std::int64_t> price,
          TireStatus status = TireStatus::inUse) {
    Tire tire;
    tire.id = id;
    // Stored tires are numbered with "S" and all others with "T", so the checker can tell the
    // stored tire 5 apart as "S5".
    tire.number = (status == TireStatus::stored ? "S" : "T") + std::to_string(id);
    tire.size = size;
    tire.nextUnitPrice = price;
    tire.initialDistance = 0;
    tire.status = status;
    return tire;
}

// Read back by tests/xlsx/check_purchase_export.py, which knows these rows: the stored tire covers
// the January tire; T2 takes the median of its size, T3 has no size and no price anywhere.
TEST(PurchaseExport, ReadsBackAsTheTableAndItsTires) {
    // Only tires 1 and 4 carry a next unit price. Tire 3 also has no size, and tire 5 is the
    // stored one.
    const std::vector<Tire> tires{tire(1, "11R22.5", 42000), tire(2, "11R22.5", std::nullopt),
                                  tire(3, "", std::nullopt), tire(4, "11R22.5", 46000),
                                  tire(5, "11R22.5", std::nullopt, TireStatus::stored)};
    // The stored tire 5 gets no plan, so it can only appear as stock and not as a tire to buy.
    const std::vector<ReplacementPlan> plans{testing::plannedOnFirstTruck(tires[0], Date(2025, 1, 1)),
                                             testing::plannedOnFirstTruck(tires[1], Date(2025, 3, 1)),
                                             testing::plannedOnFirstTruck(tires[2], Date(2025, 3, 1)),
                                             testing::plannedOnFirstTruck(tires[3], Date(2025, 3, 1))};
    const std::vector<InstallationRow> noInstallations;
    const std::vector<InspectionRow> noInspections;
    const auto items = purchaseItems(plans, {tires, noInstallations, noInspections}, 1);
    testing::TempDir folder;

    // The year 2025 is grouped by due month. The export day 2024-05-15 goes into the file name
    // after the year.
    const std::string path = exportPurchasePlan(purchaseYear(items, 2025, PurchaseMonth::due),
                                                folder.path().string(), {2024, 5, 15});

    EXPECT_EQ(std::filesystem::path(path).filename(), "購入計画_2025_20240515.xlsx");
    // Exactly one entry must remain, the exported file, so no temporary file may be left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "a temporary file left";
    const std::string check =
        std::string(ROLVANE_PYTHON) + " '" + ROLVANE_PURCHASE_CHECK + "' '" + path + "'";
    EXPECT_EQ(std::system(check.c_str()), 0) << check;
}

TEST(PurchaseExport, OrderMonthsNameTheirColumns) {
    // An empty year grouped by order month must still give two sheets.
    const auto sheets = purchasePlanSheets(PurchaseYear{2025, PurchaseMonth::order, {}, {}, {}});
    ASSERT_EQ(sheets.size(), 2u);
    // The third header names January's column as an order month.
    EXPECT_EQ(sheets[0].headers[2], "1月発注");
    // The totals row stands alone when nothing is planned.
    ASSERT_EQ(sheets[0].rows.size(), 1u);
    // The second sheet lists tires and has none when nothing is planned.
    EXPECT_TRUE(sheets[1].rows.empty());
}

} // namespace

} // namespace rolvane
