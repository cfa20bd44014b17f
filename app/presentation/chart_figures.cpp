/*
 * Computes value axes with round ticks, how often month labels can stand under narrow slots, and
 * year-month texts.
 */
#include "presentation/chart_figures.h"

#include "presentation/formats.h"

#include <cmath>
#include <cstdint>

namespace rolvane {

ChartAxis roundAxis(double largest, int maximumSteps) {
    const double raw = std::max(largest, 0.0) / std::max(maximumSteps, 1);
    double step = 1;
    // Example: with largest 3700 and 5 steps, raw is 740 and magnitude is 100. The first factor
    // reaching 740 is 10, so the step is 1000, giving 4 steps and a maximum of 4000. A raw value
    // of 1 or less keeps the step at 1.
    if (raw > 1) {
        const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
        for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
            step = factor * magnitude;
            if (step >= raw) {
                break;
            }
        }
    }
    const double steps = std::max(1.0, std::ceil(largest / step));
    ChartAxis axis;
    axis.maximum = steps * step;
    for (int i = 0; i <= int(steps); ++i) {
        const double value = i * step;
        axis.ticks.push_back({value, formatNumber(std::int64_t(std::llround(value)))});
    }
    return axis;
}

int labelStep(double slotWidth, double labelWidth) {
    for (const int step : {1, 2, 3, 4, 6}) {
        if (step * slotWidth >= labelWidth) {
            return step;
        }
    }
    // Labels wider than six slots fall back to one label every twelve.
    return 12;
}

std::string yearMonthText(int year, int month) {
    return std::to_string(year) + "年" + monthText(month);
}

} // namespace rolvane
