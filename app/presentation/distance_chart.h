#pragma once

// The figures of a vehicle's monthly distance chart: the distance of each of the last 24 complete
// months by the forecast's own rule (a month has one only with month-end readings at both of its
// ends; otherwise it is a gap, never 0), and the mean of the averaging period as the forecast takes it.

#include "domain/date.h"
#include "domain/records.h"
#include "presentation/chart_figures.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

inline constexpr int kDistanceChartMonths = 24;

struct MonthDistance {
    // The first day of the month.
    Date month;
    // Absent for a gap.
    std::optional<std::int64_t> km;
    // One of the averaging period's months.
    bool averaged = false;

    bool operator==(const MonthDistance&) const = default;
};

struct DistanceChart {
    std::string title;
    // Oldest first, as the bars stand.
    std::vector<MonthDistance> months;
    // "2024\n3月", one per month.
    std::vector<std::string> monthLabels;
    int averageMonths = 3;
    // The averaging period's mean; absent when none of its months has a distance.
    std::optional<double> averageKm;
    // "平均 4,100km（直近3か月）"
    std::string averageLabel;
    // Written in the plot where the mean's line would stand, when there is none; else empty.
    std::string plotNote;
    ChartAxis axis;
    // What the chart shows in words, for screen readers.
    std::string description;
    // Newest month first.
    FigureTable table;
};

DistanceChart distanceChart(const Vehicle& vehicle, const std::vector<MeterRow>& meterRows, int averageMonths,
                            const Date& today);

} // namespace rolvane
