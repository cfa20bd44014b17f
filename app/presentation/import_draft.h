#pragma once

// The choices an import's pages make, and whether each page is complete: the spreadsheet read, its
// sheet and header row, and the column of each field. The rows the choices give are checked by
// previewImport (import_preview.h) on the source() made here.

#include "domain/spreadsheet.h"
#include "presentation/import_mapping.h"
#include "presentation/import_preview.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

class ImportDraft {
public:
    explicit ImportDraft(ImportKind kind);

    ImportKind kind() const { return m_kind; }

    // A spreadsheet read: the sheet the kind's export names is chosen, its header row found and the
    // columns matched. Nothing (a failed reading) clears every choice.
    void setSpreadsheet(std::shared_ptr<const Spreadsheet> spreadsheet);
    const Spreadsheet* spreadsheet() const { return m_spreadsheet.get(); }

    // The sheet; its header row is found and the columns matched again.
    void chooseSheet(std::size_t index);
    std::optional<std::size_t> sheetIndex() const { return m_sheet; }
    const SpreadsheetSheet* sheet() const;
    // The rows the header row may be chosen from (the sheet's first kHeaderRowChoices).
    std::size_t headerRowChoices() const;
    // The header row; the columns are matched again.
    void chooseHeaderRow(std::size_t row);
    std::optional<std::size_t> headerRow() const { return m_headerRow; }
    const SpreadsheetRow& header() const;

    // The columns the field drop-downs offer: those of the sheet's widest row.
    std::size_t columnChoices() const { return m_width; }
    void chooseColumn(std::size_t field, std::optional<std::size_t> column);
    const ImportColumns& columns() const { return m_columns; }

    // The first page is complete with a sheet and its header row; the second with a column for
    // every required field.
    bool sheetChosen() const;
    bool requiredFieldsChosen() const;

    // Where the rows come from, once the first two pages are complete.
    ImportSource source() const;

private:
    void matchColumns();

    ImportKind m_kind;
    std::shared_ptr<const Spreadsheet> m_spreadsheet;
    std::optional<std::size_t> m_sheet;
    std::optional<std::size_t> m_headerRow;
    std::size_t m_width = 0;
    ImportColumns m_columns;
};

} // namespace rolvane
