#pragma once

// How a spreadsheet cell is read as the value of an imported field. Each reader gives the value, or
// nothing for an empty cell, or fails with a Japanese message naming what could not be read.
//
//   readImportDate({std::string("2024年3月5日")})   -> Date(2024, 3, 5)
//   readImportDate({45356.0})                       -> Date(2024, 3, 5)   (a 1900-system serial)
//   readImportWhole({std::string("１２，０００")})  -> 12000

#include "domain/records.h"
#include "domain/spreadsheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace rolvane {

// A value read, or the reason it could not be.
template <class T> using ImportValue = std::variant<std::optional<T>, std::string>;

inline const char* const kTooLongCellMessage = "32,767文字を超えるセルは取り込めません。";

// The cell as the user saw it, trimmed.
std::string shownText(const SpreadsheetCell& cell);

// Every reader refuses a cell holding a formula's error ("セルがエラーです：#DIV/0!") and a text
// longer than kMaxTextCharacters (kTooLongCellMessage).

// A text: the cell as the user saw it, trimmed.
ImportValue<std::string> readImportText(const SpreadsheetCell& cell);
// A date: a date cell, a serial number of the 1900 date system (1 = 1900-01-01), or a text
// "2024/03/05", "2024-03-05", "2024.3.5" or "2024年3月5日" (an ISO time after the date is dropped).
ImportValue<Date> readImportDate(const SpreadsheetCell& cell);
// A whole number: a number cell without a fraction, or a text read like a typed number (grouping
// commas, full-width digits and spaces allowed).
ImportValue<std::int64_t> readImportWhole(const SpreadsheetCell& cell);
// A real number (tread depths): a number cell, or a text with full-width digits allowed.
ImportValue<double> readImportReal(const SpreadsheetCell& cell);
// A tire kind: its label ("夏用") or stored name ("summer"); an empty cell is summer.
ImportValue<TireKind> readImportKind(const SpreadsheetCell& cell);
// A status to import: stored or disposed, by label or stored name. A tire is never imported as
// mounted: "inUse" (as the register export writes a mounted tire), "使用中" and an empty cell read as
// stored.
ImportValue<TireStatus> readImportStatus(const SpreadsheetCell& cell);

} // namespace rolvane
