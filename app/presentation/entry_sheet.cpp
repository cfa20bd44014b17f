/*
 * Splits a pasted clipboard text into one trimmed first cell per line, and words the entry sheets'
 * messages about refused rows and about a paste longer than the rows left.
 */
#include "presentation/entry_sheet.h"

#include "domain/text_rules.h"

namespace rolvane {

std::vector<std::string> pastedColumn(std::string_view clipboard) {
    std::vector<std::string> lines;
    if (clipboard.empty()) {
        return lines;
    }
    std::string line;
    bool endsWithBreak = false;
    for (std::size_t at = 0; at < clipboard.size(); ++at) {
        const char c = clipboard[at];
        // Tracks whether the last character read was a break, so a text ending in one gets no
        // empty line after it: "a\r\nb\n" gives "a" and "b", while "a\n\nb" keeps its empty middle
        // line.
        endsWithBreak = c == '\n' || c == '\r';
        if (!endsWithBreak) {
            line += c;
            continue;
        }
        if (c == '\r' && at + 1 < clipboard.size() && clipboard[at + 1] == '\n') {
            ++at;
        }
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!endsWithBreak) {
        lines.push_back(std::move(line));
    }
    for (std::string& text : lines) {
        text = trim(text.substr(0, text.find('\t')));
    }
    return lines;
}

std::string refusedRowsMessage(std::size_t count, std::string_view counter) {
    return "保存できない値があります（" + std::to_string(count) + std::string(counter) +
           "）。状態欄のメッセージを確認してください。";
}

std::string pasteOverflowMessage(std::string_view rowsOf, std::size_t lines) {
    return std::string(rowsOf) + "の行が足りないため、貼り付けた値のうち" + std::to_string(lines) +
           "件は入力されていません。";
}

} // namespace rolvane
