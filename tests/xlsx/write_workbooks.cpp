// Writes the workbooks that check_export.py reads back: <folder>/empty holds the export of an empty
// register, <folder>/sample the register sample exported after an export of the same day.
#include "services/excel_export.h"
#include "support/register_sample.h"
#include "support/temp_database.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: rolvane_xlsx_writer FOLDER\n";
        return 2;
    }
    using namespace rolvane;
    const std::filesystem::path folder = argv[1];
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "empty");
    std::filesystem::create_directories(folder / "sample");
    try {
        testing::TempDatabase empty;
        exportExcel(empty.db(), (folder / "empty").string(), testing::kSampleExportDay);

        testing::TempDatabase sample;
        exportExcel(sample.db(), (folder / "sample").string(), testing::kSampleExportDay);
        testing::fillRegisterSample(sample.db());
        exportExcel(sample.db(), (folder / "sample").string(), testing::kSampleExportDay);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
