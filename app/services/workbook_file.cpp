#include "services/workbook_file.h"

#include "data/durable_files.h"
#include "services/xlsx_writer.h"

namespace rolvane {

void writeWorkbookFile(const std::vector<ExportSheet>& sheets, const std::filesystem::path& path) {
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
}

} // namespace rolvane
