/*
 * Builds one year's purchase chart from YearPlan's twelve month lists. Each month gets its amount
 * from purchaseAmount, its plan count and its label, and each becomes a table row. The total row
 * and the description take the year's budget and plan count rather than summing the months. The
 * axis is scaled to the highest month.
 */
#include "presentation/purchase_chart.h"

#include "presentation/formats.h"
#include "presentation/plan_texts.h"

#include <algorithm>

namespace rolvane {

PurchaseChart purchaseChart(const YearPlan& year) {
    PurchaseChart chart;
    chart.year = year.year;
    chart.table = {{"月", "交換予定", "購入予定額"}, {}, {false, true, true}};
    for (std::size_t month = 0; month < 12; ++month) {
        chart.amounts[month] = purchaseAmount(year.byMonth[month]);
        chart.counts[month] = year.byMonth[month].size();
        chart.monthLabels[month] = monthText(int(month) + 1);
        chart.table.rows.push_back(
            {chart.monthLabels[month], tireCountText(chart.counts[month]), yenText(chart.amounts[month])});
    }
    chart.table.rows.push_back({"合計", tireCountText(year.plans.size()), yenText(year.budget)});
    // An all-zero year passes 0 to roundAxis.
    chart.axis = roundAxis(double(*std::max_element(chart.amounts.begin(), chart.amounts.end())));

    chart.description = yearText(year.year) + "の月別購入予定額。年間 " + yenText(year.budget) + "、" +
                        tireCountText(year.plans.size()) + "。";
    // max_element returns the first of equal highs, so a tie names the earliest month.
    const auto highest = std::max_element(chart.amounts.begin(), chart.amounts.end());
    // With every month at zero, no sentence about the highest month is added.
    if (*highest > 0) {
        const int month = int(highest - chart.amounts.begin()) + 1;
        chart.description += "最も多いのは" + monthText(month) + "の " + yenText(*highest) + "。";
    }
    return chart;
}

} // namespace rolvane
