#pragma once

#include "domain/tire_history.h"

#include <string>

namespace rolvane {

// The tire's details as the chip tooltip and the history dialog show them: where it is, its
// distance, its replacement distance, brand and size, and one line per installation.
std::string tireDetails(const TireHistory& history, const Tire& tire);
// The short form a screen reader reads with a tire chip: distance, replacement distance, brand and
// size on one line ("累計使用距離: 12,345km、交換目安: 80,000km、銘柄・サイズ: …").
std::string tireSummary(const TireHistory& history, const Tire& tire);
// The one-line path of the history dialog: "新品購入 → 1号車 → 保管庫 → 2号車".
std::string movementPath(const TireHistory& history, const Tire& tire);

} // namespace rolvane
