/*
 * Writes the register workbook into a folder under a per-day name. Both exportExcel overloads
 * build the sheets and pass them to writeRegister, which names the file and hands it to
 * writeWorkbookFile. A second export on the same day therefore replaces the first.
 */
#include "services/excel_export.h"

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

// Written to a temporary file first, which replaces the day's export only once it is complete.
std::string writeRegister(const std::vector<ExportSheet>& sheets, const std::string& folder,
                          const Date& today) {
    const std::filesystem::path path = std::filesystem::path(folder) / exportFileName(today);
    writeWorkbookFile(sheets, path);
    return path.string();
}

} // namespace

// Loads every list from the store for this export.
std::string exportExcel(Store& store, const std::string& folder, const Date& today) {
    return writeRegister(exportSheets(store, today), folder, today);
}

std::string exportExcel(Store& store, const RegisterLists& lists, const std::string& folder,
                        const Date& today) {
    return writeRegister(exportSheets(store, lists, today), folder, today);
}

} // namespace rolvane
