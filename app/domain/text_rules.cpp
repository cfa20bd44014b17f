/*
 * Decodes UTF-8 one character at a time with characterAt and builds every text rule on it:
 * validity, counting, prefixes, trimming, width and case folding. characterAt reads a malformed or
 * cut-short sequence as a single byte of U+FFFD, so every loop advances by at least one byte.
 * foldCharacters rewrites the well-formed characters its callback maps and copies all other bytes
 * as they came.
 */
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

// The bytes of a sequence as its lead byte announces them; 0 for a byte that cannot lead.
std::size_t sequenceLength(unsigned char lead) {
    // Continuation bytes 0x80-0xBF and bytes 0xF8 and above give 0.
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

// Writes one to four bytes by code point range, with no range check of its own. Example: U+00E9
// gives 0xC0 | (0xE9 >> 6) = 0xC3 and 0x80 | (0xE9 & 0x3F) = 0xA9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The text with each character passed through `fold`, which answers the character to write in its
// place or nothing to keep the original bytes (malformed ones included).
template <class Fold> std::string foldCharacters(std::string_view text, Fold fold) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = characterAt(text, at);
        // A malformed character never reaches fold, so its original byte is kept.
        const std::optional<char32_t> folded = c.wellFormed ? fold(c.codePoint) : std::nullopt;
        if (folded) {
            appendUtf8(out, *folded);
        } else {
            out.append(text.substr(at, c.bytes));
        }
        at += c.bytes;
    }
    return out;
}

} // namespace

Utf8Character characterAt(std::string_view text, std::size_t at) {
    // `at` must lie before the end; text[at] is read without a check.
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = sequenceLength(lead);
    // A sequence that runs past the end consumes only its lead byte, so the following bytes are
    // read again as characters of their own.
    if (length == 0 || at + length > text.size()) {
        return {0xFFFD, 1, false};
    }
    // Keeps the lead's payload bits: 0x7F >> 2 = 0x1F for a two-byte lead, 0x0F for three, 0x07
    // for four. Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = at + 1; i < at + length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuationByte(byte)) {
            return {0xFFFD, 1, false};
        }
        c = (c << 6) | (byte & 0x3F);
    }
    return {c, length, true};
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const Utf8Character c = characterAt(bytes, at);
        if (!c.wellFormed) {
            return false;
        }
        at += c.bytes;
    }
    return true;
}

std::size_t characterCount(std::string_view text) {
    // Counts the bytes that are not continuation bytes, which is one per well-formed character.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char byte) {
        return !isContinuationByte(static_cast<unsigned char>(byte));
    }));
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    // Stops at the end of the text, so a count beyond its characters returns the text whole; a
    // malformed byte counts as one character.
    for (std::size_t taken = 0; taken < count && end < text.size(); ++taken) {
        end += characterAt(text, end).bytes;
    }
    return text.substr(0, end);
}

std::string trim(const std::string& text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const Utf8Character c = characterAt(text, begin);
        if (!isWhiteSpace(c.codePoint)) {
            break;
        }
        begin += c.bytes;
    }
    std::size_t end = text.size();
    // Steps back over continuation bytes to where the last character starts, then requires it to
    // decode to exactly the bytes up to `end`; a malformed tail stops the trimming there.
    while (end > begin) {
        std::size_t start = end - 1;
        while (start > begin && isContinuationByte(static_cast<unsigned char>(text[start]))) {
            --start;
        }
        const Utf8Character c = characterAt(text, start);
        if (c.bytes != end - start || !isWhiteSpace(c.codePoint)) {
            break;
        }
        end = start;
    }
    return text.substr(begin, end - begin);
}

std::string halfWidth(std::string_view text) {
    return foldCharacters(text, [](char32_t c) -> std::optional<char32_t> {
        // A fixed offset maps U+FF01-U+FF5E onto '!' to '~': U+FF11 - 0xFF01 + 0x21 = 0x31, the
        // digit '1'.
        if (c >= 0xFF01 && c <= 0xFF5E) {
            return c - 0xFF01 + U'!';
        }
        return c == 0x3000 ? std::optional(U' ') : std::nullopt;
    });
}

std::string matchingKey(std::string_view name) {
    // Folds width first, so full-width letters are ASCII by the time the ASCII-only lower casing
    // runs.
    std::string key = asciiLowerCase(halfWidth(name));
    // Only ASCII space, tab, CR and LF are removed; halfWidth has already turned the ideographic
    // space into a space.
    std::erase_if(key, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    return key;
}

std::optional<int> digitValue(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return int(c - U'0');
    }
    // The full-width digits U+FF10-U+FF19: U+FF13 gives 3.
    if (c >= 0xFF10 && c <= 0xFF19) {
        return int(c - 0xFF10);
    }
    return std::nullopt;
}

bool isAsciiDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string asciiLowerCase(std::string_view text) {
    std::string lower(text);
    // Works byte by byte; no byte of a multibyte character lies in 'A'-'Z', so those bytes pass
    // unchanged.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower;
}

std::string latinLowerCase(std::string_view text) {
    return foldCharacters(text, [](char32_t c) -> std::optional<char32_t> {
        // ASCII A-Z, Latin-1 U+00C0-U+00DE without the multiplication sign U+00D7, and full-width
        // U+FF21-U+FF3A; each lower form lies 0x20 above, as U+00C9 to U+00E9 and U+FF21 to
        // U+FF41.
        const bool upper =
            (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0xFF21 && c <= 0xFF3A);
        return upper ? std::optional(c + 0x20) : std::nullopt;
    });
}

} // namespace rolvane
