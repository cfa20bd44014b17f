#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace rolvane {

// The text shown for a message or a caught failure. A plain text loses its first "Bad state: " and
// then its first "StateError: ". A StateError shows its message as it is; a FormatError keeps its
// kind ("FormatException: " + message); any other failure shows its own full text (SQLite's message,
// the argument and type errors' texts), read as a plain text; a failure of SQLite or of the file
// system that the user can act on (busy, read-only, cannot open, full) is preceded by a Japanese
// sentence on its own line that says what happened and what to do. A failure thrown with another
// nested in it (std::throw_with_nested) adds the nested one's text on a line of its own.
std::string errorText(std::string_view plainText);
std::string errorText(const std::exception& failure);
// For `catch (...)`: the failure in flight, whatever its type.
std::string errorText(const std::exception_ptr& failure);

} // namespace rolvane
