/*
 * Reads spreadsheet cells as values of imported fields. Every public reader first passes the cell
 * through cellFailure. It then treats an empty cell as nothing, or as a default for kind and
 * status, and tries the cell's own type before falling back to its shown text, made half-width.
 * The result is a variant: an optional value, or a Japanese message naming the field and quoting
 * the text.
 */
#include "domain/import_values.h"

#include "domain/number_parsing.h"
#include "domain/text_rules.h"

#include <array>
#include <cmath>
#include <utility>

namespace rolvane {

namespace {

// A number cell at or past this size is refused as a whole number, because a double there may not
// be the integer that was typed.
constexpr double kLargestWhole = 9007199254740992.0; // 2^53: every whole double below is exact

std::string unreadable(const char* what, const std::string& text) {
    return std::string(what) + "を読み取れません：" + text;
}

// Reads digits from `text` at `at`; nothing when there are none.
std::optional<int> takeNumber(std::string_view text, std::size_t& at, std::size_t maxDigits) {
    // maxDigits caps the count, which keeps value within int and stops "20240305" from being read
    // whole as a year.
    int value = 0;
    std::size_t digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < maxDigits) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    return digits > 0 ? std::optional(value) : std::nullopt;
}

bool takeSeparator(std::string_view text, std::size_t& at, std::string_view separator) {
    if (text.substr(at, separator.size()) == separator) {
        at += separator.size();
        return true;
    }
    return false;
}

// "2024/03/05", "2024-3-5", "2024.3.5", "2024年3月5日", each optionally followed by a time.
std::optional<Date> dateFromText(std::string_view text) {
    std::size_t at = 0;
    const auto year = takeNumber(text, at, 4);
    // at must be 4, so the year must open the text with exactly four digits; "24/3/5" is refused.
    if (!year || at != 4) {
        return std::nullopt;
    }
    std::string_view between;
    std::string_view after;
    // The first separator found decides the rest. "/", "-" and "." must repeat between month and
    // day, so "2024/3-5" is refused, while "年" requires "月" and then "日".
    for (std::string_view separator : {"/", "-", ".", "年"}) {
        if (takeSeparator(text, at, separator)) {
            between = separator == "年" ? "月" : separator;
            after = separator == "年" ? "日" : "";
            break;
        }
    }
    const auto month = between.empty() ? std::nullopt : takeNumber(text, at, 2);
    if (!month || !takeSeparator(text, at, between)) {
        return std::nullopt;
    }
    const auto day = takeNumber(text, at, 2);
    if (!day || (!after.empty() && !takeSeparator(text, at, after))) {
        return std::nullopt;
    }
    // A time of day may follow; anything else may not.
    if (at < text.size() && text[at] != ' ' && text[at] != 'T') {
        return std::nullopt;
    }
    // Ranges are checked here, unlike in Date::parse, so "2024-02-30" is refused rather than
    // rolled into March.
    if (*month < 1 || *month > 12 || *day < 1 || *day > Date::daysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return Date(*year, *month, *day);
}

std::optional<Date> dateFromSerial(double serial) {
    // 1900 system: 1 is 1900-01-01 and 60 the 29 February 1900 that never was, so from 61 on a
    // serial counts days since 1899-12-30. The time of day (the fraction) is dropped.
    const double day = std::floor(serial);
    // Infinities, NaN and days before 1 are refused.
    if (!std::isfinite(serial) || day < 1 || day > 2958465) {
        return std::nullopt;
    }
    constexpr long kSerialOf1970 = 25569;
    const long serialDay = long(day);
    // Below 61, one day is added back because the nonexistent leap day has not yet been counted.
    // Serial 1 gives 1-25569+1 = -25567 days, which is 1900-01-01. Serial 60 reads as 1900-03-01,
    // the same as serial 61.
    return Date::fromDayNumber(serialDay >= 61 ? serialDay - kSerialOf1970 : serialDay - kSerialOf1970 + 1);
}

// What no field can read: a formula's error, or a text longer than a saved text may be.
std::optional<std::string> cellFailure(const SpreadsheetCell& cell) {
    // A formula's error is reported ahead of the length check.
    if (const std::string* error = cell.errorText()) {
        return "セルがエラーです：" + *error;
    }
    if (const std::string* text = cell.text(); text && characterCount(*text) > kMaxTextCharacters) {
        return std::string(kTooLongCellMessage);
    }
    return std::nullopt;
}

template <class T> ImportValue<T> none() {
    return std::optional<T>();
}

template <class Enum, std::size_t N>
std::optional<Enum> byNameOrLabel(const std::string& text, const std::array<Enum, N>& values) {
    for (Enum value : values) {
        // An empty label is skipped, so a text that trims to nothing never matches inUse, whose
        // label is empty.
        if (text == name(value) || (!label(value).empty() && text == label(value))) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

std::string shownText(const SpreadsheetCell& cell) {
    return trim(cell.displayText());
}

ImportValue<std::string> readImportText(const SpreadsheetCell& cell) {
    if (const auto failure = cellFailure(cell)) {
        return *failure;
    }
    // Unlike the other readers, an empty cell gives an empty text, never nothing.
    return std::optional(shownText(cell));
}

ImportValue<Date> readImportDate(const SpreadsheetCell& cell) {
    if (const auto failure = cellFailure(cell)) {
        return *failure;
    }
    if (cell.isEmpty()) {
        return none<Date>();
    }
    // A date cell comes first and a number cell is read as a serial. Only a non-number cell is
    // tried as text, so a number outside the serial range is refused and not reread.
    if (const auto date = cell.date()) {
        return date;
    }
    if (const auto serial = cell.number()) {
        if (const auto date = dateFromSerial(*serial)) {
            return date;
        }
    } else if (const auto date = dateFromText(halfWidth(shownText(cell)))) {
        return date;
    }
    return unreadable("日付", shownText(cell));
}

ImportValue<std::int64_t> readImportWhole(const SpreadsheetCell& cell) {
    if (const auto failure = cellFailure(cell)) {
        return *failure;
    }
    if (cell.isEmpty()) {
        return none<std::int64_t>();
    }
    if (const auto number = cell.number()) {
        // A fractional number, or one at or beyond 2^53, falls through to the unreadable message.
        if (*number == std::floor(*number) && std::fabs(*number) < kLargestWhole) {
            return std::optional(std::int64_t(*number));
        }
    } else if (cell.text()) {
        if (const auto number = parseWholeNumber(halfWidth(shownText(cell)))) {
            return number;
        }
    }
    return unreadable("数値", shownText(cell));
}

ImportValue<double> readImportReal(const SpreadsheetCell& cell) {
    if (const auto failure = cellFailure(cell)) {
        return *failure;
    }
    if (cell.isEmpty()) {
        return none<double>();
    }
    // A number cell is taken as it is, fractions included.
    if (const auto number = cell.number()) {
        return number;
    }
    if (cell.text()) {
        if (const auto number = parseRealNumber(halfWidth(shownText(cell)))) {
            return number;
        }
    }
    return unreadable("数値", shownText(cell));
}

ImportValue<TireKind> readImportKind(const SpreadsheetCell& cell) {
    if (const auto failure = cellFailure(cell)) {
        return *failure;
    }
    if (cell.isEmpty()) {
        return std::optional(TireKind::summer);
    }
    if (const auto kind = byNameOrLabel(shownText(cell), kAllTireKinds)) {
        return kind;
    }
    return unreadable("種別", shownText(cell));
}

ImportValue<TireStatus> readImportStatus(const SpreadsheetCell& cell) {
    if (const auto failure = cellFailure(cell)) {
        return *failure;
    }
    const std::string text = shownText(cell);
    // This is checked before byNameOrLabel, which would otherwise match inUse by its stored name
    // and import a mounted tire.
    if (cell.isEmpty() || text == name(TireStatus::inUse) || text == "使用中") {
        return std::optional(TireStatus::stored);
    }
    if (const auto status = byNameOrLabel(text, kAllTireStatuses)) {
        return status;
    }
    return unreadable("状態", text);
}

} // namespace rolvane
