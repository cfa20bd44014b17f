#pragma once

#include "domain/records.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rolvane {

inline const char* const kOdometerMessage = "0以上のメーター値を入力してください。";
inline const char* const kOdometerSpaceMessage = "数字の間に空白があります。";
// The name the reading delete confirmation's title starts with ("メーター記録を削除しますか？").
inline const char* const kMeterRecordName = "メーター記録";

// The typed odometer value: "," removed, a whole number of at least 0; anything else is none.
// Full-width digits and commas count as their ASCII forms.
std::optional<std::int64_t> parseOdometer(std::string_view text);
// What is wrong with a typed odometer value: a space between its digits ("404 013"), which could be
// two values as well as one, is named; anything else asks for a value of at least 0.
std::optional<std::string> checkOdometerText(std::string_view text);

// The vehicle a new reading starts with: the first active one, else the first; none without vehicles.
std::optional<std::size_t> defaultMeterVehicle(const std::vector<Vehicle>& vehicles);
std::optional<std::size_t> vehicleIndexById(const std::vector<Vehicle>& vehicles, std::int64_t id);

std::string meterDialogTitle(bool correction);
// The stored value as plain digits, ready to be edited.
std::string odometerFieldText(const MeterRow& row);
// The amber notice of a reading the installation history uses; empty when none does.
std::string meterUsageNotice(const MeterRow& row);
// "保存", or "履歴と一緒に更新" when saving also moves installations.
std::string meterConfirmText(std::int64_t usageCount);

// unit・stored date・grouped value km
std::string meterDeleteText(const MeterRow& row);

} // namespace rolvane
