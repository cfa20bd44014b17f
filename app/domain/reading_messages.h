#pragma once

// The store's refusals of a reading. The readings sheet shows the same messages while the user types.

namespace rolvane {

inline const char* const kReadingBelowPrevious = "前回のメーター値より小さい値は登録できません。";
inline const char* const kReadingAboveNext = "次回のメーター値より大きい値は登録できません。";
inline const char* const kCorrectionAboveRemoval = "修正値が同じタイヤの取り外し時メーターを超えています。";
inline const char* const kCorrectionBelowMounting =
    "修正値が同じタイヤの取付時メーターより小さくなっています。";

} // namespace rolvane
