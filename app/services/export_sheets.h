#pragma once

#include "data/app_database.h"
#include "domain/date.h"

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

// The five sheets of the register, in workbook order, read from the store one after the other.
// `today` dates the replacement plans behind the budget sheet.
std::vector<ExportSheet> exportSheets(AppDatabase& database, const Date& today);

} // namespace rolvane
