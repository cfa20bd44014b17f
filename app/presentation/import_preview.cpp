/*
 * Decides, before an import, whether each data row is added, skipped or refused, and with what
 * reason. previewImport walks every non-empty row below the header, reading its cells by field
 * through RowCells and FieldReader into the tire or reading the store would get. previewTires and
 * previewReadings then apply the field rules and the duplicate checks against stored records and
 * earlier rows, and for readings they also check the odometer order. The remaining public
 * functions combine those rows with the user's ticks into records to write, counts, messages and
 * each row's shown cells.
 */
#include "presentation/import_preview.h"

#include "domain/errors.h"
#include "domain/import_values.h"
#include "domain/text_rules.h"
#include "presentation/formats.h"
#include "presentation/meter_form.h"
#include "presentation/tire_forms.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <new>
#include <set>

namespace rolvane {

namespace {

// Stands in for a field with no column, or with a column past the row's end, so that field reads
// as empty.
const SpreadsheetCell kEmptyCell;

// How many rows are checked between two reports of the progress.
constexpr std::size_t kRowsBetweenReports = 1024;

// The cells of one data row, looked up by field.
class RowCells {
public:
    // Keeps references only, so the row, the columns and the field table must outlive it.
    RowCells(ImportKind kind, const SpreadsheetRow& row, const ImportColumns& columns)
        : m_fields(importFields(kind)), m_row(row), m_columns(columns) {}

    const SpreadsheetCell& operator[](ImportField field) const {
        for (std::size_t i = 0; i < m_fields.size() && i < m_columns.size(); ++i) {
            // A field's column is the slot at the field's index in importFields order; a column
            // beyond this row's cells counts as none, as on rows shorter than the widest.
            if (m_fields[i].field == field && m_columns[i] && *m_columns[i] < m_row.size()) {
                return m_row[*m_columns[i]];
            }
        }
        return kEmptyCell;
    }

    bool isEmpty() const {
        // A row with no cells, or with only empty ones, is not a data row.
        return std::all_of(m_row.begin(), m_row.end(), [](const SpreadsheetCell& c) { return c.isEmpty(); });
    }

private:
    const std::vector<ImportFieldInfo>& m_fields;
    const SpreadsheetRow& m_row;
    const ImportColumns& m_columns;
};

// Reads a row's fields one by one, keeping which could not be read and the first reason why.
class FieldReader {
public:
    explicit FieldReader(const RowCells& cells) : m_cells(cells) {}

    template <class T>
    std::optional<T> operator()(ImportField field, ImportValue<T> (*read)(const SpreadsheetCell&)) {
        const ImportValue<T> value = read(m_cells[field]);
        if (const auto* failure = std::get_if<1>(&value)) {
            m_failed.insert(field);
            // Only the first failure is kept as the row's reason, but every failed field is
            // remembered so that shownCells can show its cell as given.
            if (!m_failure) {
                m_failure = *failure;
            }
            return std::nullopt;
        }
        return std::get<0>(value);
    }
    // A text that fails reads as empty, while the failure is still recorded.
    std::string text(ImportField field) { return (*this)(field, readImportText).value_or(""); }

