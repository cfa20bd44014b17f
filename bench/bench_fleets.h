#pragma once

#include "domain/date.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace rolvane::bench {

// The fleet scales measured, smallest first.
const std::vector<std::string>& scaleNames();

// The generated fleet of a scale: <$ROLVANE_FLEETS>/<scale>.db. Without ROLVANE_FLEETS (the smoke
// run under ctest) one small fleet is generated into a temporary folder and stands for every scale.
std::string fleetPath(const std::string& scale);

// A fresh copy of the fleet that a benchmark may write to.
std::string workingCopy(const std::string& scale);

// A working copy of the large fleet in which every vehicle in use carries one tire more (at "その他",
// mounted the day after the newest reading), so that an inspection round covers 1,600 tires.
std::string largeRoundCopy();

// The day the fleets were generated for: the local date.
const Date& benchToday();

// Collects each benchmark's median (or its single run) in milliseconds while printing as usual,
// then prints `ratios` (name, numerator, denominator) below the table.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string label;
        std::string numerator;
        std::string denominator;
        double scale = 1.0;
    };
    explicit MedianReporter(std::vector<Ratio> ratios) : m_ratios(std::move(ratios)) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<Ratio> m_ratios;
    std::map<std::string, double> m_medians;
};

} // namespace rolvane::bench
