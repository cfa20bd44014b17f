#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rolvane {

// Leading and trailing white space removed: every Unicode white space character, including the
// ideographic and the no-break space. The store trims every saved text with it, and the dialogs
// check what the store will keep.
std::string trim(const std::string& text);

// The most characters a saved text may hold: what a worksheet cell of the export accepts.
inline constexpr std::size_t kMaxTextCharacters = 32767;
// The characters (Unicode code points) of a UTF-8 text, counted as the export's writer counts them.
std::size_t characterCount(std::string_view text);

// One or more of the ASCII digits 0-9 and nothing else.
bool isAsciiDigits(const std::string& text);

} // namespace rolvane
