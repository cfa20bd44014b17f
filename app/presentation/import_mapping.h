#pragma once

// Which column of a user's sheet holds which field of an import: the fields of each import, the
// header row, and the columns matched to the fields by their header names.

#include "domain/spreadsheet.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

enum class ImportKind { tires, readings };

enum class ImportField {
    // Tires
    tireNumber,
    brand,
    // A second column of the brand (registers often keep メーカー and 銘柄 apart), joined to the first
    // with a space.
    brandContinued,
    size,
    kind,
    status,
    purchaseDate,
    purchaseAmount,
    nextUnitPrice,
    replacementDistance,
    initialDistance,
    initialTreadDepth,
    replacementTreadDepth,
    managementStartDate,
    notes,
    // Readings
    unitName,
    recordDate,
    odometer,
};

struct ImportFieldInfo {
    ImportField field;
    // The label of the field's drop-down, also the header the register export writes.
    std::string label;
    bool required;
    // Further header names that mean this field (compared by matchingKey).
    std::vector<std::string> otherNames;
};

// The fields of an import, in the order the wizard lists them.
const std::vector<ImportFieldInfo>& importFields(ImportKind kind);
// The fields a row is shown by: the brand's second column is shown joined to the first.
std::vector<ImportFieldInfo> shownFields(ImportKind kind);

// For each field of importFields(kind), its column or nothing.
using ImportColumns = std::vector<std::optional<std::size_t>>;

// The sheet to start with: the one the register export names for this kind, else the first.
std::size_t defaultSheetIndex(ImportKind kind, const Spreadsheet& spreadsheet);

// Every header name of the kind's fields: what its sheets' header rows are found by.
std::vector<std::string> knownHeaderNames(ImportKind kind);
// The header row of a sheet of this kind (findHeaderRow over knownHeaderNames).
std::optional<std::size_t> detectHeaderRow(ImportKind kind, const SpreadsheetSheet& sheet);

// For each field of importFields(kind), the column whose header names it, or nothing. A column
// serves one field at most. A field takes the column of its label, else that of its first other name
// found (the leftmost column of that name): メーカー before 銘柄 for the brand, whatever their order.
ImportColumns matchColumns(ImportKind kind, const SpreadsheetRow& header);

// A column as the mapping drop-downs offer it: "A列：タイヤNo", or "C列" under an empty header.
std::string columnChoiceText(std::size_t column, const SpreadsheetRow& header);
// The header row's texts joined for the wizard to show: "タイヤNo ・ メーカー ・ 購入日".
std::string headerSummary(const SpreadsheetRow& header);
// A row as the header-row drop-down offers it: "2行目：タイヤNo ・ メーカー", "5行目（空）".
std::string rowChoiceText(std::size_t row, const SpreadsheetRow& cells);
// A field's drop-down label: required ones say so, "タイヤ番号（必須）".
std::string fieldChoiceLabel(const ImportFieldInfo& field);

} // namespace rolvane
