/*
 * Copies the register between two stores' connections and tells whether a store holds any register
 * rows. registerTables lists each table with its columns, and copyRegister walks that list twice:
 * once backwards to empty the target, then forwards to fill it. Rows are read in first-column
 * order and written in batches of multi-row INSERTs. isEmptyRegister walks the same list and stops
 * at the first table that has a row.
 */
#include "data/register_copy.h"

#include <string>
#include <vector>

namespace rolvane {

namespace {

constexpr std::size_t kRowsPerInsert = 200;

// With `each` null the parts themselves are joined; otherwise `each` is repeated once per part, so
// the columns {"key", "value"} with "?" give "?, ?".
std::string joined(const std::vector<const char*>& parts, const char* each) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += (i ? ", " : "") + std::string(each ? each : parts[i]);
    }
    return text;
}

} // namespace

const std::vector<RegisterTable>& registerTables() {
    static const std::vector<RegisterTable> tables{
        {"vehicles", {"id", "unit_name", "registration_number", "notes", "active", "created_at"}},
        {"tires",
         {"id", "number", "brand", "size", "kind", "purchase_date", "purchase_amount", "next_unit_price",
          "replacement_distance", "initial_distance", "management_start_date", "initial_tread_depth",
          "replacement_tread_depth", "notes", "status", "created_at"}},
        {"meter_records", {"id", "vehicle_id", "record_date", "odometer", "confirmed_zero"}},
        {"installations",
         {"id", "tire_id", "vehicle_id", "position", "start_date", "start_odometer", "end_date",
          "end_odometer", "removal_reason"}},
        {"purchases", {"id", "tire_id", "planned_month", "purchased_date", "amount", "cancelled", "notes"}},
        {"settings", {"key", "value"}},
        {"tire_brand_options", {"id", "name", "created_at"}},
        {"tread_inspections", {"id", "tire_id", "inspection_date", "tread_depth", "tire_distance", "notes"}},
        {"replacement_records",
         {"id", "tire_id", "replacement_date", "reason", "actual_distance", "planned_distance", "notes"}},
    };
    return tables;
}

void copyRegister(sql::Connection& source, sql::Connection& target) {
    const auto& tables = registerTables();
    // Emptied in reverse list order, so rows that refer to another table's rows go before the rows
    // they refer to.
    for (auto table = tables.rbegin(); table != tables.rend(); ++table) {
        sql::execute(target, std::string("DELETE FROM ") + table->name);
    }
    for (const RegisterTable& table : tables) {
        const std::string columns = joined(table.columns, nullptr);
        const std::string insert = std::string("INSERT INTO ") + table.name + " (" + columns + ") VALUES ";
        const std::string rowPlaceholders = "(" + joined(table.columns, "?") + ")";
        // Column 1 is each table's id, or its key for settings, so rows arrive in a stable order.
        const auto rows = source.prepare("SELECT " + columns + " FROM " + table.name + " ORDER BY 1", {});
        // Many rows a statement: a server answers each statement over the network.
        std::vector<Value> batch;
        // The number of rows held in `batch`, which holds that many times the table's column count
        // of values.
        std::size_t batchRows = 0;
        const auto flush = [&] {
            std::string sql = insert;
            for (std::size_t i = 0; i < batchRows; ++i) {
                sql += (i ? ", " : "") + rowPlaceholders;
            }
            // The batch is moved away, so the clear below is what makes it usable again.
            sql::execute(target, sql, std::move(batch));
            batch.clear();
            batchRows = 0;
        };
        while (rows->step()) {
            for (std::size_t i = 0; i < table.columns.size(); ++i) {
                batch.push_back(rows->column(int(i)));
            }
            // For example, 450 rows are written as two statements of 200 rows each while reading,
            // then one of 50 after the loop.
            if (++batchRows == kRowsPerInsert) {
                flush();
            }
        }
        if (batchRows != 0) {
            flush();
        }
    }
}

bool isEmptyRegister(sql::Connection& connection) {
    for (const RegisterTable& table : registerTables()) {
        // Settings rows do not make a register count as non-empty.
        if (std::string(table.name) == "settings") {
            continue;
        }
        // One row from any other table is enough to answer false.
        if (connection.prepare(std::string("SELECT 1 FROM ") + table.name + " LIMIT 1", {})->step()) {
            return false;
        }
    }
    return true;
}

} // namespace rolvane
