/*
 * Checks the texts of the purchase plan: amounts with their estimate and missing-price marks, the
 * notes for those marks, a cell's tooltip listing its tires, the lead-time explanation and the
 * size fallback.
 */
#include "presentation/purchase_plan_texts.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

// Makes a purchase item for a plan's tire, vehicle and position. The optional stock tire names a
// tire in stock that covers it.
PurchaseItem item(const std::string& number, const std::string& unitName, TirePosition position,
                  std::optional<std::string> stock = std::nullopt) {
    PurchaseItem item;
    item.plan.tire.number = number;
    item.plan.unitName = unitName;
    item.plan.position = position;
    item.stockTireNumber = std::move(stock);
    return item;
}

TEST(PurchasePlanTexts, AmountShowsEstimatesAndMissingPrices) {
    struct Case {
        bool estimated;
        bool priceMissing;
        bool isTotal;
        const char* text;
    };
    // ※ marks an estimate. A missing price replaces a single cell's amount with 単価未入力, but a total
    // still shows its amount, with ※ when estimated.
    const Case cases[] = {
        {false, false, false, "92,000円"},
        {true, false, false, "※92,000円"},
        {false, true, false, "単価未入力"},
        {true, true, true, "※92,000円"},
    };
    for (const Case& test : cases) {
        PurchaseTally tally;
        tally.amount = 92000;
        tally.estimated = test.estimated;
        tally.priceMissing = test.priceMissing;
        EXPECT_EQ(purchaseAmountText(tally, test.isTotal), test.text);
    }
    EXPECT_EQ(purchaseNotes(PurchaseTally{}).size(), 0u);
    // Each set flag adds one note: none gives zero notes, and both flags give two.
    EXPECT_EQ(purchaseNotes(PurchaseTally{.estimated = true, .priceMissing = true}).size(), 2u);
}

TEST(PurchasePlanTexts, CellTooltipNamesTiresVehiclesAndStock) {
    // One line per item gives the number, then vehicle and position. A stock tire adds a note that
    // it is used in its place.
    EXPECT_EQ(purchaseCellTooltip({item("T001", "1号車", TirePosition::frontLeft),
                                   item("T014", "3号車", TirePosition::rearRightOuter, "T055")}),
              "T001　1号車・前左\nT014　3号車・後右外（在庫 T055 を充当）");
}

TEST(PurchasePlanTexts, ExplanationNamesTheLeadTime) {
    // The lead time is named in months, and zero is worded as the same month as the replacement.
    EXPECT_NE(purchaseExplanation(2).find("交換予定月の2か月前"), std::string::npos);
    EXPECT_NE(purchaseExplanation(0).find("交換予定月と同じ月"), std::string::npos);
    // An empty size is replaced by the not-entered text, and any other size is shown as typed.
    EXPECT_EQ(purchaseSizeText(""), "サイズ未入力");
    EXPECT_EQ(purchaseSizeText("11R22.5"), "11R22.5");
}

} // namespace
} // namespace rolvane
