#pragma once

// What an import would do with each data row of the chosen sheet, for either kind — tires or
// readings: add it, skip it (already in the register) or refuse it with the reason, in the program's
// own messages. The store checks everything again when the rows are written.

#include "domain/records.h"
#include "domain/spreadsheet.h"
#include "domain/work_progress.h"
#include "presentation/import_mapping.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rolvane {

enum class ImportOutcome { add, skip, refused };

struct ImportRow {
    // The row's number as the spreadsheet shows it (1 = the first row).
    std::size_t sheetRow = 0;
    ImportOutcome outcome = ImportOutcome::add;
    // Why a row is skipped or refused.
    std::string reason;
    // What a row to add writes: a tire or a reading.
    std::variant<std::monostate, Tire, MeterRecord> record;
};

// Where the rows come from: a sheet of a spreadsheet read, its header row and each field's column.
struct ImportSource {
    std::shared_ptr<const Spreadsheet> spreadsheet;
    std::size_t sheet = 0;
    std::size_t headerRow = 0;
    ImportColumns columns;

    const SpreadsheetSheet& rows() const { return spreadsheet->sheets.at(sheet); }
};

// What the rows are checked against: the register as it is, and the day a tire without a purchase
// date or a management start date of its own starts on.
struct ImportContext {
    std::vector<Tire> tires;
    std::vector<Vehicle> vehicles;
    std::vector<MeterRow> readings;
    Date today;
};

struct ImportPreview {
    ImportKind kind = ImportKind::tires;
    ImportSource source;
    Date today;
    // The rows below the header row; empty rows are left out.
    std::vector<ImportRow> rows;
};

inline const char* const kPreviewOutOfMemoryMessage =
    "メモリが足りず、行を確認できませんでした。行を減らしたファイルにしてから取り込んでください。";

// Every data row checked. `progress` (may be null) counts the rows, and a cancel stops the check
// with WorkCancelled; running out of memory throws StateError(kPreviewOutOfMemoryMessage).
ImportPreview previewImport(ImportKind kind, ImportSource source, const ImportContext& context,
                            WorkProgress* progress = nullptr);

// A row's cells under shownFields(kind) as they will be stored, shown as the program shows them
// elsewhere: dates "2024/03/05", kinds and states by their labels, whole numbers "42,000", and what
// an empty cell becomes (種別 夏用, 交換目安km 80,000, the 管理開始日 the tire gets). A cell that cannot
// be read is shown as the user saw it.
std::vector<std::string> shownCells(const ImportPreview& preview, std::size_t row);

// The tires (readings, oldest first) to write: rows to add that the user left ticked. `ticked` is
// parallel to the preview's rows.
using ImportRecords = std::variant<std::vector<Tire>, std::vector<MeterRecord>>;
ImportRecords recordsToImport(const ImportPreview& preview, const std::vector<bool>& ticked);
// How many rows would be written.
std::size_t rowsToWrite(const std::vector<ImportRow>& rows, const std::vector<bool>& ticked);

// A ticked refused row stops the import: the user unticks it or fixes the file.
bool importBlocked(const std::vector<ImportRow>& rows, const std::vector<bool>& ticked);
// What to do while ticked refused rows stop the import, or nothing.
std::optional<std::string> importBlockedHint(const std::vector<ImportRow>& rows,
                                             const std::vector<bool>& ticked);
// The counts above the preview: "追加 120 ・ スキップ 3 ・ 取り込めない 2", and " ・ 除外 4" for the
// rows the user unticked.
std::string importCountsText(const std::vector<ImportRow>& rows, const std::vector<bool>& ticked);
// "タイヤ 120 本を取り込みました（スキップ 3 本）", with "・除外 2 本" for unticked rows:
// "メーター記録 240 件を取り込みました（スキップ 2 件・除外 1 件）".
std::string importDoneMessage(ImportKind kind, const std::vector<ImportRow>& rows,
                              const std::vector<bool>& ticked);

// The unit name a typed vehicle name means: trimmed, and digits alone get "号車" as the vehicle dialog
// gives them.
std::string importUnitName(const std::string& text);

} // namespace rolvane
