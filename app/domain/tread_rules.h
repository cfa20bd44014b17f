#pragma once

// What a tread measurement of a known tire must be to be saved from the inspection round. The round's
// sheet shows these refusals while the user types, and the store's batch write refuses the same rows
// with the same messages.

#include "domain/date.h"
#include "domain/records.h"

#include <optional>
#include <string>

namespace rolvane {

// A new tire measured a little deeper than its recorded depth is within a gauge's reading; more than
// this is a typing error.
inline constexpr double kInitialDepthAllowance = 1.0;

inline const char* const kTreadDepthMessage = "正しい残り溝を入力してください。";
inline const char* const kInspectionBeforeManagementMessage = "管理開始日より前の点検は登録できません。";
inline const char* const kInspectedTireMissingMessage =
    "タイヤが見つかりません。削除された可能性があります。";

// Nothing when `depth` measured on `date` may be saved for `tire`; else why not: a depth below 0 or
// not finite, a date before the tire's management started, or a depth more than the allowance over
// the tire's initial depth ("管理開始時の溝（8.0mm）より1.0mmを超えて深い値は登録できません。").
std::optional<std::string> treadMeasurementRefusal(const Tire& tire, const Date& date, double depth);

} // namespace rolvane
