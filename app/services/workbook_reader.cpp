/*
 * Receives a workbook from liborcus through its import interfaces and keeps it as sheets of cells.
 * WorkbookReader is the factory liborcus asks for shared strings, styles, a reference resolver and
 * one SheetReader per sheet. Each SheetReader turns text, shared-string, number, boolean, date and
 * formula-result cells into SheetCells::put calls. SheetCells keeps the first kHeaderRowChoices
 * rows whole, then fixes the sheet's width from its header row and drops later cells to the right
 * of it. take must come last: it applies the width to sheets that never reached that many rows and
 * moves the sheets out.
 */
#include "services/workbook_reader.h"

#include "data/fault_injection.h"
#include "domain/errors.h"

#include <orcus/exception.hpp>

#include <algorithm>
#include <utility>

namespace rolvane {

namespace {

namespace iface = orcus::spreadsheet::iface;
using orcus::spreadsheet::col_t;
using orcus::spreadsheet::row_t;

// How many cells are put between two looks at whether the reading was cancelled.
constexpr std::size_t kCellsBetweenChecks = 4096;

// Cell addresses in the A1 form the xlsx sheets use ("B12", "$B$12", ranges "A1:C3").
class A1Resolver : public iface::import_reference_resolver {
public:
    // Only uppercase letters are accepted. For "$B$12", the column letters give 2 and the digits
    // give 12, so the result is column 1, row 11. For "AA1", the letters give 1*26+1 = 27, so the
    // result is column 26.
    orcus::spreadsheet::src_address_t resolve_address(std::string_view address) override {
        orcus::spreadsheet::src_address_t result{0, 0, 0};
        std::size_t i = 0;
        const auto skipDollar = [&] {
            if (i < address.size() && address[i] == '$') {
                ++i;
            }
        };
        skipDollar();
        int column = 0;
        const std::size_t letters = i;
        // The bound ends the loop once the value passes 16384, so it cannot overflow int. Any
        // letters left over leave i short of the end, and the address is then refused.
        for (; i < address.size() && address[i] >= 'A' && address[i] <= 'Z' && column <= 16384; ++i) {
            column = column * 26 + (address[i] - 'A' + 1);
        }
        skipDollar();
        int row = 0;
        const std::size_t digits = i;
        for (; i < address.size() && address[i] >= '0' && address[i] <= '9' && row <= 1048576; ++i) {
            row = row * 10 + (address[i] - '0');
        }
        // The checks refuse an address with no letters, no digits, trailing characters, or a zero
        // column or row, such as "B", "12", "B1x" or "A0".
        if (i == letters || i == digits || i != address.size() || column == 0 || row == 0) {
            throw orcus::invalid_arg_error("not an A1 address");
        }
        result.column = column - 1;
        result.row = row - 1;
        return result;
    }
    orcus::spreadsheet::src_range_t resolve_range(std::string_view range) override {
        // Without a colon, substr(0, npos) is the whole text, and the range is that single cell.
        const auto colon = range.find(':');
        const auto first = resolve_address(range.substr(0, colon));
        return {first, colon == std::string_view::npos ? first : resolve_address(range.substr(colon + 1))};
    }
};

// A formula cell: only its cached result is kept.
class FormulaResult : public iface::import_formula {
public:
    explicit FormulaResult(SheetCells& cells) : m_cells(cells) {}

