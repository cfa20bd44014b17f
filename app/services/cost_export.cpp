/*
 * Lays out a CostTable as two sheets and writes them to a dated workbook. groupSheet gives one row
 * per group, with the finished tally, then the running (forecast) tally and the exclusion counts.
 * tireSheet gives one row per tire with the source of each figure. Derived figures are rounded to
 * whole numbers, and a figure that is absent leaves its cell empty.
 */
#include "services/cost_export.h"

#include "domain/purchase_plan.h"
#include "services/workbook_file.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace rolvane {

namespace {

// A blank brand or size shows the given label instead of an empty cell.
ExportCell textOrLabel(const std::string& text, const char* missing) {
    return text.empty() ? std::string(missing) : text;
}

// llround rounds halves away from zero: 1234.5 gives 1235. An absent value gives an empty cell.
ExportCell wholeNumber(const std::optional<double>& value) {
    return value ? ExportCell{std::int64_t(std::llround(*value))} : ExportCell{};
}

// The forecast case, and any value outside the enum, falls through to "交換予測".
std::string distanceSourceText(CostDistanceSource source) {
    switch (source) {
    case CostDistanceSource::replacementRecord:
        return "交換実績";
    case CostDistanceSource::installations:
        return "取付履歴";
    case CostDistanceSource::forecast:
        break;
    }
    return "交換予測";
}

std::string priceSourceText(CostPriceSource source) {
    return source == CostPriceSource::purchaseAmount ? "購入実績金額" : "次回予定単価";
}

std::string exclusionText(const std::optional<CostExclusion>& exclusion) {
    if (!exclusion) {
        return {};
    }
    // A tire that is not excluded gets an empty cell.
    return *exclusion == CostExclusion::noDistance ? "距離不明" : "金額不明";
}

ExportSheet groupSheet(const CostTable& table) {
    ExportSheet sheet{"銘柄別コスト",
                      {"銘柄", "サイズ", "種類", "本数", "走行距離合計km", "金額合計", "平均走行距離km",
                       "平均単価", "1,000kmあたりコスト", "次回予定単価の本数", "予測本数",
                       "予測の走行距離合計km", "予測の金額合計", "予測1,000kmあたりコスト", "距離不明で除外",
                       "金額不明で除外", "備考"},
                      {}};
    for (const CostGroup& group : table.groups) {
        const CostTally& finished = group.finished;
        const CostTally& running = group.running;
        // The remark "参考" appears only when the group's headline tally exists and is a reference
        // one.
        const CostTally* headline = group.headline();
        sheet.rows.push_back({textOrLabel(group.brand, kNoBrandLabel), textOrLabel(group.size, kNoSizeLabel),
                              std::string(label(group.kind)), std::int64_t{finished.tires}, finished.distance,
                              finished.price, wholeNumber(finished.averageDistance()),
                              wholeNumber(finished.averagePrice()), wholeNumber(finished.costPer1000Km()),
                              std::int64_t{finished.nextUnitPrices}, std::int64_t{running.tires},
                              running.distance, running.price, wholeNumber(running.costPer1000Km()),
                              std::int64_t{finished.noDistance}, std::int64_t{finished.noPrice},
                              std::string(headline && headline->isReference() ? "参考" : "")});
    }
    return sheet;
}

ExportSheet tireSheet(const CostTable& table) {
    ExportSheet sheet{"明細",
                      {"タイヤ番号", "銘柄", "サイズ", "種類", "区分", "走行距離km", "距離の根拠", "単価",
                       "単価の根拠", "除外理由"},
                      {}};
    for (const TireCost& cost : table.tires) {
        sheet.rows.push_back(
            {cost.tire.number, textOrLabel(cost.tire.brand, kNoBrandLabel),
             textOrLabel(cost.tire.size, kNoSizeLabel), std::string(label(cost.tire.kind)),
             std::string(cost.finished ? "実績" : "予測"),
             cost.distance ? ExportCell{*cost.distance} : ExportCell{},
             cost.distance ? ExportCell{distanceSourceText(cost.distanceSource)} : ExportCell{},
             cost.price ? ExportCell{*cost.price} : ExportCell{},
             cost.price ? ExportCell{priceSourceText(cost.priceSource)} : ExportCell{},
             exclusionText(cost.exclusion)});
    }
    return sheet;
}

std::string fileName(const Date& today) {
    char date[16];
    // Zero-pads the year to four digits and the month and day to two; the buffer holds the eight
    // digits and the terminator.
    std::snprintf(date, sizeof date, "%04d%02d%02d", today.year(), today.month(), today.day());
    return std::string("銘柄別コスト_") + date + ".xlsx";
}

} // namespace

std::vector<ExportSheet> tireCostSheets(const CostTable& table) {
    return {groupSheet(table), tireSheet(table)};
}

// Returns the full path so the caller can show where the file went. Write failures come from
// writeWorkbookFile.
std::string exportTireCosts(const CostTable& table, const std::string& folder, const Date& today) {
    const std::filesystem::path path = std::filesystem::path(folder) / fileName(today);
    writeWorkbookFile(tireCostSheets(table), path);
    return path.string();
}

} // namespace rolvane
