#include "services/excel_export.h"

#include "services/durable_files.h"
#include "services/export_sheets.h"
#include "services/xlsx_writer.h"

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
    // Written beside the target first, so that a failed export leaves an earlier file of the day whole.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    try {
        // The writer says only that it failed; a folder that is missing or cannot be written must
        // reach the user as the file system's own failure.
        durable::createEmpty(temporary);
        writeXlsx(sheets, temporary.string());
        durable::replaceWith(temporary, path);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    return path.string();
}

} // namespace rolvane
