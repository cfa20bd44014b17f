#pragma once

#include "domain/records.h"
#include "presentation/tire_drag_data.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rolvane {

// The texts of the tire movement screen and its dialogs.

// "<vehicle>・<position label>"
std::string placeText(const std::string& unitName, TirePosition position);
// The same for a stored position name.
std::string placeText(const InstallationRow& row);
std::string activeVehicleCountText(std::size_t count);
std::string storedTireCountText(std::size_t count);
// An empty slot: the position's label over "空き".
std::string emptySlotText(TirePosition position);
std::string occupiedPositionMessage(const std::string& unitName, TirePosition position,
                                    const std::string& tireNumber);
// What a screen reader calls a slot: "21号車・前左 T00002", or "21号車・前左 空き" when empty.
std::string slotName(const std::string& unitName, TirePosition position,
                     const std::optional<std::string>& tireNumber);
// What it calls a tire chip: the number and where the tire is ("T00002 1号車・前左", "T00002 保管中").
std::string chipName(const TireDragData& data);
// A position in the destination chooser with its state: "前左（T00002 取付中）", "その他（空き）".
std::string destinationPositionText(TirePosition position, const std::optional<std::string>& tireNumber);
// A stored tire offered for an empty slot: number, size and the newest tread text.
std::string storedTireChoiceText(const Tire& tire, const std::string& tread);
// "1号車・前左に取り付けるタイヤ"
std::string storedTireChooserTitle(const std::string& unitName, TirePosition position);

std::string chooserTitle(const std::string& tireNumber);
std::string installTitle(const std::string& tireNumber, const std::string& unitName);
std::string moveTitle(const std::string& tireNumber);
std::string removalTitle(const std::string& tireNumber);
std::string historyTitle(const std::string& tireNumber);
std::string deleteHistoryTitle(const std::string& tireNumber);

// "<source place>\n→ <target place>"
std::string moveSummaryText(const InstallationRow& source, const std::string& targetUnitName,
                            TirePosition targetPosition);
std::string moveSourceOdometerLabel(const std::string& unitName);
std::string moveTargetOdometerLabel(const std::string& unitName);
std::string removalOdometerLabel(const std::string& unitName);
// The starting text of an odometer field: the newest reading in plain digits, or empty.
std::string odometerFieldText(std::optional<std::int64_t> latestReading);

inline constexpr std::array<std::string_view, 4> kRemovalReasons{"季節交換", "ローテーション", "車両移動",
                                                                 "その他"};
// The reason a move gives the installation it ends.
std::string moveReason(bool rotation);

// One finished period in the deletion list: its place, then dates in their stored form and the full
// odometer difference ("2024-01-10 ～ 2024-03-01  10,000km").
std::string finishedPeriodText(const InstallationRow& row);
std::string deleteHistoryQuestionText(const InstallationRow& row);
// What a screen reader calls the period's delete button, so that each one can be told apart:
// "2号車・前左 2024年3月5日〜2024年9月1日 の履歴を削除".
std::string deleteHistoryEntryName(const InstallationRow& row);

} // namespace rolvane
