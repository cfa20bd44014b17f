#pragma once

#include "services/export_sheets.h"

#include <string>
#include <vector>

namespace rolvane {

// Writes the sheets as an xlsx workbook at `path` (created or overwritten): a header row of text, then
// the rows; dates with the built-in number format 14, months with yyyy"年"m"月", real numbers 2, whole
// numbers 1. Numbers are
// written the same under any numeric locale. Throws StateError(kExcelNotWrittenMessage) when any part
// cannot be written; the file at `path` is then incomplete or absent.
void writeXlsx(const std::vector<ExportSheet>& sheets, const std::string& path);

} // namespace rolvane
