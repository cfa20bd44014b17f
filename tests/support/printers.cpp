/*
 * Gives GoogleTest readable text for dates, spreadsheet cells, predictions and plans when an
 * assertion fails. Each printer writes one value on a single line. Optional fields all go through
 * one helper that prints label=value or label=absent, so a missing value never reads as zero.
 */
#include "support/printers.h"

#include <ostream>

namespace rolvane {

namespace {

// A local stream operator, so that printOptional can print an optional Date the same way it prints
// a number.
std::ostream& operator<<(std::ostream& out, const Date& date) {
    return out << date.text();
}

// An empty month prints " month=absent"; a present one prints " month=" followed by the date's
// text.
template <typename Value>
void printOptional(std::ostream& out, const char* label, const std::optional<Value>& value) {
    out << ' ' << label << '=';
    if (value) {
        out << *value;
    } else {
        out << "absent";
    }
}

} // namespace

void PrintTo(const Date& date, std::ostream* out) {
    *out << date;
}

void PrintTo(const SpreadsheetCell& cell, std::ostream* out) {
    // Only the first matching kind is named, checked in the order error, text, date. A cell of
    // none of these kinds prints just its quoted display text.
    if (cell.errorText()) {
        *out << "error ";
    } else if (cell.text()) {
        *out << "text ";
    } else if (cell.date()) {
        *out << "date ";
    }
    *out << "\"" << cell.displayText() << "\"";
}

void PrintTo(const Prediction& prediction, std::ostream* out) {
    *out << '{' << prediction.status;
    printOptional(*out, "month", prediction.replacementMonth);
    *out << " average=" << prediction.averageMonthlyKm << " months=" << prediction.monthsWithData << '/'
         << prediction.missingMonths;
    printOptional(*out, "latest", prediction.latestRecordDate);
    *out << '}';
}

void PrintTo(const ReplacementPlan& plan, std::ostream* out) {
    *out << "{tire " << plan.tire.id.value_or(0) << " on '" << plan.unitName << "'";
    printOptional(*out, "month", plan.replacementMonth);
    printOptional(*out, "atReplacement", plan.distanceAtReplacement);
    printOptional(*out, "current", plan.currentDistance);
    *out << " average=" << plan.averageMonthlyKm << " months=" << plan.monthsWithData << '/'
         << plan.missingMonths;
    printOptional(*out, "latest", plan.latestRecordDate);
    printOptional(*out, "tread", plan.estimatedTreadDepth);
    printOptional(*out, "treadMonth", plan.treadMonth);
    *out << " basis=" << plan.basis << " message=" << plan.message << '}';
}

} // namespace rolvane
