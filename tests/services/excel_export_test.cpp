/*
 * Tests the register Excel export on the register sample. When the export fails, the file already
 * written that day must stay untouched. When the folder is unusable, the error must surface as
 * std::system_error carrying the errno value. The file must also read back correctly under a
 * locale that uses a comma as the decimal mark, with that locale left in place afterwards.
 * Finally, the budget sheet from exportSheets must carry the plan month and its months of data.
 * The helpers read a file's bytes, list a folder and format a number in the current locale, and
 * LocaleRestorer puts the global locale back after the locale test.
 */
#include "services/excel_export.h"

#include "domain/errors.h"
#include "services/export_sheets.h"
#include "support/register_sample.h"
#include "support/store_builders.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>

namespace rolvane {

namespace {

// The name exportExcel is expected to return for testing::kSampleExportDay, in the folder it is
// given.
const char* const kFileName = "タイヤ管理_20240515.xlsx";

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The whole file is read in binary mode, so two exports can be compared byte for byte.
    return {std::istreambuf_iterator<char>(in), {}};
}

// The names are not sorted, which is enough because each comparison below expects at most one
// entry.
std::vector<std::string> entriesOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

std::string decimalText(double value) {
    char text[32];
    // "%.1f" follows the LC_NUMERIC decimal mark: 16.5 prints as "16.5" in the C locale and as
    // "16,5" under de_DE.UTF-8.
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Restores the process's locale when the test ends, however it ends.
class LocaleRestorer {
public:
    // A null argument only queries the locale. The result is copied into a string because a later
    // setlocale call may overwrite the returned text.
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
        // Written past the store, which refuses such a text.
        {"a note longer than a cell can hold",
         [](AppDatabase& db) {
             // This goes straight through SQL, past the store's own checks. hex(zeroblob(20000))
             // is 40,000 characters, which is more than Excel's 32,767-character cell limit.
             testing::execSql(db,
                              "INSERT INTO tread_inspections(tire_id, inspection_date, tread_depth, notes) "
                              "VALUES(1, '2024-05-01', 3.5, hex(zeroblob(20000)))");
         },
         kExcelNotWrittenMessage},
        {"a closed store", [](AppDatabase& db) { db.close(); }, kDatabaseClosedMessage},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.what);
        // Every case gets a fresh database and folder, so a closed store or an inserted row never
        // carries into the next case.
        testing::TempDatabase database;
        testing::fillRegisterSample(database.db());
        testing::TempDir folder;
        const std::string path =
            exportExcel(database.db(), folder.path().string(), testing::kSampleExportDay);
        ASSERT_EQ(path, folder.file(kFileName));
        const std::string earlier = contentOf(path);

        // The second export, on the same day, must throw the case's StateError message. The folder
        // must still hold only the earlier file, byte for byte.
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

// The writer producing nothing is the Excel message; a folder that cannot take the file is not.
TEST(ExcelExport, AFolderThatCannotTakeTheFileFailsWithTheFileSystemError) {
    const struct {
        const char* what;
        std::function<std::string(const testing::TempDir&)> folder;
        int error;
    } cases[] = {
        {"a missing folder", [](const testing::TempDir& dir) { return dir.file("gone"); }, ENOENT},
        {"a file instead of a folder",
         [](const testing::TempDir& dir) {
             // A regular file stands where the folder should be, so ENOTDIR is expected.
             std::ofstream(dir.file("plain")) << "x";
             return dir.file("plain");
         },
         ENOTDIR},
        {"the day's name taken by a folder",
         [](const testing::TempDir& dir) {
             // A folder, not empty, occupies the day's file name inside "out", so EISDIR is
             // expected.
             std::filesystem::create_directories(dir.path() / "out" / kFileName / "inside");
             return dir.file("out");
         },
         EISDIR},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.what);
        // The database is left empty, so any error can only come from the folder.
        testing::TempDatabase database;
        testing::TempDir dir;
        const std::string folder = failure.folder(dir);
        try {
            exportExcel(database.db(), folder, testing::kSampleExportDay);
            ADD_FAILURE() << "exported";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code().value(), failure.error) << error.what();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // Where the folder exists, it must hold only the blocking entry and no temporary file.
        if (std::filesystem::is_directory(folder)) {
            EXPECT_EQ(entriesOf(folder), std::vector<std::string>{kFileName});
        }
    }
}

// libxlsxwriter prints numbers in the process's numeric locale; the program runs in the user's.
TEST(ExcelExport, ReadsBackRightUnderACommaDecimalLocale) {
    // The restorer is built before the locale changes, so the skip path and every failed assertion
    // also restore the locale.
    const LocaleRestorer restorer;
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (Debian package locales-all)";
    }
    // Confirms that the locale really switched printf to a decimal comma before the export is
    // tested.
    ASSERT_EQ(decimalText(16.5), "16,5");
    testing::TempDatabase database;
    testing::fillRegisterSample(database.db());
    testing::TempDir folder;

    const std::string path = exportExcel(database.db(), folder.path().string(), testing::kSampleExportDay);

    EXPECT_EQ(decimalText(16.5), "16,5") << "the export did not give the user's locale back";
    // An external Python checker reads the workbook back. Its interpreter and script paths come
    // from build macros, and each one is quoted with single quotes.
    const std::string check =
        std::string(ROLVANE_PYTHON) + " '" + ROLVANE_XLSX_CHECK + "' --sample '" + path + "'";
    EXPECT_EQ(std::system(check.c_str()), 0) << check;
}

// The budget sheet shows the month and data months of the replacement plan screen: the register
// sample's T001 is predicted from two months of 1,000 km (3,200 km run, guide 50,000 km, latest
// reading 2024-04-30: 47 months later).
TEST(ExcelExport, BudgetSheetCarriesThePlanMonthAndItsMonthsOfData) {
    testing::TempDatabase database;
    testing::fillRegisterSample(database.db());

    // Five sheets are expected, with the budget sheet at index 2. Its first row holds T001, the
    // plan month in column 2 and the months of data in column 6.
    const auto sheets = exportSheets(database.db(), testing::kSampleExportDay);

    ASSERT_EQ(sheets.size(), 5u);
    const auto& budget = sheets[2];
    ASSERT_EQ(budget.rows.size(), 3u);
    EXPECT_EQ(budget.rows[0][0], ExportCell{std::string("T001")});
    // 50,000 − 3,200 leaves 46,800 km. At 1,000 km a month that is 46.8, which gives 47 months. 47
    // months after April 2024 is March 2028.
    EXPECT_EQ(budget.rows[0][2], ExportCell{Date(2028, 3, 1)});
    EXPECT_EQ(budget.rows[0][6], ExportCell{std::int64_t{2}});
}

} // namespace rolvane
