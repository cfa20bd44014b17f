#include "presentation/settings_texts.h"

#include "domain/text_rules.h"

namespace rolvane {

std::optional<std::string> brandOptionToSave(const std::string& fieldText) {
    // Trimmed exactly as the store trims, so a name the store would refuse as empty never reaches it.
    std::string name = trim(fieldText);
    if (name.empty()) {
        return std::nullopt;
    }
    return name;
}

std::string backupSavedMessage(const std::string& backupPath) {
    return "バックアップを保存しました：" + backupPath;
}

std::string excelExportedMessage(const std::string& workbookPath) {
    return "Excelを出力しました：" + workbookPath;
}

std::string restoreQuestionText(const std::string& chosenFile) {
    return "現在のデータを自動退避してから、次の内容で置き換えます。\n" + chosenFile;
}

} // namespace rolvane
