#pragma once

// Month ends: which one the readings sheet starts on, how it is named, and the vehicles screen's
// reminder of active vehicles still without a reading on it.

#include "domain/date.h"
#include "domain/records.h"

#include <cstddef>
#include <string>
#include <vector>

namespace rolvane {

// The newest month end that has passed on `today`: today itself on the last day of a month, else the
// last day of the month before.
Date latestMonthEnd(const Date& today);

// "2026年11月末"
std::string monthEndTitle(const Date& monthEnd);

// Active vehicles without a reading dated `monthEnd`.
std::size_t vehiclesMissingReading(const std::vector<Vehicle>& vehicles,
                                   const std::vector<MeterRow>& meterRows, const Date& monthEnd);

// "2026年11月末のメーターが未入力の車両があります（3台）"; empty when none is missing.
std::string missingReadingsBanner(const Date& monthEnd, std::size_t missing);

} // namespace rolvane
