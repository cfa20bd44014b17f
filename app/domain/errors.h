#pragma once

#include <stdexcept>
#include <string>

namespace rolvane {

// A refusal by the store; what() is exactly the Japanese message shown to the user.
class StateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file or text that is not in the expected form (dates, restore candidates).
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored name that names no value of an enumeration.
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A row column that is absent or of the wrong type.
class TypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline const char* const kDatabaseClosedMessage = "データベースが未初期化です";

} // namespace rolvane
