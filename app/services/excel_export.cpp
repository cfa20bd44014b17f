#include "services/excel_export.h"

#include "services/export_sheets.h"
#include "services/workbook_file.h"

#include <cstdio>
#include <filesystem>

namespace rolvane {

namespace {

std::string exportFileName(const Date& today) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d%02d%02d", today.year(), today.month(), today.day());
    return std::string("タイヤ管理_") + date + ".xlsx";
}

} // namespace

std::string exportExcel(AppDatabase& database, const std::string& folder, const Date& today) {
    const auto sheets = exportSheets(database, today);
    const std::filesystem::path path = std::filesystem::path(folder) / exportFileName(today);
    writeWorkbookFile(sheets, path);
    return path.string();
}

} // namespace rolvane
