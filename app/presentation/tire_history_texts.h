#pragma once

#include "domain/tire_history.h"

#include <string>

namespace rolvane {

// The tire's details as the chip tooltip and the history dialog show them: where it is, its
// distance, its replacement distance, brand and size, and one line per installation.
std::string tireDetails(const TireHistory& history, const Tire& tire);
// The one-line path of the history dialog: "新品購入 → 1号車 → 保管庫 → 2号車".
std::string movementPath(const TireHistory& history, const Tire& tire);

} // namespace rolvane
