/*
 * Writes export sheets to an xlsx file through libxlsxwriter. writeXlsx switches the thread to the
 * C numeric locale for its whole run, creates the workbook, and hands each sheet to one
 * SheetWriter. That SheetWriter's four number formats are made once per workbook. Each cell's
 * variant alternative picks its writeCell overload. Failures are gathered in a flag instead of
 * stopping the run, so the workbook is always closed before StateError is thrown.
 */
#include "services/xlsx_writer.h"

#include "domain/errors.h"
#include "services/excel_export.h"

#include <xlsxwriter.h>

#include <clocale>
#include <locale.h>

namespace rolvane {

namespace {

// libxlsxwriter prints numbers with printf, which follows the thread's numeric locale: under a
// comma-decimal locale the file would hold "7,5" where a reader expects "7.5".
class CNumericLocale {
public:
    CNumericLocale() {
        // uselocale(locale_t(0)) only queries the thread's current locale, and duplocale copies it
        // to be the base for the change.
        const locale_t base = duplocale(uselocale(locale_t(0)));
        // Only the numeric category becomes "C"; the other categories keep the thread's current
        // settings.
        m_locale = base == locale_t(0) ? locale_t(0) : newlocale(LC_NUMERIC_MASK, "C", base);
        if (m_locale == locale_t(0)) {
            // A failed newlocale leaves base allocated, so it is freed here. On success newlocale
            // has taken base over, and only m_locale is freed later.
            if (base != locale_t(0)) {
                freelocale(base);
            }
            throw StateError(kExcelNotWrittenMessage);
        }
        // The previous locale is saved to be restored in the destructor, which also runs when
        // writeXlsx throws.
        m_previous = uselocale(m_locale);
    }
    ~CNumericLocale() {
        uselocale(m_previous);
        freelocale(m_locale);
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t m_locale;
    locale_t m_previous;
};

// Takes a built-in number format by its index; the overload below takes a custom pattern instead.
lxw_format* numberFormat(lxw_workbook* workbook, uint8_t builtInIndex) {
    lxw_format* format = workbook_add_format(workbook);
    format_set_num_format_index(format, builtInIndex);
    return format;
}

lxw_format* numberFormat(lxw_workbook* workbook, const char* pattern) {
    lxw_format* format = workbook_add_format(workbook);
    format_set_num_format(format, pattern);
    return format;
}

class SheetWriter {
public:
    // The formats are made once per workbook, and every sheet written by this writer shares them.
    explicit SheetWriter(lxw_workbook* workbook)
        : m_date(numberFormat(workbook, 14)), m_month(numberFormat(workbook, "yyyy\"年\"m\"月\"")),
          m_real(numberFormat(workbook, 2)), m_whole(numberFormat(workbook, 1)) {}

    // Returns false when libxlsxwriter refused a cell (too many rows, too long a text, ...).
    bool write(lxw_worksheet* worksheet, const ExportSheet& sheet) {
        // Uses &= so that a refused cell does not stop the rest; the sheet is written as far as it
        // can go, and the result is false if any cell failed.
        bool written = true;
        for (lxw_col_t column = 0; column < sheet.headers.size(); ++column) {
            written &= worksheet_write_string(worksheet, 0, column, sheet.headers[column].c_str(), nullptr) ==
                       LXW_NO_ERROR;
        }
        // Data rows start at row 1, under the header row 0.
        lxw_row_t row = 1;
        for (const ExportRow& cells : sheet.rows) {
            for (lxw_col_t column = 0; column < cells.size(); ++column) {
                written &=
                    std::visit([&](const auto& value) { return writeCell(worksheet, row, column, value); },
                               cells[column]);
            }
            ++row;
        }
        return written;
    }

private:
    // An empty value writes nothing and leaves the cell blank, which counts as success.
    bool writeCell(lxw_worksheet*, lxw_row_t, lxw_col_t, std::monostate) { return true; }
    bool writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const std::string& text) {
        return worksheet_write_string(sheet, row, column, text.c_str(), nullptr) == LXW_NO_ERROR;
    }
    bool writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, std::int64_t whole) {
        // Whole numbers are written as doubles, because worksheet_write_number takes a double.
        return worksheet_write_number(sheet, row, column, double(whole), m_whole) == LXW_NO_ERROR;
    }
    bool writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, double real) {
        return worksheet_write_number(sheet, row, column, real, m_real) == LXW_NO_ERROR;
    }
    bool writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const Date& date) {
        // A date is written at midnight, with zero hours, minutes and seconds.
        lxw_datetime value{date.year(), date.month(), date.day(), 0, 0, 0.0};
        return worksheet_write_datetime(sheet, row, column, &value, m_date) == LXW_NO_ERROR;
    }
    bool writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const ExportMonth& month) {
        // A month is written as its first day, and the month format shows only the year and month.
        lxw_datetime value{month.month.year(), month.month.month(), 1, 0, 0, 0.0};
        return worksheet_write_datetime(sheet, row, column, &value, m_month) == LXW_NO_ERROR;
    }

    lxw_format* m_date;
    lxw_format* m_month;
    lxw_format* m_real;
    lxw_format* m_whole;
};

} // namespace

void writeXlsx(const std::vector<ExportSheet>& sheets, const std::string& path) {
    // Constructed first, so the C numeric locale is in effect through every cell call and through
    // workbook_close, and it is restored when the function exits or throws.
    const CNumericLocale numbersAsC;
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (workbook == nullptr) {
        throw StateError(kExcelNotWrittenMessage);
    }
    SheetWriter writer(workbook);
    bool written = true;
    for (const ExportSheet& sheet : sheets) {
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
        // A null worksheet, such as a refused sheet name, marks the write as failed and
        // short-circuits its cells; the remaining sheets are still tried.
        written &= worksheet != nullptr && writer.write(worksheet, sheet);
    }
    // Closing also frees the workbook, so it runs even when a cell was refused.
    const bool closed = workbook_close(workbook) == LXW_NO_ERROR;
    if (!written || !closed) {
        throw StateError(kExcelNotWrittenMessage);
    }
}

} // namespace rolvane