    bool failed(ImportField field) const { return m_failed.count(field) > 0; }
    const std::optional<std::string>& failure() const { return m_failure; }

private:
    const RowCells& m_cells;
    std::set<ImportField> m_failed;
    std::optional<std::string> m_failure;
};

// The brand of two columns (メーカー, 銘柄) as one: the filled ones, joined with a space.
std::string joinedBrand(const std::string& first, const std::string& second) {
    // ("A", "B") gives "A B", and ("A", "") gives "A" with no stray space.
    return first.empty() || second.empty() ? first + second : first + " " + second;
}

// A row read as the tire it would store, each field as the store would get it.
Tire readTire(FieldReader& read, const Date& today) {
    // Unread or failed fields take defaults here: kind summer, status stored and
    // kDefaultReplacementDistance; a row with any failure is refused anyway through
    // read.failure().
    Tire tire;
    tire.number = read.text(ImportField::tireNumber);
    tire.brand = joinedBrand(read.text(ImportField::brand), read.text(ImportField::brandContinued));
    tire.size = read.text(ImportField::size);
    tire.kind = read(ImportField::kind, readImportKind).value_or(TireKind::summer);
    tire.status = read(ImportField::status, readImportStatus).value_or(TireStatus::stored);
    tire.purchaseDate = read(ImportField::purchaseDate, readImportDate);
    tire.purchaseAmount = read(ImportField::purchaseAmount, readImportWhole);
    tire.nextUnitPrice = read(ImportField::nextUnitPrice, readImportWhole);
    tire.replacementDistance =
        read(ImportField::replacementDistance, readImportWhole).value_or(kDefaultReplacementDistance);
    tire.initialDistance = read(ImportField::initialDistance, readImportWhole);
    tire.initialTreadDepth = read(ImportField::initialTreadDepth, readImportReal);
    tire.replacementTreadDepth = read(ImportField::replacementTreadDepth, readImportReal);
    // Without its own start date, a tire's management starts from its purchase date, else from
    // today.
    tire.managementStartDate =
        read(ImportField::managementStartDate, readImportDate).value_or(tire.purchaseDate.value_or(today));
    tire.notes = read.text(ImportField::notes);
    return tire;
}

// A row read as a reading: the unit name it names, its day and its odometer value.
struct ReadReading {
    std::string unitName;
    std::optional<Date> date;
    std::optional<std::int64_t> odometer;
};

ReadReading readReading(FieldReader& read) {
    // The unit name is normalised by importUnitName, so "12" matches a vehicle named "12号車".
    return {importUnitName(read.text(ImportField::unitName)), read(ImportField::recordDate, readImportDate),
            read(ImportField::odometer, readImportWhole)};
}

std::optional<std::string> tireRowFailure(const Tire& tire) {
    // Number, distance and money are checked before the tread depths, so a row that fails both
    // reports this first message.
    if (trim(tire.number).empty() || tire.replacementDistance <= 0 ||
        (tire.initialDistance && *tire.initialDistance < 0) ||
        (tire.purchaseAmount && *tire.purchaseAmount < 0) ||
        (tire.nextUnitPrice && *tire.nextUnitPrice < 0)) {
        return "タイヤ番号と正しい距離を入力してください。";
    }
    const auto& initial = tire.initialTreadDepth;
    const auto& replacement = tire.replacementTreadDepth;
    // The starting depth must exceed the replacement depth; equal depths are refused too.
    if ((initial && *initial < 0) || (replacement && *replacement < 0) ||
        (initial && replacement && *initial <= *replacement)) {
        return "溝の値を確認してください。管理開始時の溝は交換基準より大きくします。";
    }
    return std::nullopt;
}

// The store compares tire numbers without regard to ASCII letter case.
std::string numberKey(const std::string& number) {
    return asciiLowerCase(trim(number));
}

// Calls `each(sheetRow, cells)` for every filled row below the header, reporting progress.
template <class Each>
void forEachDataRow(const ImportSource& source, ImportKind kind, WorkProgress* progress, Each each) {
    const auto& rows = source.rows().rows;
    // headerRow is zero-based, so the data starts at the next index.
    const std::size_t first = source.headerRow + 1;
    if (progress) {
        // The total counts every row below the header, empty ones included.
        progress->setTotal(rows.size() > first ? rows.size() - first : 0);
    }
    for (std::size_t r = first; r < rows.size(); ++r) {
        // At the first row and every kRowsBetweenReports rows after it, cancellation is checked
        // and the rows done so far are reported.
        if ((r - first) % kRowsBetweenReports == 0) {
            stopIfCancelled(progress);
            if (progress) {
                progress->setDone(r - first);
            }
        }
        const RowCells cells(kind, rows[r], source.columns);
        if (!cells.isEmpty()) {
            // r + 1 is the one-based sheet row the user sees; shownCells subtracts 1 to find the
            // row again.
            each(r + 1, cells);
        }
    }
}

void previewTires(ImportPreview& preview, const ImportContext& context, WorkProgress* progress) {
    std::set<std::string> registered;
    for (const Tire& tire : context.tires) {
        registered.insert(numberKey(tire.number));
    }
    std::set<std::string> inFile;
    forEachDataRow(
        preview.source, ImportKind::tires, progress, [&](std::size_t sheetRow, const RowCells& cells) {
            FieldReader read(cells);
            const Tire tire = readTire(read, preview.today);
            ImportRow row{sheetRow, ImportOutcome::add, {}, {}};
            const std::string key = numberKey(tire.number);
            // Checks run in this order: unreadable fields, then field rules, then a number already
            // stored (skipped, not refused), then a number seen earlier in the file. Only rows
            // that pass every check enter inFile, so of two rows with one number the first is
            // added and the second refused.
            if (read.failure()) {
                row = {sheetRow, ImportOutcome::refused, *read.failure(), {}};
            } else if (const auto failure = tireRowFailure(tire)) {
                row = {sheetRow, ImportOutcome::refused, *failure, {}};
            } else if (registered.count(key)) {
                row = {sheetRow, ImportOutcome::skip, "登録済みのタイヤ番号です。", {}};
            } else if (!inFile.insert(key).second) {
                row = {sheetRow, ImportOutcome::refused, "ファイル内でタイヤ番号が重複しています。", {}};
            } else {
                row.record = tire;
            }
            preview.rows.push_back(std::move(row));
        });
}

void previewReadings(ImportPreview& preview, const ImportContext& context, WorkProgress* progress) {
    std::map<std::string, std::int64_t> vehicleIds;
    for (const Vehicle& vehicle : context.vehicles) {
        // Vehicles are found by unit name; emplace keeps the first of two vehicles sharing a name,
        // and a vehicle without an id maps to 0.
        vehicleIds.emplace(vehicle.unitName, vehicle.id.value_or(0));
    }
    // Each vehicle's readings by date: the stored ones, then those of the file as they are accepted.
    std::map<std::int64_t, std::map<std::string, std::int64_t>> readings;
    for (const MeterRow& row : context.readings) {
        readings[row.vehicleId][row.recordDate] = row.odometer;
    }
    std::map<std::pair<std::int64_t, std::string>, std::int64_t> fromFile;

    // Read every row first; the order checks then go by date, as the readings will lie.
    forEachDataRow(preview.source, ImportKind::readings, progress,
                   [&](std::size_t sheetRow, const RowCells& cells) {
                       FieldReader read(cells);
                       const ReadReading reading = readReading(read);
                       // A row starts as refused and becomes an add only when every check passes.
                       ImportRow row{sheetRow, ImportOutcome::refused, {}, {}};
                       const auto vehicle = vehicleIds.find(reading.unitName);
                       if (read.failure()) {
                           row.reason = *read.failure();
                       } else if (!reading.date || !reading.odometer || *reading.odometer < 0) {
                           // A negative odometer is refused with the same message as a missing
                           // one.
                           row.reason = !reading.date ? "記録日を入力してください。" : kOdometerMessage;
                       } else if (vehicle == vehicleIds.end()) {
                           row.reason = "登録されていない号車です：" + reading.unitName;
                       } else {
                           row.outcome = ImportOutcome::add;
                           row.record = MeterRecord{vehicle->second, *reading.date, *reading.odometer, false};
                       }
                       preview.rows.push_back(std::move(row));
                   });

    // Only rows that passed the field checks take part in the order checks.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < preview.rows.size(); ++i) {
        if (preview.rows[i].outcome == ImportOutcome::add) {
            order.push_back(i);
        }
    }
    const auto recordOf = [&](std::size_t i) -> const MeterRecord& {
        return std::get<MeterRecord>(preview.rows[i].record);
    };
    // The sort is stable, so rows of one date keep their sheet order and the first of two equal
    // readings is the one added.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return recordOf(a).recordDate < recordOf(b).recordDate;
    });
    for (const std::size_t i : order) {
        const MeterRecord record = recordOf(i);
        ImportRow& row = preview.rows[i];
        auto& days = readings[record.vehicleId];
        const std::string day = record.recordDate.text();
        const auto same = days.find(day);
        const auto sameInFile = fromFile.find({record.vehicleId, day});
        // An existing reading on the same day, whether stored or accepted from the file, turns an
        // equal value into a skip and a different value into a refusal.
        if (same != days.end()) {
            if (same->second == record.odometer) {
                row.outcome = ImportOutcome::skip;
                // fromFile tells whether that day's reading came from this file or from the store.
                row.reason = sameInFile != fromFile.end() ? "ファイル内で同じ記録が重複しています。"
                                                          : "同じ記録が登録済みです。";
            } else {
                row.outcome = ImportOutcome::refused;
                row.reason = "同じ車両・同じ日付に異なるメーター値があります。";
            }
        } else {
            // The reading must lie between the readings of its neighbouring days. With 10,000 km
            // stored on an earlier day and 12,000 km on a later one, 13,000 km between them is
            // refused as above the next, while 11,000 km is accepted.
            const auto later = days.upper_bound(day);
            if (later != days.begin() && std::prev(later)->second > record.odometer) {
                row.outcome = ImportOutcome::refused;
                row.reason = "前回のメーター値より小さい値は登録できません。";
            } else if (later != days.end() && later->second < record.odometer) {
                row.outcome = ImportOutcome::refused;
                row.reason = "次回のメーター値より大きい値は登録できません。";
            } else {
                // Accepted readings join the vehicle's days, so later rows in date order are
                // checked against them.
                days.emplace(day, record.odometer);
                fromFile.emplace(std::pair(record.vehicleId, day), record.odometer);
            }
        }
        if (row.outcome != ImportOutcome::add) {
            // Only added rows keep a record, and those records are what recordsToImport collects.
            row.record = {};
        }
    }
}

