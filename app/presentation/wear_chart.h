#pragma once

// The figures of a tire's wear chart: its tread observations over its distance, the straight wear line
// the forecast draws through the last two of them up to the replacement depth, and the forecast's own
// replacement month and distance for the tire. When no line can be drawn, the reason in words.

#include "domain/date.h"
#include "domain/replacement_plan.h"
#include "domain/tread_projection.h"
#include "presentation/chart_figures.h"

#include <optional>
#include <string>
#include <vector>

namespace rolvane {

struct ChartPoint {
    double x = 0;
    double y = 0;

    bool operator==(const ChartPoint&) const = default;
};

struct WearChart {
    std::string title;
    // Observations with a known distance (km, mm), by distance.
    std::vector<TreadPoint> points;
    std::optional<double> replacementDepth;
    // "交換基準 3.2mm", the name of the level line at that depth.
    std::string replacementLabel;
    // From the previous observation through the last one to where the replacement depth is reached;
    // empty without a line.
    std::vector<ChartPoint> line;
    // Where the line reaches the replacement depth: the tire's accumulated distance then.
    std::optional<double> reachKm;
    // The forecast of the tire: absent when the tire is not in use.
    std::optional<ReplacementPlan> plan;
    // The forecast's projected depth at the distance run now; a projection below 0 mm stands at 0.
    std::optional<ChartPoint> now;
    // The sentences written beside the chart: where the line ends and the forecast's month, or why
    // there is no line.
    std::vector<std::string> verdict;
    ChartAxis distanceAxis;
    ChartAxis depthAxis;
    std::string description;
    // Each observation: the start of management, then the inspections oldest first.
    FigureTable observations;
    // The forecast's figures, one per row.
    FigureTable forecast;
};

WearChart wearChart(const Tire& tire, const PlanInputs& inputs, const Date& today);

// "0.215mm／1,000km"
std::string wearRateText(double millimetresPerKm);

} // namespace rolvane
