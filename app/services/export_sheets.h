#pragma once

#include "data/store.h"
#include "domain/date.h"
#include "domain/replacement_plan.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace rolvane {

// One cell of the exported register: empty, text, whole number, real number or date.
using ExportCell = std::variant<std::monostate, std::string, std::int64_t, double, Date>;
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