    // Clears the previous formula's result, so a formula given no cached result commits an empty
    // cell.
    void set_position(row_t row, col_t col) override {
        m_row = row;
        m_col = col;
        m_result = {};
    }
    // The formula text is dropped; only the result set below reaches the sheet.
    void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(std::size_t) override {}
    void set_result_string(std::string_view value) override { m_result = std::string(value); }
    void set_result_value(double value) override { m_result = value; }
    void set_result_bool(bool value) override { m_result = value; }
    void set_result_empty() override { m_result = {}; }
    // An empty result only clears a cell already held; put does not grow the sheet for it.
    void commit() override { m_cells.put(m_row, m_col, std::move(m_result)); }

private:
    SheetCells& m_cells;
    row_t m_row = -1;
    col_t m_col = -1;
    SpreadsheetCell m_result;
};

} // namespace

SheetCells::SheetCells(SpreadsheetSheet& sheet, const std::vector<std::string>& headerNames,
                       const WorkProgress* progress)
    : m_sheet(sheet), m_headerNames(headerNames), m_progress(progress) {}

// Negative positions are ignored. The row limit is checked before anything is stored, so an
// oversized sheet is refused without its rows being held.
void SheetCells::put(long row, long column, SpreadsheetCell cell) {
    if (row < 0 || column < 0) {
        return;
    }
    if (std::size_t(row) >= kMaxSheetRows) {
        throw FormatError(kTooManyRowsMessage);
    }
    // The first cell at row kHeaderRowChoices or beyond fixes the width from the rows held at that
    // moment. Later cells at or past that width are dropped, including every cell when the width
    // is 0.
    if (!m_width && std::size_t(row) >= kHeaderRowChoices) {
        cutToHeader();
    }
    if (m_width && std::size_t(column) >= *m_width) {
        return;
    }
    // The count covers only cells past the width filter, and cancellation is checked once every
    // 4096 of them.
    if (++m_cellsPut % kCellsBetweenChecks == 0) {
        stopIfCancelled(m_progress);
    }
    auto& rows = m_sheet.rows;
    // An empty cell outside the held extent is skipped, so blanks never grow rows; inside the
    // extent it overwrites what is there.
    if (cell.isEmpty() && (std::size_t(row) >= rows.size() || std::size_t(column) >= rows[row].size())) {
        return;
    }
    if (std::size_t(row) >= rows.size()) {
        rows.resize(std::size_t(row) + 1);
    }
    SpreadsheetRow& cells = rows[std::size_t(row)];
    if (std::size_t(column) >= cells.size()) {
        cells.resize(std::size_t(column) + 1);
    }
    cells[std::size_t(column)] = std::move(cell);
}

// Returns nullptr for any position outside the rows and cells held so far, whether it was never
// filled or was cut away.
const SpreadsheetCell* SheetCells::at(long row, long column) const {
    if (row < 0 || column < 0 || std::size_t(row) >= m_sheet.rows.size() ||
        std::size_t(column) >= m_sheet.rows[std::size_t(row)].size()) {
        return nullptr;
    }
    return &m_sheet.rows[std::size_t(row)][std::size_t(column)];
}

// Covers sheets that never reached row kHeaderRowChoices, whose width was therefore never fixed in
// put.
void SheetCells::finish() {
    if (!m_width) {
        cutToHeader();
    }
}

void SheetCells::cutToHeader() {
    std::size_t width = 0;
    // With a header row, its filled width is used. For example, a header filled to 5 cells cuts a
    // row of 8 cells to 5. Without a header row, the widest filled row held sets the width.
    if (const auto header = findHeaderRow(m_sheet, m_headerNames)) {
        width = filledWidth(m_sheet.rows[*header]);
    } else {
        for (const SpreadsheetRow& row : m_sheet.rows) {
            width = std::max(width, filledWidth(row));
        }
    }
    for (SpreadsheetRow& row : m_sheet.rows) {
        if (row.size() > width) {
            row.resize(width);
            // Releases the capacity of the cut cells, not just their values.
            row.shrink_to_fit();
        }
    }
    m_width = width;
}

// Every string of the workbook, by the index the sheets refer to.
class WorkbookReader::SharedStrings : public iface::import_shared_strings {
public:
    // An index past the list gives the empty string instead of throwing.
    const std::string& at(std::size_t index) const {
        static const std::string kNone;
        return index < m_strings.size() ? m_strings[index] : kNone;
    }

    // append always adds a new entry, even for a repeated text, and does not record it for add. A
    // later add of the same text therefore gets another index.
    std::size_t append(std::string_view s) override {
        m_strings.emplace_back(s);
        return m_strings.size() - 1;
    }
    std::size_t add(std::string_view s) override {
        // On the first sight of a text, its index is the position it is about to take in
        // m_strings.
        const auto [it, added] = m_indexes.try_emplace(std::string(s), m_strings.size());
        if (added) {
            m_strings.emplace_back(s);
        }
        return it->second;
    }
    // Rich text arrives in segments; only the characters matter here.
    void append_segment(std::string_view s) override { m_segments += s; }
    // The exchange also clears the buffer for the next rich string.
    std::size_t commit_segments() override { return append(std::exchange(m_segments, {})); }
    void set_segment_font(std::size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                                orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t) override {
    }

private:
    // A deque keeps the references returned by at valid as strings are appended.
    std::deque<std::string> m_strings;
    std::map<std::string, std::size_t, std::less<>> m_indexes;
    std::string m_segments;
};

class WorkbookReader::SheetReader : public iface::import_sheet {
public:
    SheetReader(SpreadsheetSheet& sheet, const SharedStrings& strings,
                const std::vector<std::string>& headerNames, const WorkProgress* progress)
        : m_cells(sheet, headerNames, progress), m_strings(strings), m_formula(m_cells) {}

