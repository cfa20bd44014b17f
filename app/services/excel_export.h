#pragma once

// The register as an xlsx workbook in a chosen folder.

#include "data/store.h"
#include "domain/date.h"
#include "services/export_sheets.h"

#include <string>

namespace rolvane {

inline const char* const kExcelNotWrittenMessage = "Excelファイルを作成できませんでした。";

// Writes the register as <folder>/タイヤ管理_<yyyyMMdd>.xlsx, replacing an export of the same day
// only once the new workbook is complete, and returns that path. A folder that is missing or cannot
// be written, or a file that cannot be replaced, throws the file system's error (std::system_error);
// StateError(kExcelNotWrittenMessage) when the writer cannot make the workbook.
std::string exportExcel(Store& store, const std::string& folder, const Date& today);
// The same from lists already loaded.
std::string exportExcel(Store& store, const RegisterLists& lists, const std::string& folder,
                        const Date& today);

} // namespace rolvane
