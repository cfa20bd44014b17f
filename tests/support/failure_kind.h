#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace rolvane::testing {

// Runs the call and names how it failed: "StateError: <message>", "ArgumentError", "FormatError",
// "TypeError", "SQLite: <SQLite's message>", "Server <SQLSTATE>: <the server's message>",
// "other: <message>", or "none" when it succeeded.
// Tables of cases compare this text instead of repeating a try block per case.
std::string failureOf(const std::function<void()>& call);

// A write that a table's own constraint refuses, on the engine the test runs on (test_store.h):
// SQLite's message on the file, the constraint's SQLSTATE on a server.
enum class Constraint { check, unique, foreignKey };
::testing::Matcher<std::string> refusedByConstraint(Constraint constraint, const std::string& sqliteMessage);

} // namespace rolvane::testing
