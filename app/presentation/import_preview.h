#pragma once

// What an import would do with each data row of the chosen sheet: add it, skip it (already in the
// register) or refuse it with the reason, in the program's own messages. The store checks everything
// again when the rows are written.

#include "domain/records.h"
#include "domain/spreadsheet.h"
#include "presentation/import_mapping.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

enum class ImportOutcome { add, skip, refused };

struct ImportRow {
    // The row's number as the spreadsheet shows it (1 = the first row).
    std::size_t sheetRow = 0;
    ImportOutcome outcome = ImportOutcome::add;
    // Why a row is skipped or refused.
    std::string reason;
    // The mapped cells as the user saw them, in the order of importFields().
    std::vector<std::string> cells;
};

struct TireImportPreview {
    std::vector<ImportRow> rows;
    // The tire of each row, for the rows to add (else nothing).
    std::vector<std::optional<Tire>> tires;
};

struct ReadingImportPreview {
    std::vector<ImportRow> rows;
    std::vector<std::optional<MeterRecord>> readings;
};

// The rows below the header row; empty rows are left out. `columns` as matchColumns gives them (the
// user may have changed them). A tire without a management start date starts on its purchase date,
// else on `today`.
TireImportPreview previewTireImport(const SpreadsheetSheet& sheet, std::size_t headerRow,
                                    const std::vector<std::optional<std::size_t>>& columns,
                                    const std::vector<Tire>& existing, const Date& today);
ReadingImportPreview previewReadingImport(const SpreadsheetSheet& sheet, std::size_t headerRow,
                                          const std::vector<std::optional<std::size_t>>& columns,
                                          const std::vector<Vehicle>& vehicles,
                                          const std::vector<MeterRow>& existing);

// The tires (readings) to write: rows to add that the user left ticked. `ticked` is parallel to the
// preview's rows.
std::vector<Tire> tiresToImport(const TireImportPreview& preview, const std::vector<bool>& ticked);
std::vector<MeterRecord> readingsToImport(const ReadingImportPreview& preview,
                                          const std::vector<bool>& ticked);

// A ticked refused row stops the import: the user unticks it or fixes the file.
bool importBlocked(const std::vector<ImportRow>& rows, const std::vector<bool>& ticked);

// "タイヤ 120 本を取り込みました（スキップ 3 本）", "メーター記録 240 件を取り込みました（スキップ 2 件）".
std::string importDoneMessage(ImportKind kind, std::size_t added, std::size_t skipped);
// What to do while ticked refused rows stop the import, or nothing.
std::optional<std::string> importBlockedHint(const std::vector<ImportRow>& rows,
                                             const std::vector<bool>& ticked);
// The counts above the preview: "追加 120 ・ スキップ 3 ・ 取り込めない 2".
std::string importCountsText(const std::vector<ImportRow>& rows, const std::vector<bool>& ticked);

// The unit name a typed vehicle name means: trimmed, and digits alone get "号車" as the vehicle dialog
// gives them.
std::string importUnitName(const std::string& text);

} // namespace rolvane
