#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace rolvane {

// A refusal by the store; what() is exactly the Japanese message shown to the user.
class StateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One refused row of a batch write: its index in the batch and the store's own message.
struct RowRefusal {
    std::size_t index;
    std::string message;

    bool operator==(const RowRefusal&) const = default;
};

// A batch write refused because of one or more of its rows; nothing of the batch was written.
// what() is the first refusal's message.
class BatchRefusal : public StateError {
public:
    explicit BatchRefusal(std::vector<RowRefusal> refusals)
        : StateError(refusals.at(0).message), m_refusals(std::move(refusals)) {}
    const std::vector<RowRefusal>& refusals() const { return m_refusals; }

private:
    std::vector<RowRefusal> m_refusals;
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
// Said before a failure of the store or the file system that a full disk caused.
inline const char* const kDiskFullExplanation =
    "ディスクの空き容量が足りません。空き容量を増やしてからもう一度お試しください。";

} // namespace rolvane