std::size_t countOf(const std::vector<ImportRow>& rows, const std::vector<bool>& ticked,
                    ImportOutcome outcome, bool wantTicked = true) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row past the end of ticked counts as ticked, so an empty ticked treats every row as
        // ticked.
        const bool isTicked = i >= ticked.size() || ticked[i];
        count += isTicked == wantTicked && rows[i].outcome == outcome ? 1 : 0;
    }
    return count;
}

// The rows the user unticked: neither written nor skipped.
std::size_t excludedCount(const std::vector<ImportRow>& rows, const std::vector<bool>& ticked) {
    // Counts unticked added or refused rows; skipped rows count as skipped whatever their tick.
    return countOf(rows, ticked, ImportOutcome::add, false) +
           countOf(rows, ticked, ImportOutcome::refused, false);
}

std::string optionalDate(const std::optional<Date>& date) {
    return date ? formatDate(*date) : std::string();
}

template <class Number> std::string optionalNumber(const std::optional<Number>& number) {
    return number ? formatNumber(*number) : std::string();
}

// A tread depth as it was given: "7.5", "16".
std::string depthText(const std::optional<double>& depth) {
    if (!depth) {
        return {};
    }
    char text[32];
    // %.15g drops trailing zeros: 7.5 gives "7.5" and 16.0 gives "16".
    std::snprintf(text, sizeof text, "%.15g", *depth);
    return text;
}

