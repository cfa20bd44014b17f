/*
 * Checks that readSpreadsheet turns xlsx, ods and csv files into named sheets of rows of typed
 * cells, and that the files it cannot take end in a FormatError with a fixed message, or in
 * WorkCancelled when the work is cancelled. The suite builds its fixtures once into one temporary
 * folder: a Python script writes most of them and libxlsxwriter writes office.xlsx. Each test then
 * reads the fixtures by name through file(). The options passed as a second argument set the
 * header names, the progress to watch or the text encoding. The global fault-injection hook is set
 * and cleared within a single test.
 */
#include "services/spreadsheet_reader.h"

#include "data/fault_injection.h"
#include "domain/errors.h"
#include "support/printers.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cstdlib>
#include <fstream>

namespace rolvane {
namespace {

// Wraps a text value as a cell, so expected rows read like the sheet itself.
SpreadsheetCell text(const char* value) {
    return {std::string(value)};
}
// Wraps a double as a numeric cell; whole amounts such as 32000 go through here too.
SpreadsheetCell number(double value) {
    return {value};
}

// The xlsx files an office program writes (shared strings, a date cell, a formula with its cached
// result), made with the writer the export uses; the other kinds come from write_fixtures.py.
class SpreadsheetReaderTest : public ::testing::Test {
protected:
    // Runs once before any test of the suite, so the folder exists before file() is called; a
    // failed assertion returns from setup at that point.
    static void SetUpTestSuite() {
        folder = new testing::TempDir;
        const std::string command =
            std::string(ROLVANE_PYTHON) + " " + ROLVANE_IMPORT_FIXTURES + " " + folder->path().string();
        // The script gets the folder as its only argument and must exit with status 0.
        ASSERT_EQ(std::system(command.c_str()), 0);

        lxw_workbook* book = workbook_new(folder->file("office.xlsx").c_str());
        lxw_format* date = workbook_add_format(book);
        // Built-in number format 14 is a date format, so the date cell below is stored as a serial
        // number and read back as one.
        format_set_num_format_index(date, 14);
        // An empty first sheet, so the test can check that empty sheets are kept and that sheet
        // order is preserved.
        workbook_add_worksheet(book, "説明");
        lxw_worksheet* sheet = workbook_add_worksheet(book, "台帳");
        worksheet_write_string(sheet, 0, 0, "タイヤNo", nullptr);
        worksheet_write_string(sheet, 0, 1, "購入日", nullptr);
        worksheet_write_string(sheet, 0, 2, "金額", nullptr);
        // Row index 1 is never written, which leaves a blank row between the header and the data.
        worksheet_write_string(sheet, 2, 0, "T001", nullptr);
        lxw_datetime purchased{2024, 3, 5, 0, 0, 0.0};
        worksheet_write_datetime(sheet, 2, 1, &purchased, date);
        worksheet_write_number(sheet, 2, 2, 32000, nullptr);
        worksheet_write_string(sheet, 3, 0, "T002", nullptr);
        // The same kind of date kept as plain text, which must come back as text and not as a
        // date.
        worksheet_write_string(sheet, 3, 1, "2024年3月6日", nullptr);
        // The formula is stored with its cached result 64000; the reader must return that cached
        // value instead of evaluating C3*2.
        worksheet_write_formula_num(sheet, 3, 2, "=C3*2", nullptr, 64000);
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    }
    // Frees the folder after the last test and clears the pointer so it cannot be reused.
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    static std::string file(const char* name) { return folder->file(name); }

