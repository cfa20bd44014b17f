#pragma once

#include "domain/records.h"

#include <string_view>
#include <vector>

namespace rolvane {

// Texts compared with their runs of digits (ASCII or full-width) read as numbers, so that
// "2号車" comes before "10号車"; other characters by their bytes, a digit among them as its ASCII
// form. Texts equal that way ("01" and "1") fall back to their bytes.
bool naturalLess(std::string_view left, std::string_view right);

// The order in which vehicles are shown. The store reads them by the plain text of their names;
// these keep the store's other keys (in use first, newest reading first, wheel position) and
// order the names naturally within them.
void putInVehicleOrder(std::vector<Vehicle>& vehicles);
void putInVehicleOrder(std::vector<MeterRow>& newestFirst);
void putInVehicleOrder(std::vector<InstallationRow>& byVehicleAndPosition);

// The two orders above for readings and mounted tires, total (vehicles of one name by id) so that a
// changed row has one place among the others.
bool shownBefore(const MeterRow& left, const MeterRow& right);
bool shownBefore(const InstallationRow& left, const InstallationRow& right);

} // namespace rolvane
