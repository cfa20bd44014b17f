#pragma once

// What the entry sheets share (the month-end readings, the inspection round): the weight of a row's
// status, reading a pasted column, and the messages and the question around saving.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rolvane {

// How a row's status cell looks: in order of weight.
enum class RowTone { plain, muted, notice, warning, error };

// The lines of a pasted column: line breaks of any platform, a final line break ignored, each line cut
// at its first tab (a copied row of several cells gives its first) and trimmed.
std::vector<std::string> pastedColumn(std::string_view clipboard);

// The message when saving is refused for some rows, counted in `counter` ("台", "本").
std::string refusedRowsMessage(std::size_t count, std::string_view counter);
// The message when a pasted column is longer than the rows below the current one: "車両の行が足りない…".
std::string pasteOverflowMessage(std::string_view rowsOf, std::size_t lines);

// A saved row's status, and the same while its saved value is being changed.
inline const char* const kStoredText = "登録済み";
inline const char* const kStoredChangedText = "登録済みの値を修正";

// The question before unsaved input is dropped (another month, closing the sheet).
inline const char* const kDiscardTitle = "入力を破棄しますか？";
inline const char* const kDiscardText = "保存していない入力があります。破棄すると入力した値は失われます。";
inline const char* const kDiscardConfirm = "破棄";

} // namespace rolvane
