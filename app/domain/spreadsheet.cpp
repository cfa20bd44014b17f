/*
 * Implements the spreadsheet cell as a variant of nothing, number, boxed text, truth value, day
 * number or boxed error, and finds a sheet's header row. Texts and errors sit behind a unique
 * pointer so the variant stays 16 bytes, and BoxedText's copy operations deep-copy the string.
 * Each accessor answers only for its own alternative; displayText and operator== choose their path
 * by which alternative is held.
 */
#include "domain/spreadsheet.h"

#include "domain/text_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace rolvane {

static_assert(sizeof(SpreadsheetCell) == 16, "a million rows of cells must fit in memory");

SpreadsheetCell::BoxedText::BoxedText(std::string value)
    : text(std::make_unique<const std::string>(std::move(value))) {}

SpreadsheetCell::BoxedText::BoxedText(const BoxedText& other) : BoxedText(*other.text) {}

SpreadsheetCell::BoxedText& SpreadsheetCell::BoxedText::operator=(const BoxedText& other) {
    text = std::make_unique<const std::string>(*other.text);
    return *this;
}

SpreadsheetCell::SpreadsheetCell(std::string text) : m_value(BoxedText(std::move(text))) {}

SpreadsheetCell::SpreadsheetCell(const Date& date) : m_value(DayNumber{std::int32_t(date.dayNumber())}) {}

SpreadsheetCell SpreadsheetCell::error(std::string text) {
    SpreadsheetCell cell;
    // A named factory, because the std::string constructor already makes an ordinary text cell.
    cell.m_value = BoxedError(std::move(text));
    return cell;
}

bool SpreadsheetCell::isEmpty() const {
    if (const std::string* value = text()) {
        // Only ASCII space, tab, CR and LF count here, so a text of ideographic spaces is not
        // empty.
        return value->find_first_not_of(" \t\r\n") == std::string::npos;
    }
    return std::holds_alternative<std::monostate>(m_value);
}

const std::string* SpreadsheetCell::text() const {
    const auto* boxed = std::get_if<BoxedText>(&m_value);
    return boxed ? boxed->text.get() : nullptr;
}

std::optional<double> SpreadsheetCell::number() const {
    const auto* number = std::get_if<double>(&m_value);
    return number ? std::optional(*number) : std::nullopt;
}

std::optional<bool> SpreadsheetCell::truth() const {
    const auto* truth = std::get_if<bool>(&m_value);
    return truth ? std::optional(*truth) : std::nullopt;
}

std::optional<Date> SpreadsheetCell::date() const {
    const auto* day = std::get_if<DayNumber>(&m_value);
    return day ? std::optional(Date::fromDayNumber(day->days)) : std::nullopt;
}

const std::string* SpreadsheetCell::errorText() const {
    const auto* boxed = std::get_if<BoxedError>(&m_value);
    return boxed ? boxed->text.get() : nullptr;
}

std::string SpreadsheetCell::displayText() const {
    // Texts and errors come back as they are; other kinds are formatted into the buffer, which
    // stays empty for a cell that holds nothing.
    if (const std::string* value = text() ? text() : errorText()) {
        return *value;
    }
    char shown[64] = "";
    if (const auto value = number()) {
        // Whole numbers below 1e15 in size print with %.0f, so 42.0 shows "42"; every other value,
        // NaN and infinities included, uses %.15g, so 0.1 shows "0.1" and 1e20 shows "1e+20".
        const bool whole = std::isfinite(*value) && *value == std::floor(*value) && std::fabs(*value) < 1e15;
        std::snprintf(shown, sizeof shown, whole ? "%.0f" : "%.15g", *value);
    } else if (const auto value = truth()) {
        return *value ? "TRUE" : "FALSE";
    } else if (const auto value = date()) {
        std::snprintf(shown, sizeof shown, "%04d/%02d/%02d", value->year(), value->month(), value->day());
    }
    return shown;
}

bool SpreadsheetCell::operator==(const SpreadsheetCell& other) const {
    // Differing alternatives never match: the text "1" and the number 1 differ, as do a text and
    // an error with the same words.
    if (m_value.index() != other.m_value.index()) {
        return false;
    }
    if (const std::string* mine = text() ? text() : errorText()) {
        // The indexes match, so the other cell holds the same boxed kind and its pointer is not
        // null.
        return *mine == *(other.text() ? other.text() : other.errorText());
    }
    // Only the held alternative's accessor has a value on either side, so this compares just that
    // value; two empty cells are equal.
    return number() == other.number() && truth() == other.truth() && date() == other.date();
}

// Scans from the end for the last non-empty cell; a row of only empty or white-space cells gives
// 0.
std::size_t filledWidth(const SpreadsheetRow& row) {
    const auto last =
        std::find_if(row.rbegin(), row.rend(), [](const SpreadsheetCell& c) { return !c.isEmpty(); });
    return std::size_t(row.rend() - last);
}

std::optional<std::size_t> findHeaderRow(const SpreadsheetSheet& sheet,
                                         const std::vector<std::string>& knownNames) {
    std::set<std::string> known;
    for (const std::string& name : knownNames) {
        known.insert(matchingKey(name));
    }
    std::optional<std::size_t> mostNames;
    std::size_t mostCount = 0;
    std::optional<std::size_t> firstWithTwoTexts;
    const std::size_t rows = std::min(sheet.rows.size(), kHeaderRowChoices);
    for (std::size_t r = 0; r < rows; ++r) {
        std::size_t texts = 0;
        std::size_t names = 0;
        for (const SpreadsheetCell& cell : sheet.rows[r]) {
            if (cell.text() && !cell.isEmpty()) {
                ++texts;
                names += known.count(matchingKey(*cell.text()));
            }
        }
        // Strictly greater, so the earliest row keeps a tie and a row naming nothing known never
        // becomes mostNames.
        if (names > mostCount) {
            mostNames = r;
            mostCount = names;
        }
        if (texts >= 2 && !firstWithTwoTexts) {
            firstWithTwoTexts = r;
        }
    }
    // Example: row 0 names two known columns and row 2 names three, so row 2 wins; with no known
    // name anywhere, the first row with two texts wins.
    return mostNames ? mostNames : firstWithTwoTexts;
}

} // namespace rolvane
