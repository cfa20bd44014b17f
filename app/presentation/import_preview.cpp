#include "presentation/import_preview.h"

#include "domain/import_values.h"
#include "domain/text_rules.h"
#include "presentation/meter_form.h"
#include "presentation/tire_forms.h"

#include <algorithm>
#include <map>
#include <set>

namespace rolvane {

namespace {

const SpreadsheetCell kEmptyCell;

// The cells of one data row, looked up by field.
class RowCells {
public:
    RowCells(ImportKind kind, const SpreadsheetRow& row,
             const std::vector<std::optional<std::size_t>>& columns)
        : m_fields(importFields(kind)), m_row(row), m_columns(columns) {}

    const SpreadsheetCell& operator[](ImportField field) const {
        for (std::size_t i = 0; i < m_fields.size() && i < m_columns.size(); ++i) {
            if (m_fields[i].field == field && m_columns[i] && *m_columns[i] < m_row.size()) {
                return m_row[*m_columns[i]];
            }
        }
        return kEmptyCell;
    }

    std::vector<std::string> shown() const {
        std::vector<std::string> cells;
        for (const ImportFieldInfo& info : m_fields) {
            cells.push_back(shownText((*this)[info.field]));
        }
        return cells;
    }

    bool isEmpty() const {
        return std::all_of(m_row.begin(), m_row.end(), [](const SpreadsheetCell& c) { return c.isEmpty(); });
    }

private:
    const std::vector<ImportFieldInfo>& m_fields;
    const SpreadsheetRow& m_row;
    const std::vector<std::optional<std::size_t>>& m_columns;
};

// Collects the first failure of a row's readings, so that each field reads in one line.
class FieldReader {
public:
    template <class T> std::optional<T> operator()(const ImportValue<T>& value) {
        if (const auto* failure = std::get_if<std::string>(&value)) {
            if (!m_failure) {
                m_failure = *failure;
            }
            return std::nullopt;
        }
        return std::get<0>(value);
    }
    const std::optional<std::string>& failure() const { return m_failure; }

private:
    std::optional<std::string> m_failure;
};

// The store compares tire numbers without regard to ASCII letter case.
std::string numberKey(const std::string& number) {
    return asciiLowerCase(trim(number));
}

std::size_t countOf(const std::vector<ImportRow>& rows, const std::vector<bool>& ticked,
                    ImportOutcome outcome) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        count += (i >= ticked.size() || ticked[i]) && rows[i].outcome == outcome ? 1 : 0;
    }
    return count;
}

template <class Each>
void forEachDataRow(const SpreadsheetSheet& sheet, std::size_t headerRow, ImportKind kind,
                    const std::vector<std::optional<std::size_t>>& columns, Each each) {
    for (std::size_t r = headerRow + 1; r < sheet.rows.size(); ++r) {
        const RowCells cells(kind, sheet.rows[r], columns);
        if (!cells.isEmpty()) {
            each(r + 1, cells);
        }
    }
}

std::optional<std::string> tireRowFailure(const Tire& tire) {
    if (trim(tire.number).empty() || tire.replacementDistance <= 0 ||
        (tire.initialDistance && *tire.initialDistance < 0) ||
        (tire.purchaseAmount && *tire.purchaseAmount < 0) ||
        (tire.nextUnitPrice && *tire.nextUnitPrice < 0)) {
        return "タイヤ番号と正しい距離を入力してください。";
    }
    const auto& initial = tire.initialTreadDepth;
    const auto& replacement = tire.replacementTreadDepth;
    if ((initial && *initial < 0) || (replacement && *replacement < 0) ||
        (initial && replacement && *initial <= *replacement)) {
        return "溝の値を確認してください。管理開始時の溝は交換基準より大きくします。";
    }
    return std::nullopt;
}

} // namespace