// Shows each value as the tire read from the row holds it, defaults included, so the preview shows
// what would be stored.
std::string shownTireField(ImportField field, const Tire& tire) {
    switch (field) {
    case ImportField::tireNumber:
        return tire.number;
    case ImportField::brand:
        return tire.brand;
    case ImportField::size:
        return tire.size;
    case ImportField::kind:
        return std::string(label(tire.kind));
    case ImportField::status:
        return std::string(label(tire.status));
    case ImportField::purchaseDate:
        return optionalDate(tire.purchaseDate);
    case ImportField::purchaseAmount:
        return optionalNumber(tire.purchaseAmount);
    case ImportField::nextUnitPrice:
        return optionalNumber(tire.nextUnitPrice);
    case ImportField::replacementDistance:
        return formatNumber(tire.replacementDistance);
    case ImportField::initialDistance:
        return optionalNumber(tire.initialDistance);
    case ImportField::initialTreadDepth:
        return depthText(tire.initialTreadDepth);
    case ImportField::replacementTreadDepth:
        return depthText(tire.replacementTreadDepth);
    case ImportField::managementStartDate:
        return formatDate(tire.managementStartDate);
    case ImportField::notes:
        return tire.notes;
    // Fields of the readings and the second brand column show nothing here.
    default:
        return {};
    }
}

std::string shownReadingField(ImportField field, const ReadReading& reading) {
    switch (field) {
    case ImportField::unitName:
        return reading.unitName;
    case ImportField::recordDate:
        return optionalDate(reading.date);
    case ImportField::odometer:
        return optionalNumber(reading.odometer);
    default:
        return {};
    }
}

} // namespace

