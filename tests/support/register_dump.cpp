/*
 * Writes every register table as text, so that two stores can be compared by string equality. For
 * each table from registerTables(), it selects the listed columns ordered by the first one and
 * writes one line per row, with the values joined by '|'. Each value is tagged by its kind, so a
 * text '5', a real 5 and an integer 5 print differently.
 */
#include "support/register_dump.h"

#include "data/register_copy.h"

#include <charconv>
#include <sstream>
#include <string_view>

namespace rolvane::testing {

namespace {

std::string valueText(const Value& value) {
    std::ostringstream text;
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                text << "NULL";
            } else if constexpr (std::is_same_v<T, std::string>) {
                text << "'" << v << "'";
            } else if constexpr (std::is_same_v<T, double>) {
                // std::to_chars without a precision writes the shortest text that reads back to
                // the same double, so equal reals print alike and different ones differently. The
                // 32 characters are enough for any double.
                char digits[32];
                text << "real "
                     << std::string_view(digits, std::to_chars(digits, digits + 32, v).ptr - digits);
            } else {
                // Any other alternative of Value is printed by operator<< without a tag.
                text << v;
            }
        },
        value);
    return text.str();
}

} // namespace

std::string dumpRegister(sql::Connection& connection) {
    std::string dump;
    for (const RegisterTable& table : registerTables()) {
        dump += std::string("table ") + table.name + "\n";
        std::string columns;
        for (const char* column : table.columns) {
            columns += (columns.empty() ? "" : ", ") + std::string(column);
        }
        // ORDER BY 1 sorts by the first listed column, so the row order does not depend on how
        // either engine stores its rows.
        const auto rows = connection.prepare("SELECT " + columns + " FROM " + table.name + " ORDER BY 1", {});
        while (rows->step()) {
            dump += "  ";
            for (std::size_t i = 0; i < table.columns.size(); ++i) {
                // i is 0 only for the first column, so a line never starts with a separator.
                dump += (i ? "|" : "") + valueText(rows->column(int(i)));
            }
            dump += "\n";
        }
    }
    return dump;
}

} // namespace rolvane::testing