    // Owned by the suite and valid only between SetUpTestSuite and TearDownTestSuite.
    static testing::TempDir* folder;
};

testing::TempDir* SpreadsheetReaderTest::folder = nullptr;

TEST_F(SpreadsheetReaderTest, XlsxKeepsSheetsCellKindsAndCachedFormulaResults) {
    const Spreadsheet book = readSpreadsheet(file("office.xlsx"));
    ASSERT_EQ(book.sheets.size(), 2u);
    EXPECT_EQ(book.sheets[0].name, "説明");
    const SpreadsheetSheet& sheet = book.sheets[1];
    EXPECT_EQ(sheet.name, "台帳");
    // Four rows: the header, the blank row and two data rows. The serial 45356 for 5 March 2024 is
    // 45292 for 1 January 2024, plus 31 days of January, 29 of February and 4 more.
    ASSERT_EQ(sheet.rows.size(), 4u);
    EXPECT_EQ(sheet.rows[0], (SpreadsheetRow{text("タイヤNo"), text("購入日"), text("金額")}));
    // The unwritten row still counts as an empty row, so the later rows keep their indexes.
    EXPECT_TRUE(sheet.rows[1].empty());
    // A date in xlsx is a serial number with a date format.
    EXPECT_EQ(sheet.rows[2], (SpreadsheetRow{text("T001"), number(45356), number(32000)}));
    EXPECT_EQ(sheet.rows[3], (SpreadsheetRow{text("T002"), text("2024年3月6日"), number(64000)}));
}

TEST_F(SpreadsheetReaderTest, OdsGivesDatesAsDates) {
    const Spreadsheet book = readSpreadsheet(file("readings.ods"));
    ASSERT_EQ(book.sheets.size(), 1u);
    EXPECT_EQ(book.sheets[0].name, "メーター");
    ASSERT_EQ(book.sheets[0].rows.size(), 2u);
    // In ods the date cell comes back as a Date value, unlike the serial number in xlsx; 29
    // February checks that a leap day survives.
    EXPECT_EQ(book.sheets[0].rows[1], (SpreadsheetRow{text("2号車"), {Date(2024, 2, 29)}, number(123456)}));
}

// An office program's ods has number and date styles (reading one once crashed the program) and
// formulas whose results are texts or errors.
TEST_F(SpreadsheetReaderTest, OdsAsAnOfficeProgramSavesIt) {
    const Spreadsheet book = readSpreadsheet(file("office.ods"));
    ASSERT_EQ(book.sheets.size(), 1u);
    const SpreadsheetSheet& sheet = book.sheets[0];
    EXPECT_EQ(sheet.name, "台帳");
    ASSERT_EQ(sheet.rows.size(), 3u);
    // The date cell holds a Date, the amount holds a number and the formula's text result is a
    // text cell.
    EXPECT_EQ(sheet.rows[1],
              (SpreadsheetRow{text("T001"), {Date(2024, 3, 5)}, number(32000), text("保管中")}));
    // An empty initializer is the default, empty cell; a formula that failed keeps its error text.
    EXPECT_EQ(sheet.rows[2],
              (SpreadsheetRow{text("F002"), {}, SpreadsheetCell::error("#DIV/0!"), text("DISPOSED")}));
}

TEST_F(SpreadsheetReaderTest, XlsxFormulaErrorsAreKept) {
    const SpreadsheetSheet sheet = readSpreadsheet(file("errors.xlsx")).sheets.at(0);
    ASSERT_EQ(sheet.rows.size(), 3u);
    // Formula errors in xlsx come back as error cells with the error's text, next to ordinary text
    // and numbers.
    EXPECT_EQ(sheet.rows[1], (SpreadsheetRow{text("T001"), SpreadsheetCell::error("#DIV/0!"), text("F002")}));
    EXPECT_EQ(sheet.rows[2], (SpreadsheetRow{text("T002"), SpreadsheetCell::error("#N/A"), number(12000)}));
}

// What is held stays bounded: columns past the header are left out, and a sheet longer than a
// million rows is refused at its first row past the limit.
TEST_F(SpreadsheetReaderTest, KeepsNoColumnPastTheHeaderAndNoSheetPastAMillionRows) {
    // Only one header name is given, so everything wider than the header row is dropped.
    const SpreadsheetSheet sheet =
        readSpreadsheet(file("wide.xlsx"), {.headerNames = {"タイヤ番号"}}).sheets.at(0);
    ASSERT_EQ(sheet.rows.size(), 40u);
    for (const SpreadsheetRow& row : sheet.rows) {
        EXPECT_LE(row.size(), 2u);
    }
    // The last of the 40 rows holds a single numeric cell.
    EXPECT_EQ(sheet.rows[39], (SpreadsheetRow{number(40)}));

    // The read must throw; reaching ADD_FAILURE means the row limit was not enforced.
    try {
        readSpreadsheet(file("too_many_rows.xlsx"));
        ADD_FAILURE() << "a sheet of more than a million rows was read";
    } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), "1,000,000行を超えるシートは取り込めません。");
    }
}

