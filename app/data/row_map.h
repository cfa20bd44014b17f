#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace rolvane {

// One column value as SQLite stores it: absent (NULL), integer, real or text.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

// One result row, read by column name. Reads convert rows through this view; tests build plain maps.
class RowMap {
public:
    virtual ~RowMap() = default;
    // An unknown column reads as absent.
    virtual Value get(std::string_view column) const = 0;
};

class ValueMap : public RowMap {
public:
    ValueMap() = default;
    ValueMap(std::initializer_list<std::pair<const std::string, Value>> values) : m_values(values) {}

    Value get(std::string_view column) const override;
    void set(const std::string& column, Value value) { m_values[column] = std::move(value); }

private:
    std::map<std::string, Value, std::less<>> m_values;
};

// Typed access with the conversion rules of the records: a required column that is absent or of
// another type throws TypeError naming the column.
namespace column {
std::int64_t requireInt(const RowMap& row, std::string_view name);
std::optional<std::int64_t> optionalInt(const RowMap& row, std::string_view name);
std::string requireText(const RowMap& row, std::string_view name);
std::optional<std::string> optionalText(const RowMap& row, std::string_view name);
// Absent becomes the empty text.
std::string textOrEmpty(const RowMap& row, std::string_view name);
double requireNumber(const RowMap& row, std::string_view name);
// Any number (integer or real) as a real, or absent.
std::optional<double> optionalNumber(const RowMap& row, std::string_view name);
} // namespace column

} // namespace rolvane
