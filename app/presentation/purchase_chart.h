#pragma once

// The figures of the plan screen's purchase chart: what the tires planned for each month of the shown
// year cost, by the same rule as the year's budget.

#include "domain/replacement_plan.h"
#include "presentation/chart_figures.h"

#include <array>
#include <cstdint>
#include <string>

namespace rolvane {

struct PurchaseChart {
    int year = 0;
    // Index 0 is January.
    std::array<std::int64_t, 12> amounts{};
    std::array<std::size_t, 12> counts{};
    // "1月" to "12月"
    std::array<std::string, 12> monthLabels;
    ChartAxis axis;
    std::string description;
    // One row per month, then the year's total.
    FigureTable table;
};

PurchaseChart purchaseChart(const YearPlan& year);

} // namespace rolvane
