#pragma once

// The purchase plan of one year as its own xlsx workbook.

#include "domain/date.h"
#include "domain/purchase_plan.h"
#include "services/export_sheets.h"

#include <string>
#include <vector>

namespace rolvane {

// "サイズ別", the table by size and kind with a totals row, and "明細", one row per planned tire.
std::vector<ExportSheet> purchasePlanSheets(const PurchaseYear& year);

// Writes <folder>/購入計画_<year>_<yyyyMMdd>.xlsx, replacing a file of that name only once the new
// workbook is complete, and returns that path.
std::string exportPurchasePlan(const PurchaseYear& year, const std::string& folder, const Date& today);

} // namespace rolvane