TEST_F(SpreadsheetReaderTest, RunningOutOfMemoryAndCancellingAreToldApart) {
    // The hook runs at each named step of the read; throwing bad_alloc at "read-sheet" imitates an
    // allocation failure partway through.
    fault_injection::hook() = [](std::string_view step) {
        if (step == "read-sheet") {
            throw std::bad_alloc();
        }
    };
    try {
        readSpreadsheet(file("office.ods"));
        ADD_FAILURE() << "read without memory";
    } catch (const FormatError& error) {
        // The bad_alloc does not escape the reader; it becomes a FormatError carrying the
        // out-of-memory message.
        EXPECT_STREQ(error.what(), kOutOfMemoryMessage);
    }
    // Cleared before the next read so that it cannot mask the cancellation check or affect later
    // tests.
    fault_injection::hook() = nullptr;

    WorkProgress progress;
    // Cancelled before the read starts, so the read must stop with WorkCancelled rather than a
    // FormatError.
    progress.cancel();
    EXPECT_THROW(readSpreadsheet(file("office.ods"), {.progress = &progress}), WorkCancelled);
}

TEST_F(SpreadsheetReaderTest, CsvInEitherEncodingReadsTheSame) {
    for (const char* name : {"utf8.csv", "sjis.csv"}) {
        const Spreadsheet book = readSpreadsheet(file(name));
        ASSERT_EQ(book.sheets.size(), 1u) << name;
        // Both files give the same rows, and the quoted comma in the last brand stays inside one
        // cell.
        EXPECT_EQ(book.sheets[0].rows,
                  (std::vector<SpreadsheetRow>{{text("タイヤ番号"), text("メーカー・銘柄")},
                                               {text("T101"), text("横浜ゴム")},
                                               {text("T102"), text("東洋,タイヤ")}}))
            << name;
    }
    // The choice the wizard offers overrides the guess.
    std::ifstream sjis(file("sjis.csv"), std::ios::binary);
    // The whole file is read as raw bytes for the encoding guess.
    const std::string bytes{std::istreambuf_iterator<char>(sjis), std::istreambuf_iterator<char>()};
    EXPECT_EQ(detectTextEncoding(bytes), TextEncoding::shiftJis);
    // Forcing UTF-8 on Shift_JIS bytes makes the read fail instead of falling back to the guess.
    EXPECT_THROW(readSpreadsheet(file("sjis.csv"), {TextEncoding::utf8}), FormatError);
}

TEST_F(SpreadsheetReaderTest, FilesItCannotReadAreRefusedWithTheirReason) {
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"picture.png", kNotASpreadsheetMessage},        {"protected.xlsx", kProtectedSpreadsheetMessage},
        {"protected.ods", kProtectedSpreadsheetMessage}, {"old.xls", kOldExcelMessage},
        {"empty.csv", kEmptySpreadsheetMessage},         {"script.xlsx", kResaveSpreadsheetMessage},
        {"missing.xlsx", kUnreadableFileMessage},
    };
    // Each file must throw a FormatError whose text equals the expected message; a read that
    // succeeds is reported with the file's name.
    for (const auto& c : cases) {
        try {
            readSpreadsheet(file(c.file));
            ADD_FAILURE() << c.file << " was read";
        } catch (const FormatError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.file;
        }
    }
    // A folder is no file, whatever its name.
    EXPECT_THROW(readSpreadsheet(folder->path().string()), FormatError);
}

} // namespace
} // namespace rolvane
