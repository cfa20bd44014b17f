#pragma once

#include "services/export_sheets.h"

#include <filesystem>
#include <vector>

namespace rolvane {

// Writes the sheets beside `path` first and renames the finished workbook over it, so that a failed
// write leaves an earlier file of that name whole.
void writeWorkbookFile(const std::vector<ExportSheet>& sheets, const std::filesystem::path& path);

} // namespace rolvane
