/*
 * Turns a cost table into the chart's figures. Each group, in the table's order, gives one bar
 * pair, one row of the side table and one faint flag. The largest bar value seen is kept so that
 * the axis covers every bar. The description gives the group count and, when the first group has a
 * headline tally, that group's cost and whether it is the finished or the projected figure.
 */
#include "presentation/tire_cost_chart.h"

#include "presentation/plan_texts.h"
#include "presentation/tire_cost_texts.h"

#include <algorithm>

namespace rolvane {

namespace {

// "（参考）" is added only when there is a cost, so a missing figure stays the bare dash that costText
// gives.
std::string figureText(const CostTally& tally) {
    const auto cost = tally.costPer1000Km();
    return costText(cost) + (cost && tally.isReference() ? "（参考）" : "");
}

std::string groupName(const CostGroup& group) {
    return costBrandText(group.brand) + " " + costSizeText(group);
}

std::string describe(const CostTable& table) {
    std::string description =
        "銘柄・サイズ別の1,000kmあたりコスト、" + std::to_string(table.groups.size()) + "組。";
    // The front group is named as the cheapest because the table comes cheapest first. It is named
    // only when its headline tally exists; the label is "実績" when that tally is the finished one
    // by address, and "予測" otherwise.
    if (!table.groups.empty() && table.groups.front().headline()) {
        const CostGroup& cheapest = table.groups.front();
        const CostTally& headline = *cheapest.headline();
        description += "最も安いのは" + groupName(cheapest) + "の " + costText(headline.costPer1000Km()) +
                       "（" + (&headline == &cheapest.finished ? "実績" : "予測") + "）。";
    }
    return description;
}

} // namespace

CostChart costChart(const CostTable& table) {
    CostChart chart;
    chart.table = {{"銘柄・サイズ", "実績", "予測"}, {}, {false, true, true}};
    // Starting at 0 means an empty table, or one without any cost, gives roundAxis(0). With bars
    // of 271 and 265 the axis is rounded from 271.
    double largest = 0;
    for (const CostGroup& group : table.groups) {
        CostBar bar{.label = costBrandText(group.brand) + "\n" + costSizeText(group),
                    .finished = group.finished.costPer1000Km().value_or(0),
                    .projected = group.running.costPer1000Km().value_or(0),
                    .finishedReference = group.finished.costPer1000Km() && group.finished.isReference(),
                    .projectedReference = group.running.costPer1000Km() && group.running.isReference()};
        largest = std::max({largest, bar.finished, bar.projected});
        // Each faint bar sets the same text, so the note appears once whatever group triggers it.
        if (bar.finishedReference || bar.projectedReference) {
            chart.faintNote = "薄い棒は、" + tireCountText(std::size_t(kMinimumCostTires)) +
                              "未満のタイヤから求めた参考の数字です。";
        }
        chart.bars.push_back(std::move(bar));
        chart.table.rows.push_back({groupName(group), figureText(group.finished), figureText(group.running)});
        const CostTally* headline = group.headline();
        // The side row's faintness follows only the group's headline tally, while each bar carries
        // its own flag per figure.
        chart.table.faint.push_back(headline && headline->isReference());
    }
    chart.axis = roundAxis(largest);
    chart.description = describe(table);
    return chart;
}

} // namespace rolvane