    SheetCells& cells() { return m_cells; }

    iface::import_formula* get_formula() override { return &m_formula; }

    void set_auto(row_t row, col_t col, std::string_view s) override {
        // The raw text is stored as text; it is not parsed as a number or date.
        m_cells.put(row, col, std::string(s));
    }
    void set_string(row_t row, col_t col, orcus::spreadsheet::string_id_t index) override {
        m_cells.put(row, col, m_strings.at(index));
    }
    void set_value(row_t row, col_t col, double value) override { m_cells.put(row, col, value); }
    void set_bool(row_t row, col_t col, bool value) override { m_cells.put(row, col, value); }
    void set_date_time(row_t row, col_t col, int year, int month, int day, int, int, double) override {
        // Only the date is kept; the hour, minute and second are dropped.
        m_cells.put(row, col, Date(year, month, day));
    }
    void set_format(row_t, col_t, std::size_t) override {}
    void set_format(row_t, col_t, row_t, col_t, std::size_t) override {}
    void fill_down_cells(row_t row, col_t col, row_t count) override {
        const SpreadsheetCell* source = m_cells.at(row, col);
        if (!source) {
            return;
        }
        // The cell is copied before the loop because put may resize the rows and leave source
        // dangling. A source that is not held fills nothing.
        const SpreadsheetCell copy = *source;
        for (row_t next = row + 1; next <= row + count; ++next) {
            m_cells.put(next, col, copy);
        }
    }
    // A fixed size is reported whatever the sheet holds.
    orcus::spreadsheet::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

private:
    SheetCells m_cells;
    const SharedStrings& m_strings;
    FormulaResult m_formula;
};

WorkbookReader::WorkbookReader(std::vector<std::string> headerNames, const WorkProgress* progress)
    : m_headerNames(std::move(headerNames)), m_progress(progress),
      m_strings(std::make_unique<SharedStrings>()), m_resolver(std::make_unique<A1Resolver>()) {}

WorkbookReader::~WorkbookReader() = default;

iface::import_shared_strings* WorkbookReader::get_shared_strings() {
    return m_strings.get();
}

iface::import_styles* WorkbookReader::get_styles() {
    return &m_styles;
}

iface::import_reference_resolver*
WorkbookReader::get_reference_resolver(orcus::spreadsheet::formula_ref_context_t) {
    return m_resolver.get();
}

iface::import_sheet* WorkbookReader::append_sheet(orcus::spreadsheet::sheet_t, std::string_view name) {
    // Cancellation is also checked once per sheet, before a sheet is added.
    stopIfCancelled(m_progress);
    fault_injection::reach("read-sheet");
    // The sheet and its reader are appended together, so an index in m_sheets names the same sheet
    // in m_readers.
    m_sheets.push_back({std::string(name), {}});
    m_readers.push_back(
        std::make_unique<SheetReader>(m_sheets.back(), *m_strings, m_headerNames, m_progress));
    return m_readers.back().get();
}

iface::import_sheet* WorkbookReader::get_sheet(std::string_view name) {
    for (std::size_t i = 0; i < m_sheets.size(); ++i) {
        // Takes the first sheet with that name; an unknown name gives nullptr.
        if (m_sheets[i].name == name) {
            return m_readers[i].get();
        }
    }
    return nullptr;
}

iface::import_sheet* WorkbookReader::get_sheet(orcus::spreadsheet::sheet_t index) {
    return index >= 0 && std::size_t(index) < m_readers.size() ? m_readers[std::size_t(index)].get()
                                                               : nullptr;
}

void WorkbookReader::put(std::size_t sheet, long row, long column, SpreadsheetCell cell) {
    // A sheet index that was never appended is ignored.
    if (sheet < m_readers.size()) {
        m_readers[sheet]->cells().put(row, column, std::move(cell));
    }
}

Spreadsheet WorkbookReader::take() {
    Spreadsheet spreadsheet;
    for (std::size_t i = 0; i < m_sheets.size(); ++i) {
        // Applies the header cut before each sheet is moved, because the SheetCells still refer to
        // it.
        m_readers[i]->cells().finish();
        spreadsheet.sheets.push_back(std::move(m_sheets[i]));
    }
    // The readers are cleared along with the moved-from sheets they point to; after take, both
    // lookups return nullptr.
    m_readers.clear();
    m_sheets.clear();
    return spreadsheet;
}

} // namespace rolvane
