/*
 * Builds one vehicle's monthly distance chart. It takes the last kDistanceChartMonths months from
 * the series the forecast uses and marks the newest averageMonths of them as averaged. It averages
 * those over the months that have data and sizes a round axis to fit both the bars and the
 * average. It then adds a text description and a figure table so that a screen reader gets the
 * same facts.
 */
#include "presentation/distance_chart.h"

#include "domain/calculations.h"
#include "domain/replacement_plan.h"
#include "presentation/formats.h"

#include <algorithm>

namespace rolvane {

namespace {

// On two lines, so that every other month has room for its label even in a narrow window.
std::string axisMonthLabel(const Date& month) {
    return std::to_string(month.year()) + "\n" + monthText(month.month());
}

std::string monthName(const Date& month) {
    return yearMonthText(month.year(), month.month());
}

std::string kmText(std::int64_t km) {
    return formatNumber(km) + "km";
}

std::string periodText(int averageMonths) {
    return "直近" + averageMonthsText(averageMonths);
}

std::string describe(const DistanceChart& chart) {
    std::string text = monthName(chart.months.front().month) + "から" + monthName(chart.months.back().month) +
                       "までの月間走行距離。";
    // Counts months with a record; the rest of the chart's months are reported as having none.
    const auto withData = std::count_if(chart.months.begin(), chart.months.end(),
                                        [](const MonthDistance& month) { return month.km.has_value(); });
    text += "記録のある月 " + std::to_string(withData) + "か月、記録なし " +
            std::to_string(std::int64_t(chart.months.size()) - withData) + "か月。";
    const auto longest = std::max_element(
        chart.months.begin(), chart.months.end(),
        [](const MonthDistance& a, const MonthDistance& b) { return a.km.value_or(-1) < b.km.value_or(-1); });
    if (longest->km) {
        text += "最大 " + kmText(*longest->km) + "（" + monthName(longest->month) + "）。";
    }
    return text + chart.averageLabel + "。";
}

FigureTable figureTable(const std::vector<MonthDistance>& months) {
    FigureTable table{{"月", "走行距離", "備考"}, {}, {false, true, false}};
    // The table lists months newest first, the reverse of the chart's oldest-first order.
    for (auto month = months.rbegin(); month != months.rend(); ++month) {
        table.rows.push_back({monthName(month->month), month->km ? kmText(*month->km) : "記録なし",
                              month->averaged ? "平均対象" : ""});
    }
    return table;
}

} // namespace

DistanceChart distanceChart(const Vehicle& vehicle, const std::vector<MeterRow>& meterRows, int averageMonths,
                            const Date& today) {
    DistanceChart chart;
    chart.title = vehicle.unitName + "の月間走行距離";
    chart.averageMonths = averageMonths;
    const std::int64_t vehicleId = vehicle.id.value_or(-1);

    // The forecast's own series, newest first.
    const auto newestFirst = monthlyDistances(meterRows, vehicleId, kDistanceChartMonths, today);
    double largest = 0;
    // The chart runs oldest first: back counts down from kDistanceChartMonths to 1, and index back
    // − 1 reads newestFirst, whose element 0 is the month at offset −1 from today's.
    for (int back = kDistanceChartMonths; back >= 1; --back) {
        const std::size_t index = std::size_t(back - 1);
        const Date month = today.firstOfMonthPlus(-back);
        // A month is averaged when it lies within the newest averageMonths; with averageMonths 3,
        // backs 1 to 3 are marked.
        chart.months.push_back({month, newestFirst[index], back <= averageMonths});
        chart.monthLabels.push_back(axisMonthLabel(month));
        // A month without a record counts as 0 when sizing the axis.
        largest = std::max(largest, double(newestFirst[index].value_or(0)));
    }

    // The averaging period is the newest months of the same series.
    const auto periodEnd = newestFirst.begin() + std::min(averageMonths, kDistanceChartMonths);
    // The min keeps the period inside the series when averageMonths exceeds the chart's months.
    const MonthlyTotal total = MonthlyTotal::of({newestFirst.begin(), periodEnd});
    if (total.monthsWithData > 0) {
        // Divides by the months with data, not by the period's length. For example, a distanceSum
        // of 3000 over 2 months with data gives 1500, even in a three-month period.
        chart.averageKm = double(total.distanceSum) / total.monthsWithData;
        chart.averageLabel =
            "平均 " + formatNumber(*chart.averageKm) + "km（" + periodText(averageMonths) + "）";
    } else {
        chart.averageLabel = "平均なし（" + periodText(averageMonths) + "に記録なし）";
        // The plot note is set only when the averaging period has no record at all.
        chart.plotNote = "平均対象期間に記録がありません";
    }
    // A vehicle without distances still gets a readable scale.
    constexpr double kSmallestScaleKm = 1000;
    // The axis must fit both the tallest bar and the average line. The 1000 floor gives an empty
    // chart an axis of 0 to 1000 in steps of 200.
    chart.axis = roundAxis(std::max({largest, chart.averageKm.value_or(0), kSmallestScaleKm}));
    // describe reads averageLabel, so it must run after the label is set above.
    chart.description = describe(chart);
    chart.table = figureTable(chart.months);
    return chart;
}

} // namespace rolvane