TireImportPreview previewTireImport(const SpreadsheetSheet& sheet, std::size_t headerRow,
                                    const std::vector<std::optional<std::size_t>>& columns,
                                    const std::vector<Tire>& existing, const Date& today) {
    std::set<std::string> registered;
    for (const Tire& tire : existing) {
        registered.insert(numberKey(tire.number));
    }
    std::set<std::string> inFile;
    TireImportPreview preview;
    forEachDataRow(
        sheet, headerRow, ImportKind::tires, columns, [&](std::size_t sheetRow, const RowCells& cells) {
            FieldReader read;
            Tire tire;
            tire.number = read(readImportText(cells[ImportField::tireNumber])).value_or("");
            tire.brand = read(readImportText(cells[ImportField::brand])).value_or("");
            tire.size = read(readImportText(cells[ImportField::size])).value_or("");
            tire.kind = read(readImportKind(cells[ImportField::kind])).value_or(TireKind::summer);
            tire.status = read(readImportStatus(cells[ImportField::status])).value_or(TireStatus::stored);
            tire.purchaseDate = read(readImportDate(cells[ImportField::purchaseDate]));
            tire.purchaseAmount = read(readImportWhole(cells[ImportField::purchaseAmount]));
            tire.nextUnitPrice = read(readImportWhole(cells[ImportField::nextUnitPrice]));
            tire.replacementDistance = read(readImportWhole(cells[ImportField::replacementDistance]))
                                           .value_or(kDefaultReplacementDistance);
            tire.initialDistance = read(readImportWhole(cells[ImportField::initialDistance]));
            tire.initialTreadDepth = read(readImportReal(cells[ImportField::initialTreadDepth]));
            tire.replacementTreadDepth = read(readImportReal(cells[ImportField::replacementTreadDepth]));
            tire.managementStartDate = read(readImportDate(cells[ImportField::managementStartDate]))
                                           .value_or(tire.purchaseDate.value_or(today));
            tire.notes = read(readImportText(cells[ImportField::notes])).value_or("");

            ImportRow row{sheetRow, ImportOutcome::add, {}, cells.shown()};
            const std::string key = numberKey(tire.number);
            if (read.failure()) {
                row = {sheetRow, ImportOutcome::refused, *read.failure(), row.cells};
            } else if (const auto failure = tireRowFailure(tire)) {
                row = {sheetRow, ImportOutcome::refused, *failure, row.cells};
            } else if (registered.count(key)) {
                row = {sheetRow, ImportOutcome::skip, "登録済みのタイヤ番号です。", row.cells};
            } else if (!inFile.insert(key).second) {
                row = {sheetRow, ImportOutcome::refused, "ファイル内でタイヤ番号が重複しています。",
                       row.cells};
            }
            preview.tires.push_back(row.outcome == ImportOutcome::add ? std::optional(tire) : std::nullopt);
            preview.rows.push_back(std::move(row));
        });
    return preview;
}

ReadingImportPreview previewReadingImport(const SpreadsheetSheet& sheet, std::size_t headerRow,
                                          const std::vector<std::optional<std::size_t>>& columns,
                                          const std::vector<Vehicle>& vehicles,
                                          const std::vector<MeterRow>& existing) {
    std::map<std::string, std::int64_t> vehicleIds;
    for (const Vehicle& vehicle : vehicles) {
        vehicleIds.emplace(vehicle.unitName, vehicle.id.value_or(0));
    }
    // Each vehicle's readings by date: the stored ones, then those of the file as they are accepted.
    std::map<std::int64_t, std::map<std::string, std::int64_t>> readings;
    for (const MeterRow& row : existing) {
        readings[row.vehicleId][row.recordDate] = row.odometer;
    }
    std::map<std::pair<std::int64_t, std::string>, std::int64_t> fromFile;

    // Read every row first; the order checks then go by date, as the readings will lie.
    ReadingImportPreview preview;
    forEachDataRow(sheet, headerRow, ImportKind::readings, columns,
                   [&](std::size_t sheetRow, const RowCells& cells) {
                       FieldReader read;
                       const std::string unitName =
                           importUnitName(read(readImportText(cells[ImportField::unitName])).value_or(""));
                       const auto date = read(readImportDate(cells[ImportField::recordDate]));
                       const auto odometer = read(readImportWhole(cells[ImportField::odometer]));
                       ImportRow row{sheetRow, ImportOutcome::add, {}, cells.shown()};
                       std::optional<MeterRecord> record;
                       const auto vehicle = vehicleIds.find(unitName);
                       if (read.failure()) {
                           row.outcome = ImportOutcome::refused;
                           row.reason = *read.failure();
                       } else if (!date || !odometer || *odometer < 0) {
                           row.outcome = ImportOutcome::refused;
                           row.reason = !date ? "記録日を入力してください。" : kOdometerMessage;
                       } else if (vehicle == vehicleIds.end()) {
                           row.outcome = ImportOutcome::refused;
                           row.reason = "登録されていない号車です：" + unitName;
                       } else {
                           record = MeterRecord{vehicle->second, *date, *odometer, false};
                       }
                       preview.rows.push_back(std::move(row));
                       preview.readings.push_back(record);
                   });

    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < preview.rows.size(); ++i) {
        if (preview.readings[i]) {
            order.push_back(i);
        }
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return preview.readings[a]->recordDate < preview.readings[b]->recordDate;
    });
    for (const std::size_t i : order) {
        const MeterRecord& record = *preview.readings[i];
        ImportRow& row = preview.rows[i];
        auto& days = readings[record.vehicleId];
        const std::string day = record.recordDate.text();
        const auto same = days.find(day);
        const auto sameInFile = fromFile.find({record.vehicleId, day});
        if (same != days.end()) {
            if (same->second == record.odometer) {
                row.outcome = ImportOutcome::skip;
                row.reason = sameInFile != fromFile.end() ? "ファイル内で同じ記録が重複しています。"
                                                          : "同じ記録が登録済みです。";
            } else {
                row.outcome = ImportOutcome::refused;
                row.reason = "同じ車両・同じ日付に異なるメーター値があります。";
            }
        } else {
            const auto later = days.upper_bound(day);
            if (later != days.begin() && std::prev(later)->second > record.odometer) {
                row.outcome = ImportOutcome::refused;
                row.reason = "前回のメーター値より小さい値は登録できません。";
            } else if (later != days.end() && later->second < record.odometer) {
                row.outcome = ImportOutcome::refused;
                row.reason = "次回のメーター値より大きい値は登録できません。";
            } else {
                days.emplace(day, record.odometer);
                fromFile.emplace(std::pair(record.vehicleId, day), record.odometer);
            }
        }
        if (row.outcome != ImportOutcome::add) {
            preview.readings[i].reset();
        }
    }
    return preview;
}

