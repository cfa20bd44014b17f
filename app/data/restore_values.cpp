#include "data/restore_values.h"

#include "data/backup_restore.h"
#include "domain/date.h"
#include "domain/errors.h"

#include <SQLiteCpp/Statement.h>

#include <cmath>
#include <limits>
#include <map>
#include <string_view>
#include <utility>

namespace rolvane::restore_values {

namespace {

enum class Rule { date, depth, flag, id, quantity };

// The program's columns with a rule, by name; a name means the same in every table that has it.
const std::map<std::string_view, Rule>& rules() {
    static const std::map<std::string_view, Rule> byColumn{
        {"id", Rule::id},
        {"record_date", Rule::date},
        {"start_date", Rule::date},
        {"end_date", Rule::date},
        {"purchase_date", Rule::date},
        {"management_start_date", Rule::date},
        {"inspection_date", Rule::date},
        {"replacement_date", Rule::date},
        {"tread_depth", Rule::depth},
        {"initial_tread_depth", Rule::depth},
        {"replacement_tread_depth", Rule::depth},
        {"active", Rule::flag},
        {"confirmed_zero", Rule::flag},
        // What the plans and the distances add up.
        {"odometer", Rule::quantity},
        {"start_odometer", Rule::quantity},
        {"end_odometer", Rule::quantity},
        {"purchase_amount", Rule::quantity},
        {"next_unit_price", Rule::quantity},
        {"replacement_distance", Rule::quantity},
        {"initial_distance", Rule::quantity},
        {"tire_distance", Rule::quantity},
        {"actual_distance", Rule::quantity},
        {"planned_distance", Rule::quantity},
    };
    return byColumn;
}

// The date texts the program writes: what Date::text gives for a day of the years it can plan.
bool isOwnDate(const std::string& text) {
    Date date;
    try {
        date = Date::parse(text);
    } catch (const FormatError&) {
        throw FormatError(kRestoreRejectedMessage);
    }
    return date.text() == text && date.year() >= 1900 && date.year() <= 2200;
}

std::uint64_t magnitude(std::int64_t value) {
    return value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
}

[[noreturn]] void refuse(std::string_view table, std::int64_t row, const std::string& column,
                         const char* problem) {
    throw FormatError(restoreRowRefusedMessage(table, row, "の " + column + problem));
}

// Refuses a value its rule does not allow; amounts and distances are looked at together at the end.
void requireAllowed(Rule rule, const SQLite::Column& value, std::string_view table, std::int64_t row,
                    const std::string& column) {
    switch (rule) {
    case Rule::date:
        if (!isOwnDate(value.getString())) {
            refuse(table, row, column, " が 1900〜2200年の正しい日付（YYYY-MM-DD）ではありません");
        }
        break;
    case Rule::depth:
        if (value.isFloat() && !std::isfinite(value.getDouble())) {
            refuse(table, row, column, " が有限の数ではありません");
        }
        break;
    case Rule::flag:
        if (value.isInteger() && value.getInt64() != 0 && value.getInt64() != 1) {
            refuse(table, row, column, " が 0 でも 1 でもありません");
        }
        break;
    case Rule::id:
        if (value.isInteger() && (value.getInt64() < 1 || value.getInt64() > kLargestRestoredId)) {
            refuse(table, row, column, " が 1 未満か大きすぎます");
        }
        break;
    case Rule::quantity:
        break;
    }
}

} // namespace

void ValueCheck::requireOwnValues(SQLite::Database& copy, const std::string& table,
                                  const std::vector<std::string>& columns, const std::string& key) {
    std::vector<std::pair<std::string, Rule>> checked;
    std::string select;
    for (const std::string& column : columns) {
        if (const auto rule = rules().find(column); rule != rules().end()) {
            checked.emplace_back(column, rule->second);
            select += (select.empty() ? "\"" : ", \"") + column + "\"";
        }
    }
    if (checked.empty()) {
        return;
    }
    SQLite::Statement rows(copy,
                           "SELECT " + select + " FROM main.\"" + table + "\" ORDER BY \"" + key + "\"");
    std::int64_t row = 0;
    while (rows.executeStep()) {
        ++row;
        for (std::size_t i = 0; i < checked.size(); ++i) {
            const auto& [column, rule] = checked[i];
            const SQLite::Column value = rows.getColumn(int(i));
            if (value.isNull()) {
                continue;
            }
            requireAllowed(rule, value, table, row, column);
            if (rule == Rule::quantity && value.isInteger() && magnitude(value.getInt64()) > m_largest) {
                m_largest = magnitude(value.getInt64());
                m_largestTable = table;
                m_largestRow = row;
                m_largestColumn = column;
            }
        }
    }
    m_rows += row;
}

void ValueCheck::requireRoomForTotals() const {
    // A total adds up at most one of these values, or the difference of two, per row, and some take
    // one more value away: with the largest at most this, none of them leaves 64 bits.
    const std::uint64_t limit =
        std::uint64_t(std::numeric_limits<std::int64_t>::max()) / (2 * (std::uint64_t(m_rows) + 1));
    if (m_largest > limit) {
        refuse(m_largestTable, m_largestRow, m_largestColumn, " が大きすぎて合計を計算できません");
    }
}

} // namespace rolvane::restore_values
