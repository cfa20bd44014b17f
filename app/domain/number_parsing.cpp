#include "domain/number_parsing.h"

#include <charconv>
#include <string>

namespace rolvane {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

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

} // namespace

std::optional<std::int64_t> parseWholeNumber(std::string_view text) {
    std::string withoutCommas;
    for (char c : text) {
        if (c != ',') {
            withoutCommas += c;
        }
    }
    const std::string_view number = trimmed(withoutCommas);
    const std::string_view digits = number.starts_with('-') ? number.substr(1) : number;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace rolvane
