#pragma once

// The cost table by brand, size and kind as a workbook of its own, beside the register's.

#include "domain/date.h"
#include "domain/tire_costs.h"
#include "services/export_sheets.h"

#include <string>
#include <vector>

namespace rolvane {

// "銘柄別コスト", one row per group as the plan screen ranks them, with the sums behind each average
// so that every figure can be worked out again; and "明細", one row per counted or left-out tire.
// Averages and costs are whole yen and km, rounded as the screen shows them.
std::vector<ExportSheet> tireCostSheets(const CostTable& table);

// Writes <folder>/銘柄別コスト_<yyyyMMdd>.xlsx, replacing a file of that name only once the new workbook
// is complete, and returns that path.
std::string exportTireCosts(const CostTable& table, const std::string& folder, const Date& today);

} // namespace rolvane