std::vector<Tire> tiresToImport(const TireImportPreview& preview, const std::vector<bool>& ticked) {
    std::vector<Tire> tires;
    for (std::size_t i = 0; i < preview.tires.size(); ++i) {
        if (preview.tires[i] && (i >= ticked.size() || ticked[i])) {
            tires.push_back(*preview.tires[i]);
        }
    }
    return tires;
}

std::vector<MeterRecord> readingsToImport(const ReadingImportPreview& preview,
                                          const std::vector<bool>& ticked) {
    std::vector<MeterRecord> records;
    for (std::size_t i = 0; i < preview.readings.size(); ++i) {
        if (preview.readings[i] && (i >= ticked.size() || ticked[i])) {
            records.push_back(*preview.readings[i]);
        }
    }
    // Oldest first: each reading then meets the store's order checks as the preview did.
    std::stable_sort(records.begin(), records.end(),
                     [](const MeterRecord& a, const MeterRecord& b) { return a.recordDate < b.recordDate; });
    return records;
}

bool importBlocked(const std::vector<ImportRow>& rows, const std::vector<bool>& ticked) {
    return countOf(rows, ticked, ImportOutcome::refused) > 0;
}

std::optional<std::string> importBlockedHint(const std::vector<ImportRow>& rows,
                                             const std::vector<bool>& ticked) {
    if (!importBlocked(rows, ticked)) {
        return std::nullopt;
    }
    return "取り込めない行があります。チェックを外すか、ファイルを直してから選び直してください。";
}

std::string importDoneMessage(ImportKind kind, std::size_t added, std::size_t skipped) {
    const std::string unit = kind == ImportKind::tires ? " 本" : " 件";
    const std::string what = kind == ImportKind::tires ? "タイヤ " : "メーター記録 ";
    return what + std::to_string(added) + unit + "を取り込みました（スキップ " + std::to_string(skipped) +
           unit + "）";
}

std::string importCountsText(const std::vector<ImportRow>& rows, const std::vector<bool>& ticked) {
    return "追加 " + std::to_string(countOf(rows, ticked, ImportOutcome::add)) + " ・ スキップ " +
           std::to_string(countOf(rows, ticked, ImportOutcome::skip)) + " ・ 取り込めない " +
           std::to_string(countOf(rows, ticked, ImportOutcome::refused));
}

std::string importUnitName(const std::string& text) {
    const std::string name = trim(text);
    const std::string digits = halfWidth(name);
    return isAsciiDigits(digits) ? digits + "号車" : name;
}

} // namespace rolvane
