#pragma once

#include "data/store.h"
#include "domain/date.h"
#include "domain/replacement_plan.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace rolvane {

// A month as a date cell that reads "2027年1月": the month's first day.
struct ExportMonth {
    Date month;

    bool operator==(const ExportMonth&) const = default;
};

// One cell of an exported workbook: empty, text, whole number, real number, date or month.
using ExportCell = std::variant<std::monostate, std::string, std::int64_t, double, Date, ExportMonth>;
using ExportRow = std::vector<ExportCell>;

struct ExportSheet {
    std::string name;
    std::vector<std::string> headers;
    std::vector<ExportRow> rows;
};

// The loaded lists the register is made from, as the controller holds them.
struct RegisterLists {
    PlanInputs plan;
    const std::vector<ReplacementRow>& replacementRecords;
};

// The five sheets of the register, in workbook order, from loaded lists; the budget sheet's rows of
// the tires with where each is mounted are read from the store. `today` dates the replacement plans
// behind the budget sheet.
std::vector<ExportSheet> exportSheets(Store& store, const RegisterLists& lists, const Date& today);
// The same with every list read from the store once, one after the other.
std::vector<ExportSheet> exportSheets(Store& store, const Date& today);

} // namespace rolvane
