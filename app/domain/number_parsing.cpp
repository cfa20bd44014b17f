/*
 * Reads numbers the user typed into fields and sheet cells. Every reader trims white space from
 * both ends, where white space is ASCII space, tab through carriage return, or the ideographic
 * space. parseWholeNumber first drops every comma, then accepts an optional minus and digits, and
 * leaves the range check to from_chars. parseRealNumber checks the text against the decimal
 * grammar before from_chars sees it, so from_chars never gets to read forms such as "inf" or
 * "nan". parseTypedDecimal only rewrites full-width forms and a lone decimal comma, then hands the
 * text to parseRealNumber.
 */
#include "domain/number_parsing.h"

#include "domain/text_rules.h"

#include <charconv>
#include <cmath>
#include <string>

namespace rolvane {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

// `length` reports how many bytes the leading space takes: the ideographic space's full encoded
// length, or 1 for an ASCII one.
bool startsWithSpace(std::string_view text, std::size_t& length) {
    if (text.starts_with(kIdeographicSpace)) {
        length = kIdeographicSpace.size();
        return true;
    }
    length = 1;
    return !text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r'));
}

bool endsWithSpace(std::string_view text, std::size_t& length) {
    if (text.ends_with(kIdeographicSpace)) {
        length = kIdeographicSpace.size();
        return true;
    }
    length = 1;
    return !text.empty() && (text.back() == ' ' || (text.back() >= '\t' && text.back() <= '\r'));
}

// Trims repeatedly, so mixed runs such as space, ideographic space, tab all go; an all-space text
// ends empty, which both grammars reject.
std::string_view trimmed(std::string_view text) {
    std::size_t length = 0;
    while (startsWithSpace(text, length)) {
        text.remove_prefix(length);
    }
    while (endsWithSpace(text, length)) {
        text.remove_suffix(length);
    }
    return text;
}

std::size_t digitCount(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    return end - from;
}

// Sign, digits with at most one point (a digit on at least one side), then an optional exponent.
bool isDecimalNumber(std::string_view text) {
    // Traces: "-.5" skips the sign, has no whole digits and one fraction digit, and is accepted;
    // "." has no digit on either side and "1e" has no exponent digits, so both fail.
    std::size_t at = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    const std::size_t whole = digitCount(text, at);
    at += whole;
    std::size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        fraction = digitCount(text, at + 1);
        at += 1 + fraction;
    }
    if (whole + fraction == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        const std::size_t exponent = digitCount(text, at);
        if (exponent == 0) {
            return false;
        }
        at += exponent;
    }
    return at == text.size();
}

} // namespace

std::optional<double> parseTypedDecimal(std::string_view text) {
    std::string number = halfWidth(text);
    // Only exactly one comma and no point turns into a point: "7,5" becomes "7.5", while "1,000,5"
    // and "1,5.0" are left alone and fail the grammar.
    if (const auto comma = number.find(','); comma != std::string::npos &&
                                             number.find(',', comma + 1) == std::string::npos &&
                                             number.find('.') == std::string::npos) {
        number[comma] = '.';
    }
    return parseRealNumber(number);
}

std::optional<double> parseRealNumber(std::string_view text) {
    std::string_view number = trimmed(text);
    if (!isDecimalNumber(number)) {
        return std::nullopt;
    }
    // from_chars takes no leading "+".
    if (number.starts_with('+')) {
        number.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A value too large for double makes from_chars report an error, so it yields no number, as
    // does a non-finite result.
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text) {
    std::string withoutCommas;
    // Commas are dropped wherever they stand, so "1,2,3" reads as 123 and ",5" reads as 5.
    for (char c : text) {
        if (c != ',') {
            withoutCommas += c;
        }
    }
    const std::string_view number = trimmed(withoutCommas);
    // The minus is skipped only for the digit check, and from_chars still reads it; "-" alone
    // leaves no digits and "--5" leaves a '-', so both fail.
    const std::string_view digits = number.starts_with('-') ? number.substr(1) : number;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    // "9223372036854775808" passes the digit check but is out of range for int64, so from_chars
    // reports an error and the result is no number.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace rolvane
