#pragma once

// The figures of the cost section's chart: one slot per group of the cost table, in its order, with
// a bar of the finished tires' cost per 1,000 km and one of the running tires' projection.

#include "domain/tire_costs.h"
#include "presentation/chart_figures.h"

#include <string>
#include <vector>

namespace rolvane {

struct CostBar {
    // "ブリヂストン M888\n11R22.5・夏用"
    std::string label;
    // Yen per 1,000 km; 0 draws no bar.
    double finished = 0;
    double projected = 0;
    // Drawn faint: a bar counted from fewer than kMinimumCostTires tires.
    bool finishedReference = false;
    bool projectedReference = false;

    bool operator==(const CostBar&) const = default;
};

struct CostChart {
    // Cheapest first, as the table.
    std::vector<CostBar> bars;
    ChartAxis axis;
    std::string description;
    // Under the chart while a bar is faint; empty otherwise.
    std::string faintNote;
    // Beside the chart: the group, its cost and its projection, "（参考）" after a faint figure.
    FigureTable table;
};

CostChart costChart(const CostTable& table);

} // namespace rolvane
