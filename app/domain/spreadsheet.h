#pragma once

// A spreadsheet as it was read: its sheets, each a grid of cells. What a cell holds is kept as the file
// held it — a number (dates in xlsx and csv are numbers or texts), a text, a truth value or a calendar
// date (ods) — and only read as a field's value once the user has chosen which column is which.

#include "domain/date.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rolvane {

struct SpreadsheetCell {
    // Empty, a number, a text, a truth value, or a date.
    std::variant<std::monostate, double, std::string, bool, Date> value;

    bool isEmpty() const;
    // The cell as the user saw it: texts as they are, whole numbers without a fraction, dates as
    // "yyyy/MM/dd", truth values as "TRUE"/"FALSE".
    std::string displayText() const;
    bool operator==(const SpreadsheetCell&) const = default;
};

using SpreadsheetRow = std::vector<SpreadsheetCell>;

struct SpreadsheetSheet {
    std::string name;
    // Row by row from the top; a row holds cells up to its last filled one.
    std::vector<SpreadsheetRow> rows;
};

struct Spreadsheet {
    std::vector<SpreadsheetSheet> sheets;
};

// How the bytes of a text file (csv) are read.
enum class TextEncoding { automatic, utf8, shiftJis };

} // namespace rolvane
