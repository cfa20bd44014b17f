#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace rolvane {

// The Japanese sentence that says what a failure of the store's engine means and what to do, or null
// when the user cannot act on it. The store words its own engine's failures; the controller hands
// that wording on (AppController::failureText).
using FailureExplanation = const char* (*)(const std::exception& failure);

// The text shown for a message or a caught failure. A plain text loses its first "Bad state: " and
// then its first "StateError: ". A StateError shows its message as it is; a FormatError keeps its
// kind ("FormatException: " + message); any other failure shows its own full text (the engine's
// message, the argument and type errors' texts), read as a plain text; a failure of the store or of
// the file system that the user can act on (busy, read-only, cannot open, full) is preceded by a
// Japanese sentence on its own line that says what happened and what to do. A failure thrown with
// another nested in it (std::throw_with_nested) adds the nested one's text on a line of its own.
std::string errorText(std::string_view plainText);
std::string errorText(const std::exception& failure, FailureExplanation explainStore = nullptr);
// For `catch (...)`: the failure in flight, whatever its type.
std::string errorText(const std::exception_ptr& failure, FailureExplanation explainStore = nullptr);

} // namespace rolvane
