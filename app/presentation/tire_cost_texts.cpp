/*
 * Writes the cost section's texts from a cost table: one row per group with the finished tires'
 * figures, the projection and the remarks, then the notes that explain the marks. A missing figure
 * shows as "—". The group's headline tally decides "参考", which drives the remark, the faint row
 * and one note together. Next unit prices among finished tires drive both the "※" price mark and
 * its note.
 */
#include "presentation/tire_cost_texts.h"

#include "presentation/formats.h"
#include "presentation/plan_texts.h"
#include "presentation/purchase_plan_texts.h"

#include <algorithm>

namespace rolvane {

namespace {

constexpr const char* kNoFigure = "—";

std::string averagePriceText(const CostTally& tally) {
    const auto price = tally.averagePrice();
    if (!price) {
        return kNoFigure;
    }
    // "※" appears when any finished tire's price came from the next unit price, the same condition
    // that adds the first note in costNotes.
    return (tally.nextUnitPrices > 0 ? "※" : "") + formatNumber(*price) + "円";
}

std::string averageDistanceText(const CostTally& tally) {
    const auto distance = tally.averageDistance();
    return distance ? formatNumber(*distance) + "km" : kNoFigure;
}

std::string projectionText(const CostTally& running) {
    const auto cost = running.costPer1000Km();
    // The count in brackets is that of the running tires, giving "265円（8本）".
    return cost ? costText(cost) + "（" + tireCountText(std::size_t(running.tires)) + "）" : kNoFigure;
}

bool isReference(const CostGroup& group) {
    const CostTally* headline = group.headline();
    return headline && headline->isReference();
}

std::string remarksText(const CostGroup& group) {
    std::string remarks = isReference(group) ? "参考" : "";
    // Tires without a distance and tires without a price are summed. With one of each the text is
    // "除外2本", or "参考・除外2本" after the reference mark.
    const int leftOut = group.finished.noDistance + group.finished.noPrice;
    if (leftOut > 0) {
        remarks += (remarks.empty() ? "" : "・") + std::string("除外") + tireCountText(std::size_t(leftOut));
    }
    return remarks;
}

} // namespace

std::string costExplanation() {
    return "廃棄したタイヤの購入実績金額（なければ次回予定単価）を、交換実績の距離（なければ取付履歴の距離）"
           "で割った、走行1,000kmあたりのコストです。予測は、使用中のタイヤが交換予定時に達する距離から求め"
           "ます。安い順（実績がなければ予測の順）に並べます。";
}

std::string costBrandText(const std::string& brand) {
    return brand.empty() ? kNoBrandLabel : brand;
}

std::string costSizeText(const CostGroup& group) {
    return purchaseSizeText(group.size) + "・" + std::string(label(group.kind));
}

std::string costText(const std::optional<double>& yenPer1000Km) {
    return yenPer1000Km ? formatNumber(*yenPer1000Km) + "円" : kNoFigure;
}

FigureTable costTable(const CostTable& table) {
    FigureTable figures{
        {"銘柄", "サイズ", "種類", "本数", "平均走行距離", "平均単価", "1,000kmあたりコスト", "予測", "備考"},
        {},
        {false, false, false, true, true, true, true, true, false}};
    for (const CostGroup& group : table.groups) {
        figures.rows.push_back(
            {costBrandText(group.brand), purchaseSizeText(group.size), std::string(label(group.kind)),
             tireCountText(std::size_t(group.finished.tires)), averageDistanceText(group.finished),
             averagePriceText(group.finished), costText(group.finished.costPer1000Km()),
             projectionText(group.running), remarksText(group)});
        // The faint flags stay parallel to the rows by index.
        figures.faint.push_back(isReference(group));
    }
    return figures;
}

std::vector<std::string> costNotes(const CostTable& table) {
    std::vector<std::string> notes;
    const bool nextUnitPrices =
        std::any_of(table.groups.begin(), table.groups.end(),
                    [](const CostGroup& group) { return group.finished.nextUnitPrices > 0; });
    if (nextUnitPrices) {
        notes.push_back("※ 購入実績金額のないタイヤは、次回予定単価で計算しています。");
    }
    std::vector<std::string> leftOut;
    if (table.noDistance > 0) {
        leftOut.push_back("距離の分からない" + tireCountText(std::size_t(table.noDistance)));
    }
    if (table.noPrice > 0) {
        leftOut.push_back("金額の分からない" + tireCountText(std::size_t(table.noPrice)));
    }
    // At most two reasons are joined with "と": "距離の分からない1本と金額の分からない2本".
    if (!leftOut.empty()) {
        notes.push_back("廃棄したタイヤのうち" + leftOut.front() +
                        (leftOut.size() > 1 ? "と" + leftOut.back() : "") +
                        "は、実績に含めていません（除外）。");
    }
    // The same isReference that marks the rows decides this note, so the note shows exactly when
    // some row reads "参考".
    if (std::any_of(table.groups.begin(), table.groups.end(), isReference)) {
        notes.push_back("「参考」の行は、" + tireCountText(std::size_t(kMinimumCostTires)) +
                        "未満のタイヤから求めた数字です。");
    }
    return notes;
}

std::string costExportedMessage(const std::string& workbookPath) {
    return "銘柄別コストを出力しました：" + workbookPath;
}

} // namespace rolvane
