#pragma once

// What liborcus hands over while it reads a workbook, kept as the import's sheets of cells within
// the import's bounds: no sheet of more than kMaxSheetRows rows (refused before its rows are held),
// and no column past the last filled cell of a sheet's header row.

#include "domain/spreadsheet.h"
#include "domain/work_progress.h"
#include "services/ignored_styles.h"

#include <orcus/spreadsheet/import_interface.hpp>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

inline const char* const kTooManyRowsMessage = "1,000,000行を超えるシートは取り込めません。";

// The cells of one sheet. The first kHeaderRowChoices rows are kept whole; once they are in, the
// header row is found among them and the sheet is cut after its last filled cell.
class SheetCells {
public:
    SheetCells(SpreadsheetSheet& sheet, const std::vector<std::string>& headerNames,
               const WorkProgress* progress);

    // Throws FormatError(kTooManyRowsMessage) for a row past the limit.
    void put(long row, long column, SpreadsheetCell cell);
    const SpreadsheetCell* at(long row, long column) const;
    // Cuts the sheet after its header's last filled cell, if that was not done yet.
    void finish();

private:
    void cutToHeader();

    SpreadsheetSheet& m_sheet;
    const std::vector<std::string>& m_headerNames;
    const WorkProgress* m_progress;
    std::optional<std::size_t> m_width;
    std::size_t m_cellsPut = 0;
};

// The workbook liborcus fills: its shared strings, its sheets, and the styles it is given to drop.
class WorkbookReader : public orcus::spreadsheet::iface::import_factory {
public:
    WorkbookReader(std::vector<std::string> headerNames, const WorkProgress* progress);
    ~WorkbookReader() override;

    orcus::spreadsheet::iface::import_shared_strings* get_shared_strings() override;
    orcus::spreadsheet::iface::import_styles* get_styles() override;
    orcus::spreadsheet::iface::import_reference_resolver*
        get_reference_resolver(orcus::spreadsheet::formula_ref_context_t) override;
    orcus::spreadsheet::iface::import_sheet* append_sheet(orcus::spreadsheet::sheet_t,
                                                          std::string_view name) override;
    orcus::spreadsheet::iface::import_sheet* get_sheet(std::string_view name) override;
    orcus::spreadsheet::iface::import_sheet* get_sheet(orcus::spreadsheet::sheet_t index) override;
    void finalize() override {}

    // A cell liborcus leaves out, put in its place afterwards (see formula_results.h).
    void put(std::size_t sheet, long row, long column, SpreadsheetCell cell);
    // The sheets read, each cut to its header.
    Spreadsheet take();

private:
    class SharedStrings;
    class SheetReader;

    std::vector<std::string> m_headerNames;
    const WorkProgress* m_progress;
    std::unique_ptr<SharedStrings> m_strings;
    IgnoredStyles m_styles;
    std::unique_ptr<orcus::spreadsheet::iface::import_reference_resolver> m_resolver;
    // Stable addresses: the readers hold on to their sheets.
    std::deque<SpreadsheetSheet> m_sheets;
    std::vector<std::unique_ptr<SheetReader>> m_readers;
};

} // namespace rolvane
