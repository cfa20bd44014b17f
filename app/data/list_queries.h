#pragma once

#include "data/record_rows.h"
#include "data/sql/connection.h"
#include "data/sql/dialect.h"

#include <string>
#include <vector>

// The statements behind the loaded lists. A whole list is its rows' statement with its order; the
// rows a write changed are the same statement with a condition, so that both give equal records.
// Each order is total, so that a changed row has exactly one place in its list (list_order.h).
namespace rolvane::list_queries {

inline const std::string kVehicles = "SELECT * FROM vehicles ORDER BY active DESC, unit_name, id";

inline const std::string kTires = "SELECT * FROM tires";
// Tire numbers are unique without regard to the case of ASCII letters, and ordered the same way.
inline std::string tireOrder(const sql::Dialect& dialect) {
    return " ORDER BY " + dialect.caseless("number");
}

inline const std::string kMeterRows = "SELECT m.*, v.unit_name\n"
                                      "    FROM meter_records m JOIN vehicles v ON v.id=m.vehicle_id";
inline const std::string kMeterRowOrder = " ORDER BY m.record_date DESC, v.unit_name, m.vehicle_id";

// A tire without a row (only in files written without foreign keys) still makes its installation count.
inline const std::string kInstallationEnds =
    "SELECT i.id, i.vehicle_id, i.start_date, i.start_odometer, i.end_date, i.end_odometer,\n"
    "       t.number tire_number\n"
    "  FROM installations i LEFT JOIN tires t ON t.id=i.tire_id";
inline const std::string kInstallationEndOrder = " ORDER BY i.id";

inline const std::string kInstallationRows =
    "SELECT i.*, t.number tire_number, v.unit_name FROM installations i\n"
    "    JOIN tires t ON t.id=i.tire_id JOIN vehicles v ON v.id=i.vehicle_id";
// The columns of the index on the start, so that the read needs no sorting.
inline const std::string kInstallationRowOrder =
    " ORDER BY i.start_date DESC, i.start_odometer DESC, i.vehicle_id DESC, i.id DESC";
inline const std::string kActiveInstallationOrder = " ORDER BY v.unit_name, i.vehicle_id, i.position";

inline const std::string kTreadInspections = "SELECT x.*, t.number tire_number FROM tread_inspections x\n"
                                             "    JOIN tires t ON t.id=x.tire_id";
inline std::string treadInspectionOrder(const sql::Dialect& dialect) {
    return " ORDER BY x.inspection_date DESC, " + dialect.caseless("t.number");
}

inline const std::string kReplacementRecords = "SELECT r.*, t.number tire_number FROM replacement_records r\n"
                                               "    JOIN tires t ON t.id=r.tire_id";
inline std::string replacementRecordOrder(const sql::Dialect& dialect) {
    return " ORDER BY r.replacement_date DESC, " + dialect.caseless("t.number") + ", r.id";
}

// Calls `use` with each record of `sql`, `values` bound in order, as it is read.
template <typename Row, typename Use>
void forEachRow(sql::Connection& connection, const std::string& sql, std::vector<Value> values, Use use) {
    const auto statement = connection.prepare(sql, std::move(values));
    RowReader row(statement->row());
    while (statement->step()) {
        use(recordFromRow<Row>(row));
    }
}

// The records of `sql` with `values` bound in order; `expectedRows` sizes the list once: on a large
// fleet growing it row by row costs more than the reading itself.
template <typename Row>
std::vector<Row> readRows(sql::Connection& connection, const std::string& sql, std::size_t expectedRows,
                          std::vector<Value> values = {}) {
    std::vector<Row> rows;
    rows.reserve(expectedRows);
    forEachRow<Row>(connection, sql, std::move(values), [&](Row&& row) { rows.push_back(std::move(row)); });
    return rows;
}

} // namespace rolvane::list_queries
