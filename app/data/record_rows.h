#pragma once

#include "data/reading_uses.h"
#include "data/row_map.h"
#include "domain/records.h"

namespace rolvane {

// A record from one result row. A required column that is absent or of another type throws
// TypeError naming the column; an unknown enumeration name throws ArgumentError and a date text
// that does not parse FormatError; each fails the whole read.
template <class Record> Record recordFromRow(const RowMap& row);

template <> Vehicle recordFromRow<Vehicle>(const RowMap& row);
template <> Tire recordFromRow<Tire>(const RowMap& row);
template <> MeterRow recordFromRow<MeterRow>(const RowMap& row);
template <> InstallationRow recordFromRow<InstallationRow>(const RowMap& row);
template <> InspectionRow recordFromRow<InspectionRow>(const RowMap& row);
template <> ReplacementRow recordFromRow<ReplacementRow>(const RowMap& row);
template <> DashboardRow recordFromRow<DashboardRow>(const RowMap& row);
template <> InstallationEnds recordFromRow<InstallationEnds>(const RowMap& row);

} // namespace rolvane
