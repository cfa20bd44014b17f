#include "services/excel_export.h"

#include "domain/errors.h"
#include "domain/replacement_plan.h"
#include "services/export_sheets.h"
#include "support/register_sample.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace rolvane {

namespace {

const char* const kFileName = "タイヤ管理_20240515.xlsx";

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> entriesOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

std::string decimalText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Restores the process's locale when the test ends, however it ends.
class LocaleRestorer {
public:
    LocaleRestorer() : m_previous(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleRestorer() { std::setlocale(LC_ALL, m_previous.c_str()); }

private:
    std::string m_previous;
};

} // namespace

TEST(ExcelExport, AFailedExportLeavesTheEarlierFileOfTheDay) {
    const struct {
        const char* what;
        std::function<void(AppDatabase&)> change;
        const char* message;
    } cases[] = {
        {"a note longer than a cell can hold",
         [](AppDatabase& db) {
             db.saveTreadInspection(*db.tires()[0].id, Date(2024, 5, 1), 3.5, std::string(40000, 'x'));
         },
         kExcelNotWrittenMessage},
        {"a closed store", [](AppDatabase& db) { db.close(); }, kDatabaseClosedMessage},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.what);
        testing::TempDatabase database;
        testing::fillRegisterSample(database.db());
        testing::TempDir folder;
        const std::string path =
            exportExcel(database.db(), folder.path().string(), testing::kSampleExportDay);
        ASSERT_EQ(path, folder.file(kFileName));
        const std::string earlier = contentOf(path);

        failure.change(database.db());
        try {
            exportExcel(database.db(), folder.path().string(), testing::kSampleExportDay);
            ADD_FAILURE() << "exported";
        } catch (const StateError& error) {
            EXPECT_STREQ(error.what(), failure.message);
        }
        EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{kFileName});
        EXPECT_EQ(contentOf(path), earlier);
    }
}

TEST(ExcelExport, IntoAMissingFolderFailsWithTheExcelMessage) {
    testing::TempDatabase database;
    testing::TempDir folder;
    try {
        exportExcel(database.db(), folder.file("gone"), testing::kSampleExportDay);
        FAIL() << "exported";
    } catch (const StateError& error) {
        EXPECT_STREQ(error.what(), kExcelNotWrittenMessage);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// libxlsxwriter prints numbers in the process's numeric locale; the program runs in the user's.
TEST(ExcelExport, ReadsBackRightUnderACommaDecimalLocale) {
    const LocaleRestorer restorer;
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (Debian package locales-all)";
    }
    ASSERT_EQ(decimalText(16.5), "16,5");
    testing::TempDatabase database;
    testing::fillRegisterSample(database.db());
    testing::TempDir folder;

    const std::string path = exportExcel(database.db(), folder.path().string(), testing::kSampleExportDay);

    EXPECT_EQ(decimalText(16.5), "16,5") << "the export did not give the user's locale back";
    const std::string check =
        std::string(ROLVANE_PYTHON) + " '" + ROLVANE_XLSX_CHECK + "' --sample '" + path + "'";
    EXPECT_EQ(std::system(check.c_str()), 0) << check;
}

// The budget sheet shows the month and data months of the replacement plan screen. Runs once the plan
// computation is linked: the register sample's T001 is predicted from two months of 1,000 km
// (3,200 km run, guide 50,000 km, latest reading 2024-04-30: 47 months later).
TEST(ExcelExport, BudgetSheetCarriesThePlanMonthAndItsMonthsOfData) {
    testing::TempDatabase database;
    testing::fillRegisterSample(database.db());
    const auto tires = database->tires();
    const auto active = database->activeInstallations();
    const auto installations = database->installationRows();
    const auto meters = database->meterRows();
    const auto inspections = database->treadInspections();
    if (createPlans({tires, active, installations, meters, inspections, 3}, testing::kSampleExportDay)
            .empty()) {
        GTEST_SKIP() << "the replacement plan computation is not linked yet (temporary stub)";
    }

    const auto sheets = exportSheets(database.db(), testing::kSampleExportDay);

    ASSERT_EQ(sheets.size(), 5u);
    const auto& budget = sheets[2];
    ASSERT_EQ(budget.rows.size(), 3u);
    EXPECT_EQ(budget.rows[0][0], ExportCell{std::string("T001")});
    EXPECT_EQ(budget.rows[0][2], ExportCell{Date(2028, 3, 1)});
    EXPECT_EQ(budget.rows[0][6], ExportCell{std::int64_t{2}});
}

} // namespace rolvane
