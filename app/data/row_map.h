#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rolvane {

// One column value as SQLite stores it: absent (NULL), integer, real or text.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

// What a column of one row holds, in the order of Value's alternatives.
enum class ValueType { absent, integer, real, text };

// One column of one row as the engine holds it: only the member of its type is set, and a text is
// valid until the row changes.
struct Cell {
    ValueType type = ValueType::absent;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;
};

// One result row. A column is found by its name and read at its place, so that the reads of a
// whole list look each name up once (RowReader). Reads convert rows through this view; tests build
// plain maps.
class RowMap {
public:
    virtual ~RowMap() = default;
    // The place of a column, -1 for an unknown column.
    virtual int place(std::string_view column) const = 0;
    // The column at a known place.
    virtual Cell cellAt(int place) const = 0;

    // The value at a place; -1 reads as absent.
    Value valueAt(int place) const;
};

class ValueMap : public RowMap {
public:
    ValueMap() = default;
    ValueMap(std::initializer_list<std::pair<std::string, Value>> values);

    int place(std::string_view column) const override;
    Cell cellAt(int place) const override;
    void set(const std::string& column, Value value);

private:
    std::vector<std::pair<std::string, Value>> m_values;
};

// A column name as the program's code writes it. It can only be a constant, which lives as long as
// the program and never changes, so that a reader may know a name again by its address.
class ColumnName {
public:
    consteval ColumnName(const char* name) : m_name(name) {}
    const char* text() const { return m_name; }

private:
    const char* m_name;
};

// Reads rows by column name with the conversion rules of the records: a required column that is
// absent or of another type throws TypeError naming the column. Each column's place is looked up
// once: a conversion asks for its columns in the same order on every row, so the reader expects
// the name that followed the previous one and looks a name up only when another comes.
class RowReader {
public:
    // `row` is the statement's current row, read anew after each step.
    explicit RowReader(const RowMap& row) : m_row(row) {}

    std::int64_t requireInt(ColumnName name);
    std::optional<std::int64_t> optionalInt(ColumnName name);
    std::string requireText(ColumnName name);
    std::optional<std::string> optionalText(ColumnName name);
    // Absent becomes the empty text.
    std::string textOrEmpty(ColumnName name);
    double requireNumber(ColumnName name);
    // Any number (integer or real) as a real, or absent.
    std::optional<double> optionalNumber(ColumnName name);

private:
    struct KnownColumn {
        const char* name;
        int place;
    };

    Cell cellOf(ColumnName name);
    // The place of the name that followed the previous one, or else of `name` looked up.
    int placeOf(ColumnName name) {
        if (m_next < m_known.size() && m_known[m_next].name == name.text()) {
            return m_known[m_next++].place;
        }
        return lookUp(name);
    }
    int lookUp(ColumnName name);

    const RowMap& m_row;
    std::vector<KnownColumn> m_known;
    std::size_t m_next = 0;
};

// The same reads of a single value.
namespace column {
std::int64_t requireInt(const RowMap& row, ColumnName name);
std::optional<std::int64_t> optionalInt(const RowMap& row, ColumnName name);
std::string requireText(const RowMap& row, ColumnName name);
std::optional<std::string> optionalText(const RowMap& row, ColumnName name);
} // namespace column

} // namespace rolvane
