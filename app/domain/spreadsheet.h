#pragma once

// A spreadsheet as it was read: its sheets, each a grid of cells. What a cell holds is kept as the file
// held it — a number (dates in xlsx and csv are numbers or texts), a text, a truth value, a calendar
// date (ods) or a formula's error — and only read as a field's value once the user has chosen which
// column is which.

#include "domain/date.h"
#include "domain/work_progress.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rolvane {

// One cell, in 16 bytes: a sheet of a million rows is held in memory whole. Texts sit behind a
// pointer of their own; copying a cell copies its text.
class SpreadsheetCell {
public:
    SpreadsheetCell() = default;
    SpreadsheetCell(std::string text);
    SpreadsheetCell(const Date& date);
    // Only a double or a bool itself, so that a text literal is never taken for a truth value.
    template <std::same_as<double> Number> SpreadsheetCell(Number number) : m_value(number) {}
    template <std::same_as<bool> Truth> SpreadsheetCell(Truth truth) : m_value(truth) {}
    // A cell whose formula failed, with the error as the sheet shows it ("#DIV/0!").
    static SpreadsheetCell error(std::string text);

    // Empty, or a text of white space only.
    bool isEmpty() const;
    const std::string* text() const;
    std::optional<double> number() const;
    std::optional<bool> truth() const;
    std::optional<Date> date() const;
    const std::string* errorText() const;

    // The cell as the user saw it: texts as they are, whole numbers without a fraction, dates as
    // "yyyy/MM/dd", truth values as "TRUE"/"FALSE", errors as their text.
    std::string displayText() const;
    bool operator==(const SpreadsheetCell& other) const;

private:
    // A text held through one pointer.
    struct BoxedText {
        explicit BoxedText(std::string value);
        BoxedText(const BoxedText& other);
        BoxedText(BoxedText&&) noexcept = default;
        BoxedText& operator=(const BoxedText& other);
        BoxedText& operator=(BoxedText&&) noexcept = default;

        std::unique_ptr<const std::string> text;
    };
    struct BoxedError : BoxedText {
        using BoxedText::BoxedText;
    };
    // A calendar date as its day number (days since 1970-01-01).
    struct DayNumber {
        std::int32_t days;
    };

    std::variant<std::monostate, double, BoxedText, bool, DayNumber, BoxedError> m_value;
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

// How a user's spreadsheet is read for an import.
struct SpreadsheetReading {
    // For csv only: automatic takes UTF-8 when the bytes are valid UTF-8 (a byte-order mark is
    // dropped), else Shift_JIS.
    TextEncoding encoding = TextEncoding::automatic;
    // The header names each sheet's header row is found by (findHeaderRow); the sheet keeps the
    // columns up to that row's last filled cell.
    std::vector<std::string> headerNames;
    // Looked at now and then: a cancelled reading throws WorkCancelled.
    const WorkProgress* progress = nullptr;
};

// The most rows a sheet may have to be imported.
inline constexpr std::size_t kMaxSheetRows = 1'000'000;
// How many of a sheet's first rows may be its header row.
inline constexpr std::size_t kHeaderRowChoices = 30;

// The header row among the sheet's first kHeaderRowChoices rows: the one with the most cells naming
// one of `knownNames` (compared by matchingKey; the first such row wins a tie), else the first row
// with two or more texts; nothing when no row has.
std::optional<std::size_t> findHeaderRow(const SpreadsheetSheet& sheet,
                                         const std::vector<std::string>& knownNames);

// The columns up to the row's last filled cell.
std::size_t filledWidth(const SpreadsheetRow& row);

} // namespace rolvane
