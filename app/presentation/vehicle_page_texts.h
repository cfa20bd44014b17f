#pragma once

#include "domain/records.h"

#include <cstdint>
#include <string>

namespace rolvane {

// The cells and row menus of the vehicle and meter tables.

inline const char* const kRowMenuTooltip = "編集・削除";
inline const char* const kEditEntryText = "編集";
inline const char* const kDeleteEntryText = "削除";
inline const char* const kUsageChipTooltip = "この記録を修正すると関連履歴も一緒に更新されます。";
inline const char* const kNoUsageText = "なし";

// "使用中" or "使用終了": the vehicle's status column and the edit dialog's switch title.
std::string vehicleStatusText(bool active);

// 12,345 km
std::string odometerCellText(std::int64_t odometer);
// "走行0km確認済み" or "通常"
std::string meterKindText(bool confirmedZero);
// The chip of a reading the installation history uses, "T001,T002（2件）"; empty when none does.
std::string usageChipLabel(const MeterRow& row);

std::string meterEditEntryText(const MeterRow& row);
std::string meterDeleteEntryText(const MeterRow& row);
// A reading the installation history uses cannot be deleted, only corrected.
bool meterDeletable(const MeterRow& row);

} // namespace rolvane
