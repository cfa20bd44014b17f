/*
 * Declares the GoogleTest printers in the types' own namespace rolvane, where GoogleTest finds
 * them by argument-dependent lookup.
 */
#pragma once

#include "domain/calculations.h"
#include "domain/replacement_plan.h"
#include "domain/spreadsheet.h"

#include <iosfwd>

namespace rolvane {

// Readable failure output for GoogleTest comparisons.
void PrintTo(const Date& date, std::ostream* out);
void PrintTo(const Prediction& prediction, std::ostream* out);
void PrintTo(const ReplacementPlan& plan, std::ostream* out);
void PrintTo(const SpreadsheetCell& cell, std::ostream* out);

} // namespace rolvane
