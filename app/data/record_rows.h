#pragma once

#include "data/reading_uses.h"
#include "data/row_map.h"
#include "domain/records.h"

namespace rolvane {

// A record from the current row of a statement's reader. A required column that is absent or of
// another type throws TypeError naming the column; an unknown enumeration name throws ArgumentError
// and a date text that does not parse FormatError; each fails the whole read.
template <class Record> Record recordFromRow(RowReader& row);

template <> Vehicle recordFromRow<Vehicle>(RowReader& row);
template <> Tire recordFromRow<Tire>(RowReader& row);
template <> MeterRow recordFromRow<MeterRow>(RowReader& row);
template <> InstallationRow recordFromRow<InstallationRow>(RowReader& row);
template <> InspectionRow recordFromRow<InspectionRow>(RowReader& row);
template <> ReplacementRow recordFromRow<ReplacementRow>(RowReader& row);
template <> DashboardRow recordFromRow<DashboardRow>(RowReader& row);
template <> InstallationEnds recordFromRow<InstallationEnds>(RowReader& row);

// A record from a single row.
template <class Record> Record recordFromRow(const RowMap& row) {
    RowReader reader(row);
    return recordFromRow<Record>(reader);
}

} // namespace rolvane
