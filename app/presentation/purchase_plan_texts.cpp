/*
 * Writes the purchase plan section's texts. PurchaseMonth switches the month headings and the
 * totals row between due-month and order-month wording. purchaseAmountText and purchaseNotes both
 * read the tally's estimated and priceMissing marks, so the marks shown in the table and the notes
 * explaining them come from the same flags.
 */
#include "presentation/purchase_plan_texts.h"

#include "presentation/formats.h"
#include "presentation/plan_texts.h"

namespace rolvane {

std::string purchaseSizeText(const std::string& size) {
    return size.empty() ? kNoSizeLabel : size;
}

std::string leadTimeText(int months) {
    return std::to_string(months) + "か月";
}

std::string purchaseExplanation(int leadTimeMonths) {
    // Zero names the replacement month itself; otherwise, e.g., 2 gives "交換予定月の2か月前".
    const std::string orderMonth =
        leadTimeMonths == 0 ? "交換予定月と同じ月" : "交換予定月の" + leadTimeText(leadTimeMonths) + "前";
    return "交換予定のタイヤをサイズ・種類別に数え、保管中で使えるタイヤを充てた残りを購入します。発注月は" +
           orderMonth + "です（設定画面の「発注リードタイム」）。";
}

std::string purchaseMonthHeading(int monthOfYear, PurchaseMonth month) {
    const std::string heading = monthText(monthOfYear);
    // Any value other than due adds the order line under the month.
    return month == PurchaseMonth::due ? heading : heading + "\n発注";
}

std::string purchaseTotalText(PurchaseMonth month) {
    return month == PurchaseMonth::due ? "合計" : "合計（発注月で集計）";
}

std::string purchaseAmountText(const PurchaseTally& tally, bool isTotal) {
    // The totals row ignores priceMissing and shows its sum, but it still carries the estimate
    // mark.
    if (tally.priceMissing && !isTotal) {
        return kNoPriceLabel;
    }
    return (tally.estimated ? "※" : "") + yenText(tally.amount);
}

std::string purchaseCellTooltip(const std::vector<PurchaseItem>& items) {
    std::string text;
    for (const PurchaseItem& item : items) {
        const ReplacementPlan& plan = item.plan;
        text += text.empty() ? "" : "\n";
        text += planTitle(plan);
        // The position label is added only when the plan has a position; the stored tire's number
        // follows in parentheses.
        if (plan.position) {
            text += "・" + std::string(label(*plan.position));
        }
        if (item.stockTireNumber) {
            text += "（在庫 " + *item.stockTireNumber + " を充当）";
        }
    }
    return text;
}

std::vector<std::string> purchaseNotes(const PurchaseTally& total) {
    std::vector<std::string> notes;
    // Each mark gets its note only when the total carries it; both can appear, the estimate note
    // first.
    if (total.estimated) {
        notes.push_back("※ "
                        "単価未入力のタイヤは、この表の同じ行（サイズ・種類）のタイヤの次回購入予定単価の中央"
                        "値で見積もって"
                        "います。");
    }
    if (total.priceMissing) {
        notes.push_back("「単価未入力」の行は、単価が1本もないため購入額に含めていません。");
    }
    return notes;
}

std::string purchaseExportedMessage(const std::string& workbookPath) {
    return "購入計画を出力しました：" + workbookPath;
}

} // namespace rolvane
