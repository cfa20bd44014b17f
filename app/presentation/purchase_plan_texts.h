#pragma once

// What the purchase plan section of the plan screen writes.

#include "domain/purchase_plan.h"

#include <string>
#include <vector>

namespace rolvane {

inline const char* const kPurchaseSectionTitle = "購入計画（サイズ別）";

// The size as entered, or "サイズ未入力".
std::string purchaseSizeText(const std::string& size);
// "1か月": a lead time as the settings screen offers it.
std::string leadTimeText(int months);
// What the section counts, with the lead time that sets the order months.
std::string purchaseExplanation(int leadTimeMonths);

// A month column's heading on screen, where the columns are narrow: "1月", or "1月" over "発注"
// while order months are counted.
std::string purchaseMonthHeading(int monthOfYear, PurchaseMonth month);
// The name of the totals row: "合計", with "（発注月で集計）" while order months are counted, since the
// counts then follow the order months.
std::string purchaseTotalText(PurchaseMonth month);
// The amount of a row: "92,000円", "※92,000円" with an estimated price in it, or "単価未入力" for a
// group of which no tire has a price. The totals row always shows its sum.
std::string purchaseAmountText(const PurchaseTally& tally, bool isTotal);
// One line per tire of a month cell: "T001　1号車・前左", and the stored tire standing in for it.
std::string purchaseCellTooltip(const std::vector<PurchaseItem>& items);
// The notes under the table that explain the marks the totals carry.
std::vector<std::string> purchaseNotes(const PurchaseTally& total);

std::string purchaseExportedMessage(const std::string& workbookPath);

} // namespace rolvane
