/*
 * Turns result rows into typed values for the records. RowMap::valueAt copies one cell into a
 * Value. ValueMap is a RowMap over a vector of named values, used where no statement row exists.
 * RowReader remembers where each column name sat, so a conversion that reads the same columns in
 * the same order on every row mostly skips the name search. Every failed type check throws a
 * TypeError that names the found type, the expected type and the column.
 */
#include "data/row_map.h"

#include "domain/errors.h"

#include <algorithm>
#include <cstring>

namespace rolvane {

// A negative place, such as the -1 of an unknown column, reads as absent. Text is copied into a
// std::string because the cell's view lasts only until the row changes.
Value RowMap::valueAt(int place) const {
    if (place < 0) {
        return {};
    }
    const Cell cell = cellAt(place);
    switch (cell.type) {
    case ValueType::absent:
        return {};
    case ValueType::integer:
        return cell.integer;
    case ValueType::real:
        return cell.real;
    case ValueType::text:
        return std::string(cell.text);
    }
    return {};
}

ValueMap::ValueMap(std::initializer_list<std::pair<std::string, Value>> values) {
    for (const auto& [column, value] : values) {
        set(column, value);
    }
}

// Linear search that returns the first match; `set` keeps names unique, so there is only one
// match.
int ValueMap::place(std::string_view column) const {
    const auto found = std::find_if(m_values.begin(), m_values.end(),
                                    [&](const auto& named) { return named.first == column; });
    return found == m_values.end() ? -1 : int(found - m_values.begin());
}

Cell ValueMap::cellAt(int place) const {
    const Value& value = m_values.at(std::size_t(place)).second;
    // ValueType(value.index()) depends on the enum listing its types in the variant's order:
    // monostate 0 absent, int64 1 integer, double 2 real, string 3 text.
    Cell cell{ValueType(value.index())};
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        cell.integer = *integer;
    } else if (const auto* real = std::get_if<double>(&value)) {
        cell.real = *real;
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        // The view points into the string stored in m_values, so it holds only while that entry is
        // neither replaced nor moved by the vector growing.
        cell.text = *text;
    }
    return cell;
}

// A known column keeps its place and takes the new value, and a new one is appended. For example,
// {a, b} followed by set("a", v) leaves a at place 0.
void ValueMap::set(const std::string& column, Value value) {
    const int known = place(column);
    if (known < 0) {
        m_values.emplace_back(column, std::move(value));
    } else {
        m_values[std::size_t(known)].second = std::move(value);
    }
}

namespace {

const char* typeName(ValueType type) {
    switch (type) {
    case ValueType::absent:
        return "Null";
    case ValueType::integer:
        return "int";
    case ValueType::real:
        return "double";
    case ValueType::text:
        return "String";
    }
    return "";
}

// Produces, for example, "type 'Null' is not a subtype of type 'int' (column id)" for an absent
// required id.
[[noreturn]] void typeMismatch(ColumnName name, ValueType type, const char* expected) {
    throw TypeError("type '" + std::string(typeName(type)) + "' is not a subtype of type '" + expected +
                    "' (column " + name.text() + ")");
}

} // namespace

// Compares addresses first and text second. A name not seen before is appended with its place,
// even -1, so an unknown column is not searched for again. Suppose a row is read as a, b, c. The
// first row appends three entries and leaves m_next at 3. On the next row, reading a misses the
// fast path, finds a at 0 and sets m_next to 1. Reading b and then c then takes placeOf's fast
// path.
int RowReader::lookUp(ColumnName name) {
    // The same name may stand at another address (another file's constant).
    auto known = std::find_if(m_known.begin(), m_known.end(), [&](const KnownColumn& column) {
        return column.name == name.text() || std::strcmp(column.name, name.text()) == 0;
    });
    if (known == m_known.end()) {
        known = m_known.insert(m_known.end(), {name.text(), m_row.place(name.text())});
    }
    m_next = std::size_t(known - m_known.begin()) + 1;
    return known->place;
}

Cell RowReader::cellOf(ColumnName name) {
    const int place = placeOf(name);
    // An unknown column gives the default Cell, which is absent, so required reads report it as
    // 'Null'.
    return place < 0 ? Cell{} : m_row.cellAt(place);
}

std::int64_t RowReader::requireInt(ColumnName name) {
    const Cell cell = cellOf(name);
    if (cell.type != ValueType::integer) {
        typeMismatch(name, cell.type, "int");
    }
    return cell.integer;
}

std::optional<std::int64_t> RowReader::optionalInt(ColumnName name) {
    const Cell cell = cellOf(name);
    if (cell.type == ValueType::absent) {
        return std::nullopt;
    }
    // A real is refused here; only optionalNumber accepts reals.
    if (cell.type != ValueType::integer) {
        typeMismatch(name, cell.type, "int?");
    }
    return cell.integer;
}

std::string RowReader::requireText(ColumnName name) {
    const Cell cell = cellOf(name);
    if (cell.type != ValueType::text) {
        typeMismatch(name, cell.type, "String");
    }
    return std::string(cell.text);
}

std::optional<std::string> RowReader::optionalText(ColumnName name) {
    const Cell cell = cellOf(name);
    if (cell.type == ValueType::absent) {
        return std::nullopt;
    }
    if (cell.type != ValueType::text) {
        typeMismatch(name, cell.type, "String?");
    }
    return std::string(cell.text);
}

std::string RowReader::textOrEmpty(ColumnName name) {
    // A column that holds a non-text value still throws; only an absent one becomes "".
    return optionalText(name).value_or("");
}

double RowReader::requireNumber(ColumnName name) {
    // Builds on optionalNumber, so an absent column is reported as 'Null' against 'num', and an
    // integer arrives converted to a real.
    const auto number = optionalNumber(name);
    if (!number) {
        typeMismatch(name, ValueType::absent, "num");
    }
    return *number;
}

std::optional<double> RowReader::optionalNumber(ColumnName name) {
    const Cell cell = cellOf(name);
    switch (cell.type) {
    case ValueType::absent:
        return std::nullopt;
    case ValueType::integer:
        // An integer whose magnitude is above 2^53 rounds to the nearest double.
        return double(cell.integer);
    case ValueType::real:
        return cell.real;
    case ValueType::text:
        break;
    }
    // Only a text value reaches this point; typeMismatch does not return.
    typeMismatch(name, cell.type, "num?");
}

namespace column {

// Each call builds a fresh reader, so each single read looks its name up again.
std::int64_t requireInt(const RowMap& row, ColumnName name) {
    return RowReader(row).requireInt(name);
}

std::optional<std::int64_t> optionalInt(const RowMap& row, ColumnName name) {
    return RowReader(row).optionalInt(name);
}

std::string requireText(const RowMap& row, ColumnName name) {
    return RowReader(row).requireText(name);
}

std::optional<std::string> optionalText(const RowMap& row, ColumnName name) {
    return RowReader(row).optionalText(name);
}

} // namespace column

} // namespace rolvane
