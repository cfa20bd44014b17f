#include "domain/text_rules.h"

#include <algorithm>

namespace rolvane {

namespace {

// Unicode white space (and the byte order mark), the characters a pasted text may carry around it.
bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

bool isContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point of the UTF-8 sequence [begin, end); a malformed sequence decodes as U+FFFD.
char32_t decode(const std::string& text, std::size_t begin, std::size_t end) {
    const auto lead = static_cast<unsigned char>(text[begin]);
    const std::size_t length = end - begin;
    const bool wellFormed = (lead < 0x80 && length == 1) || ((lead & 0xE0) == 0xC0 && length == 2) ||
                            ((lead & 0xF0) == 0xE0 && length == 3) || ((lead & 0xF8) == 0xF0 && length == 4);
    if (!wellFormed) {
        return 0xFFFD;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = begin + 1; i < end; ++i) {
        c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return c;
}

} // namespace

std::size_t characterCount(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char byte) {
        return !isContinuationByte(static_cast<unsigned char>(byte));
    }));
}

std::string trim(const std::string& text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin + 1;
        while (next < text.size() && isContinuationByte(text[next])) {
            ++next;
        }
        if (!isWhiteSpace(decode(text, begin, next))) {
            break;
        }
        begin = next;
    }
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t start = end - 1;
        while (start > begin && isContinuationByte(text[start])) {
            --start;
        }
        if (!isWhiteSpace(decode(text, start, end))) {
            break;
        }
        end = start;
    }
    return text.substr(begin, end - begin);
}

bool isAsciiDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace rolvane
