#pragma once

#include <string>

namespace rolvane {

// Leading and trailing white space removed: every Unicode white space character, including the
// ideographic and the no-break space. The store trims every saved text with it, and the dialogs
// check what the store will keep.
std::string trim(const std::string& text);

// One or more of the ASCII digits 0-9 and nothing else.
bool isAsciiDigits(const std::string& text);

} // namespace rolvane
