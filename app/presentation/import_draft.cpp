/*
 * Keeps an import wizard's choices consistent with one another. A new spreadsheet clears them and
 * picks the default sheet. Choosing a sheet measures its widest row and detects its header row,
 * and each header change rematches the columns. Choices outside the current sheet are ignored
 * rather than stored.
 */
#include "presentation/import_draft.h"

#include <algorithm>

namespace rolvane {

namespace {

const SpreadsheetRow kNoRow;

} // namespace

// One empty column slot per field of the kind, in importFields order.
ImportDraft::ImportDraft(ImportKind kind) : m_kind(kind), m_columns(importFields(kind).size()) {}

void ImportDraft::setSpreadsheet(std::shared_ptr<const Spreadsheet> spreadsheet) {
    m_spreadsheet = std::move(spreadsheet);
    m_sheet.reset();
    m_headerRow.reset();
    m_width = 0;
    m_columns.assign(importFields(m_kind).size(), std::nullopt);
    if (m_spreadsheet && !m_spreadsheet->sheets.empty()) {
        chooseSheet(defaultSheetIndex(m_kind, *m_spreadsheet));
    }
}

void ImportDraft::chooseSheet(std::size_t index) {
    if (!m_spreadsheet || index >= m_spreadsheet->sheets.size()) {
        return;
    }
    m_sheet = index;
    const SpreadsheetSheet& rows = m_spreadsheet->sheets[index];
    m_width = 0;
    for (const SpreadsheetRow& row : rows.rows) {
        m_width = std::max(m_width, row.size());
    }
    m_headerRow.reset();
    // A sheet without rows gets no header row, so sheetChosen stays false.
    if (headerRowChoices() > 0) {
        // An undetected header falls back to the first row, and a detected row past the offered
        // ones becomes the last offered row.
        m_headerRow = std::min(detectHeaderRow(m_kind, rows).value_or(0), headerRowChoices() - 1);
    }
    matchColumns();
}

const SpreadsheetSheet* ImportDraft::sheet() const {
    return m_sheet ? &m_spreadsheet->sheets[*m_sheet] : nullptr;
}

std::size_t ImportDraft::headerRowChoices() const {
    return sheet() ? std::min(sheet()->rows.size(), kHeaderRowChoices) : 0;
}

void ImportDraft::chooseHeaderRow(std::size_t row) {
    if (row < headerRowChoices()) {
        m_headerRow = row;
        matchColumns();
    }
}

const SpreadsheetRow& ImportDraft::header() const {
    // With no header row chosen, an empty row stands in so callers still get a reference.
    return m_headerRow ? sheet()->rows[*m_headerRow] : kNoRow;
}

void ImportDraft::chooseColumn(std::size_t field, std::optional<std::size_t> column) {
    if (field < m_columns.size()) {
        // A column beyond the widest row is stored as no column.
        m_columns[field] = column && *column < m_width ? column : std::nullopt;
    }
}

bool ImportDraft::sheetChosen() const {
    return m_headerRow.has_value();
}

bool ImportDraft::requiredFieldsChosen() const {
    const auto& fields = importFields(m_kind);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].required && !m_columns[i]) {
            return false;
        }
    }
    return sheetChosen();
}

ImportSource ImportDraft::source() const {
    return {m_spreadsheet, m_sheet.value_or(0), m_headerRow.value_or(0), m_columns};
}

void ImportDraft::matchColumns() {
    m_columns = rolvane::matchColumns(m_kind, header());
}

} // namespace rolvane
