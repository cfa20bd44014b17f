#include "data/row_map.h"

#include "domain/errors.h"

namespace rolvane {

Value ValueMap::get(std::string_view column) const {
    const auto it = m_values.find(column);
    return it == m_values.end() ? Value{} : it->second;
}

namespace column {

namespace {

const char* typeName(const Value& value) {
    switch (value.index()) {
    case 0:
        return "Null";
    case 1:
        return "int";
    case 2:
        return "double";
    default:
        return "String";
    }
}

[[noreturn]] void typeMismatch(std::string_view name, const Value& value, const char* expected) {
    throw TypeError("type '" + std::string(typeName(value)) + "' is not a subtype of type '" + expected +
                    "' (column " + std::string(name) + ")");
}

} // namespace

std::int64_t requireInt(const RowMap& row, std::string_view name) {
    const Value value = row.get(name);
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        return *i;
    }
    typeMismatch(name, value, "int");
}

std::optional<std::int64_t> optionalInt(const RowMap& row, std::string_view name) {
    const Value value = row.get(name);
    if (std::holds_alternative<std::monostate>(value)) {
        return std::nullopt;
    }
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        return *i;
    }
    typeMismatch(name, value, "int?");
}

std::string requireText(const RowMap& row, std::string_view name) {
    Value value = row.get(name);
    if (auto* s = std::get_if<std::string>(&value)) {
        return std::move(*s);
    }
    typeMismatch(name, value, "String");
}

std::optional<std::string> optionalText(const RowMap& row, std::string_view name) {
    Value value = row.get(name);
    if (std::holds_alternative<std::monostate>(value)) {
        return std::nullopt;
    }
    if (auto* s = std::get_if<std::string>(&value)) {
        return std::move(*s);
    }
    typeMismatch(name, value, "String?");
}

std::string textOrEmpty(const RowMap& row, std::string_view name) {
    return optionalText(row, name).value_or("");
}

double requireNumber(const RowMap& row, std::string_view name) {
    const auto number = optionalNumber(row, name);
    if (!number) {
        typeMismatch(name, Value{}, "num");
    }
    return *number;
}

std::optional<double> optionalNumber(const RowMap& row, std::string_view name) {
    const Value value = row.get(name);
    if (std::holds_alternative<std::monostate>(value)) {
        return std::nullopt;
    }
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        return double(*i);
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return *d;
    }
    typeMismatch(name, value, "num?");
}

} // namespace column

} // namespace rolvane
