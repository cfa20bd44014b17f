/*
 * Turns one year's purchase plan into two sheets and writes them as one xlsx file through
 * writeWorkbookFile. tableSheet gives one row per size-and-kind group through tallyRow, then a
 * totals row. itemSheet gives one row per planned tire. fileName builds the file name from the
 * plan's year and the day passed in.
 */
#include "services/purchase_export.h"

#include "services/workbook_file.h"

#include <cstdio>
#include <filesystem>

namespace rolvane {

namespace {

std::string sizeText(const std::string& size) {
    // An empty size is shown as kNoSizeLabel.
    return size.empty() ? kNoSizeLabel : size;
}

std::string priceSourceText(PriceSource source) {
    switch (source) {
    case PriceSource::entered:
        return "入力";
    case PriceSource::estimated:
        return "推定";
    case PriceSource::missing:
        break;
    }
    // PriceSource::missing, and any value not listed in the switch, read as "未入力".
    return "未入力";
}

// Example: 2 leading headers plus 12 month headers plus 4 trailing ones make 18, matching the 18
// cells of each tallyRow.
std::vector<std::string> tableHeaders(PurchaseMonth month) {
    std::vector<std::string> headers{"サイズ", "種類"};
    for (int number = 1; number <= 12; ++number) {
        headers.push_back(purchaseMonthHeader(number, month));
    }
    headers.insert(headers.end(), {"在庫充当", "購入本数", "購入額", "備考"});
    return headers;
}

// One row of the table; the totals row has no kind, and a group without any price has no amount.
ExportRow tallyRow(const std::string& size, const std::string& kind, const PurchaseTally& tally,
                   bool isTotal) {
    // A group with no price leaves the amount empty and starts its remark with kNoPriceLabel. The
    // totals row still shows its amount, and notes that the unpriced items are excluded. Example:
    // a total with estimated prices and missing ones reads "推定単価を含む・" followed by kNoPriceLabel
    // and "を除く".
    const bool noAmount = tally.priceMissing && !isTotal;
    std::string remark = noAmount ? kNoPriceLabel : "";
    if (tally.estimated) {
        remark += "推定単価を含む";
    }
    if (tally.priceMissing && isTotal) {
        remark += std::string(remark.empty() ? "" : "・") + kNoPriceLabel + "を除く";
    }
    // Size, kind, twelve months, covered, bought, amount, remark.
    ExportRow row(2 + 12 + 4);
    row[0] = size;
    if (!kind.empty()) {
        row[1] = kind;
    }
    std::size_t column = 2;
    // Each of tally.months fills one month column, starting at column 2.
    for (const int count : tally.months) {
        row[column++] = std::int64_t{count};
    }
    row[column++] = std::int64_t{tally.covered};
    row[column++] = std::int64_t{tally.bought};
    if (!noAmount) {
        row[column] = tally.amount;
    }
    // ++column moves past the amount cell, which stays empty when noAmount is true.
    row[++column] = remark;
    return row;
}

ExportSheet tableSheet(const PurchaseYear& year) {
    ExportSheet sheet{"サイズ別", tableHeaders(year.month), {}};
    for (const PurchaseGroup& group : year.groups) {
        sheet.rows.push_back(
            tallyRow(sizeText(group.size), std::string(label(group.kind)), group.tally, false));
    }
    sheet.rows.push_back(tallyRow("合計", "", year.total, true));
    return sheet;
}

ExportSheet itemSheet(const PurchaseYear& year) {
    ExportSheet sheet{"明細",
                      {"交換予定月", "発注月", "タイヤ番号", "車両", "位置", "サイズ", "種類", "判定基準",
                       "単価", "単価区分", "在庫充当"},
                      {}};
    for (const PurchaseItem& item : year.items) {
        const ReplacementPlan& plan = item.plan;
        // An item without a unit price gets an empty cell, and one without a position gets an
        // empty string.
        sheet.rows.push_back(
            {ExportMonth{item.dueMonth}, ExportMonth{item.orderMonth}, plan.tire.number, plan.unitName,
             plan.position ? std::string(label(*plan.position)) : std::string(), sizeText(plan.tire.size),
             std::string(label(plan.tire.kind)), plan.basis,
             item.unitPrice ? ExportCell{*item.unitPrice} : ExportCell{}, priceSourceText(item.priceSource),
             std::string(item.coveredByStock() ? "はい" : "いいえ")});
    }
    return sheet;
}

// Example: year 2027 on 5 January 2027 gives "購入計画_2027_20270105.xlsx".
std::string fileName(int year, const Date& today) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d%02d%02d", today.year(), today.month(), today.day());
    return "購入計画_" + std::to_string(year) + "_" + date + ".xlsx";
}

} // namespace

std::vector<ExportSheet> purchasePlanSheets(const PurchaseYear& year) {
    return {tableSheet(year), itemSheet(year)};
}

std::string exportPurchasePlan(const PurchaseYear& year, const std::string& folder, const Date& today) {
    const std::filesystem::path path = std::filesystem::path(folder) / fileName(year.year, today);
    // The path is built before writing so that the same path is the one returned.
    writeWorkbookFile(purchasePlanSheets(year), path);
    return path.string();
}

} // namespace rolvane
