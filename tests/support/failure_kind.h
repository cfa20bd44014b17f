#pragma once

#include <functional>
#include <string>

namespace rolvane::testing {

// Runs the call and names how it failed: "StateError: <message>", "ArgumentError", "FormatError",
// "TypeError", "SQLite: <SQLite's message>", "other: <message>", or "none" when it succeeded.
// Tables of cases compare this text instead of repeating a try block per case.
std::string failureOf(const std::function<void()>& call);

} // namespace rolvane::testing
