#pragma once

// What the plan screen's cost section writes: the table by brand, size and kind, its notes and the
// export's message.

#include "domain/tire_costs.h"
#include "presentation/chart_figures.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

inline const char* const kCostSectionTitle = "銘柄別コスト";

// What the figures are made of and how the rows are ordered.
std::string costExplanation();
// The brand as entered, or "銘柄未入力".
std::string costBrandText(const std::string& brand);
// The size as entered (or "サイズ未入力") and the kind: "11R22.5・夏用".
std::string costSizeText(const CostGroup& group);
// Whole yen: "271円"; "—" without a figure.
std::string costText(const std::optional<double>& yenPer1000Km);

// The columns of costTable.
enum CostColumn : std::size_t {
    brandColumn,
    sizeColumn,
    kindColumn,
    countColumn,
    averageDistanceColumn,
    averagePriceColumn,
    costColumn,
    projectionColumn,
    remarksColumn,
};

// One row per group in the table's order. The finished tires' count, average distance, average price
// ("※" when next unit prices are in it) and cost; the projection with its count ("265円（8本）"); and
// the remarks "参考" (the ranked figure rests on fewer than kMinimumCostTires tires, and the row is
// faint) and "除外2本" (finished tires left out).
FigureTable costTable(const CostTable& table);
// The notes under the table that explain its marks and what it leaves out.
std::vector<std::string> costNotes(const CostTable& table);

std::string costExportedMessage(const std::string& workbookPath);

} // namespace rolvane