ImportPreview previewImport(ImportKind kind, ImportSource source, const ImportContext& context,
                            WorkProgress* progress) {
    // The preview keeps the source and today's date so that shownCells can read a row again later.
    ImportPreview preview{kind, std::move(source), context.today, {}};
    try {
        if (kind == ImportKind::tires) {
            previewTires(preview, context, progress);
        } else {
            previewReadings(preview, context, progress);
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory on a large sheet becomes a StateError, whose message errorText
        // shows as it is.
        throw StateError(kPreviewOutOfMemoryMessage);
    }
    return preview;
}

std::vector<std::string> shownCells(const ImportPreview& preview, std::size_t row) {
    const ImportSource& source = preview.source;
    // sheetRow is one-based; at() throws on a row index that is out of range.
    const RowCells cells(preview.kind, source.rows().rows.at(preview.rows.at(row).sheetRow - 1),
                         source.columns);
    FieldReader read(cells);
    // The row is read again instead of kept, and the kind not being imported is left default.
    const Tire tire = preview.kind == ImportKind::tires ? readTire(read, preview.today) : Tire();
    const ReadReading reading = preview.kind == ImportKind::readings ? readReading(read) : ReadReading();
    std::vector<std::string> shown;
    for (const ImportFieldInfo& info : shownFields(preview.kind)) {
        // The shown brand joins two columns, so a failure in the second column also shows the
        // brand's own cell as given.
        const bool brandFailed = info.field == ImportField::brand && read.failed(ImportField::brandContinued);
        if (read.failed(info.field) || brandFailed) {
            shown.push_back(shownText(cells[info.field]));
        } else {
            shown.push_back(preview.kind == ImportKind::tires ? shownTireField(info.field, tire)
                                                              : shownReadingField(info.field, reading));
        }
    }
    return shown;
}

ImportRecords recordsToImport(const ImportPreview& preview, const std::vector<bool>& ticked) {
    std::vector<Tire> tires;
    std::vector<MeterRecord> readings;
    for (std::size_t i = 0; i < preview.rows.size(); ++i) {
        // Rows beyond the end of ticked count as ticked, as in countOf.
        if (i < ticked.size() && !ticked[i]) {
            continue;
        }
        if (const auto* tire = std::get_if<Tire>(&preview.rows[i].record)) {
            tires.push_back(*tire);
        } else if (const auto* reading = std::get_if<MeterRecord>(&preview.rows[i].record)) {
            readings.push_back(*reading);
        }
    }
    // Tires keep their sheet order.
    if (preview.kind == ImportKind::tires) {
        return tires;
    }
    // Oldest first: each reading then meets the store's order checks as the preview did.
    std::stable_sort(readings.begin(), readings.end(),
                     [](const MeterRecord& a, const MeterRecord& b) { return a.recordDate < b.recordDate; });
    return readings;
}

std::size_t rowsToWrite(const std::vector<ImportRow>& rows, const std::vector<bool>& ticked) {
    return countOf(rows, ticked, ImportOutcome::add);
}

bool importBlocked(const std::vector<ImportRow>& rows, const std::vector<bool>& ticked) {
    // Any ticked refused row blocks the import; unticking every refused row lifts the block.
    return countOf(rows, ticked, ImportOutcome::refused) > 0;
}

std::optional<std::string> importBlockedHint(const std::vector<ImportRow>& rows,
                                             const std::vector<bool>& ticked) {
    if (!importBlocked(rows, ticked)) {
        return std::nullopt;
    }
    return "取り込めない行があります。チェックを外すか、ファイルを直してから選び直してください。";
}

std::string importCountsText(const std::vector<ImportRow>& rows, const std::vector<bool>& ticked) {
    const std::size_t excluded = excludedCount(rows, ticked);
    // Skips are counted over all rows, ticked or not; the excluded part appears only when there is
    // at least one.
    return "追加 " + std::to_string(countOf(rows, ticked, ImportOutcome::add)) + " ・ スキップ " +
           std::to_string(countOf(rows, {}, ImportOutcome::skip)) + " ・ 取り込めない " +
           std::to_string(countOf(rows, ticked, ImportOutcome::refused)) +
           (excluded > 0 ? " ・ 除外 " + std::to_string(excluded) : "");
}

std::string importDoneMessage(ImportKind kind, const std::vector<ImportRow>& rows,
                              const std::vector<bool>& ticked) {
    // Tires are counted in 本 and readings in 件.
    const std::string unit = kind == ImportKind::tires ? " 本" : " 件";
    const std::string what = kind == ImportKind::tires ? "タイヤ " : "メーター記録 ";
    const std::size_t excluded = excludedCount(rows, ticked);
    return what + std::to_string(rowsToWrite(rows, ticked)) + unit + "を取り込みました（スキップ " +
           std::to_string(countOf(rows, {}, ImportOutcome::skip)) + unit +
           (excluded > 0 ? "・除外 " + std::to_string(excluded) + unit : "") + "）";
}

std::string importUnitName(const std::string& text) {
    const std::string name = trim(text);
    const std::string digits = halfWidth(name);
    // A name made only of digits after halfWidth gets 号車 added, so "12" gives "12号車"; any other
    // name stays as trimmed.
    return isAsciiDigits(digits) ? digits + "号車" : name;
}

} // namespace rolvane
