#pragma once

#include <string>

namespace rolvane {

inline const char* const kTextTooLongMessage =
    "32,767文字を超える入力は保存できません。文字数を減らしてください。";

// The text as it is, or StateError(kTextTooLongMessage) when it is longer than kMaxTextCharacters:
// no text field keeps more, and a worksheet cell of the export holds no more.
const std::string& checkedText(const std::string& text);

} // namespace rolvane
