#pragma once

// The register as an xlsx workbook in a chosen folder.

#include "data/app_database.h"
#include "domain/date.h"

#include <string>

namespace rolvane {

inline const char* const kExcelNotWrittenMessage = "Excelファイルを作成できませんでした。";

// Writes the register as <folder>/タイヤ管理_<yyyyMMdd>.xlsx, replacing an export of the same day
// only once the new workbook is complete, and returns that path. Throws
// StateError(kExcelNotWrittenMessage) when the workbook cannot be written.
std::string exportExcel(AppDatabase& database, const std::string& folder, const Date& today);

} // namespace rolvane
