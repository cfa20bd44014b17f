#pragma once

// The texts and the add-brand rule of the settings screen.

#include "domain/settings.h"

#include <optional>
#include <string>

namespace rolvane {

// What the add-brand dialog hands on to be saved: the field's text without leading and trailing
// white space (the same the store strips), or nothing when that leaves no text.
std::optional<std::string> brandOptionToSave(const std::string& fieldText);

inline const char* const kRestoredMessage = "復元しました。";

std::string backupSavedMessage(const std::string& backupPath);
std::string excelExportedMessage(const std::string& workbookPath);
// The body of the restore confirmation: what happens, then the chosen file on its own line.
std::string restoreQuestionText(const std::string& chosenFile);

} // namespace rolvane
