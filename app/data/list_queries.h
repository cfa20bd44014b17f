#pragma once

#include "data/record_rows.h"
#include "data/statement_row.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/VariadicBind.h>

#include <string>
#include <vector>

// The statements behind the loaded lists. A whole list is its rows' statement with its order; the
// rows a write changed are the same statement with a condition, so that both give equal records.
// Each order is total, so that a changed row has exactly one place in its list (list_order.h).
namespace rolvane::list_queries {

inline const std::string kTires = "SELECT * FROM tires";
inline const std::string kTireOrder = " ORDER BY number";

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
inline const std::string kTreadInspectionOrder = " ORDER BY x.inspection_date DESC, t.number";

inline const std::string kReplacementRecords = "SELECT r.*, t.number tire_number FROM replacement_records r\n"
                                               "    JOIN tires t ON t.id=r.tire_id";
inline const std::string kReplacementRecordOrder = " ORDER BY r.replacement_date DESC, t.number, r.id";

// The records of `sql` with `values` bound in order; `expectedRows` sizes the list once.
template <typename Row, typename... Values>
std::vector<Row> readRows(SQLite::Database& db, const std::string& sql, std::size_t expectedRows,
                          const Values&... values) {
    SQLite::Statement query(db, sql);
    SQLite::bind(query, values...);
    return collectRows<Row>(
        query, [](const RowMap& row) { return recordFromRow<Row>(row); }, expectedRows);
}

} // namespace rolvane::list_queries
