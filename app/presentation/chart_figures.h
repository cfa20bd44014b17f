#pragma once

// What every chart shares: a value axis with round ticks, and the chart's figures as a table so
// that a screen reader gets the same facts as the picture.

#include <string>
#include <vector>

namespace rolvane {

struct AxisTick {
    double value = 0;
    // "#,##0"
    std::string label;

    bool operator==(const AxisTick&) const = default;
};

// An axis from 0 to `maximum` with a labelled tick every step.
struct ChartAxis {
    double maximum = 1;
    std::vector<AxisTick> ticks;

    bool operator==(const ChartAxis&) const = default;
};

// The smallest round axis that holds `largest`: whole steps of 1, 2 or 5 times a power of ten, at most
// `maximumSteps` of them (at least one step of 1 when nothing is above 0).
ChartAxis roundAxis(double largest, int maximumSteps = 5);

// Every how many slots a label stands when slots are `slotWidth` wide and labels need `labelWidth`:
// 1, 2, 3, 4, 6 or 12 (months thin out to quarters, halves and years).
int labelStep(double slotWidth, double labelWidth);

struct FigureTable {
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
    // Columns of figures, which line up on the right.
    std::vector<bool> numeric;
    // Rows shown faint: figures for reference only. Empty when no row is.
    std::vector<bool> faint = {};

    bool operator==(const FigureTable&) const = default;
};

// "2024年3月"
std::string yearMonthText(int year, int month);

} // namespace rolvane
