#pragma once

// The one home of the rules every layer applies to texts: how UTF-8 is read, how full-width forms
// and letter case are folded, which characters are digits, and how long a text may be.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rolvane {

// One character of a UTF-8 text. A malformed sequence reads as one byte holding U+FFFD.
struct Utf8Character {
    char32_t codePoint;
    std::size_t bytes;
    bool wellFormed;
};
// The character that starts at byte `at` (before the end of `text`).
Utf8Character characterAt(std::string_view text, std::size_t at);
// Every sequence is a lead byte followed by as many continuation bytes as it announces.
bool isValidUtf8(std::string_view bytes);

// The characters (Unicode code points) of a UTF-8 text, counted as the export's writer counts them.
std::size_t characterCount(std::string_view text);
// The text's first `count` characters.
std::string_view firstCharacters(std::string_view text, std::size_t count);

// Leading and trailing white space removed: every Unicode white space character, including the
// ideographic and the no-break space. The store trims every saved text with it, and the dialogs
// check what the store will keep.
std::string trim(const std::string& text);

// The most characters a saved text may hold: what a worksheet cell of the export accepts.
inline constexpr std::size_t kMaxTextCharacters = 32767;

// Full-width forms of ASCII (U+FF01-U+FF5E: digits, letters, signs, point, comma) and the
// ideographic space as their ASCII forms; everything else unchanged. "１２，０００" -> "12,000".
std::string halfWidth(std::string_view text);

// A name as matching compares it: half width, ASCII letters in lower case, without spaces, tabs or
// line breaks. "タイヤＮｏ " and "タイヤno" match.
std::string matchingKey(std::string_view name);

// The value of a decimal digit as people type it: ASCII 0-9 or full-width ０-９.
std::optional<int> digitValue(char32_t c);
// One or more of the ASCII digits 0-9 and nothing else.
bool isAsciiDigits(const std::string& text);

// ASCII letters in lower case, every other byte unchanged: how the store compares tire numbers.
std::string asciiLowerCase(std::string_view text);
// Lower case of the Latin letters people type into tire numbers: ASCII, Latin-1 and the full-width
// forms of a Japanese keyboard (which stay full-width). Other characters stay as they are.
std::string latinLowerCase(std::string_view text);

} // namespace rolvane
