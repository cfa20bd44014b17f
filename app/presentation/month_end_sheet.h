#pragma once

// The month-end readings sheet: one row per active vehicle for one month end, in the controller's
// vehicle order. Each row holds the typed value and the zero-distance tick; its status tells what the
// store would make of the value (the store's own refusal messages, checked the same way), warns of
// an unusual distance, and marks a correction that moves the installation history with it. Saving
// writes the pending rows as one batch.
//
//   MonthEndSheet sheet({vehicles, meterRows, installationRows, averageMonths}, latestMonthEnd(today));
//   sheet.setText(0, "184,600");
//   sheet.status(0).text;                      // "" / a refusal / a warning / "履歴と一緒に更新"
//   controller.saveMeterRecords(sheet.records(sheet.pendingRows()));

#include "domain/date.h"
#include "domain/errors.h"
#include "domain/records.h"
#include "presentation/entry_sheet.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rolvane {

// The controller's lists a sheet is made from.
struct SheetInputs {
    const std::vector<Vehicle>& vehicles;
    // Newest first, as the store reads them.
    const std::vector<MeterRow>& meterRows;
    const std::vector<InstallationRow>& installationRows;
    int averageMonths = 3;
};

struct NearReading {
    std::string date;
    std::int64_t odometer = 0;
};

// What a row knows of its vehicle from the moment the sheet is made.
struct SheetVehicle {
    std::int64_t id = 0;
    std::string unitName;
    std::string registrationNumber;
    // The newest reading before the month end and the oldest after it.
    std::optional<NearReading> previous;
    std::optional<NearReading> next;
    // The reading dated the month end itself, when there is one.
    std::optional<MeterRow> stored;
    // A corrected value may not pass the lowest end of the installations that start at the stored
    // reading, nor fall below the highest start of those that end there.
    std::optional<std::int64_t> correctionCeiling;
    std::optional<std::int64_t> correctionFloor;
    // Over the averaging months before the month end; absent without a month of data.
    std::optional<double> averageMonthlyKm;
};

struct RowStatus {
    RowTone tone = RowTone::plain;
    // The status cell's text; empty for an empty row and for a new, unremarkable value.
    std::string text;
    std::optional<std::int64_t> value;
    // 今回 − 前回, once there is both.
    std::optional<std::int64_t> distance;
    // The zero-distance confirmation is offered.
    bool zeroDistance = false;
    // The stored reading is used by installations; `notice` says what saving does to them.
    bool usedByHistory = false;
    std::string notice;
    // Saving writes this row; a correction also moves the installations that use the reading.
    bool pending = false;
    bool correction = false;
};

class MonthEndSheet {
public:
    MonthEndSheet(const SheetInputs& inputs, const Date& monthEnd);

    const Date& monthEnd() const { return m_monthEnd; }
    std::size_t size() const { return m_rows.size(); }
    const SheetVehicle& vehicle(std::size_t row) const { return m_rows.at(row).vehicle; }
    // The value as typed (or stored), for its field.
    const std::string& text(std::size_t row) const { return m_rows.at(row).text; }
    // The value cell outside its field: a value grouped as everywhere ("487,571"), anything else as
    // typed.
    std::string valueText(std::size_t row) const;
    bool confirmedZero(std::size_t row) const { return m_rows.at(row).confirmedZero; }

    // Typing into a row forgets the store's refusal of it.
    void setText(std::size_t row, std::string text);
    void setConfirmedZero(std::size_t row, bool confirmed);
    RowStatus status(std::size_t row) const;

    // Fills the rows from `first` downward with a pasted column, one line per row (an empty line
    // empties its row). Returns how many lines found no row.
    std::size_t paste(std::size_t first, std::string_view clipboard);

    // The rows saving writes, in sheet order.
    std::vector<std::size_t> pendingRows() const;
    // Rows whose value is refused before anything is sent: not a number, or a store rule.
    std::vector<std::size_t> refusedRows() const;
    // Pending rows that move installations with them.
    std::vector<std::size_t> corrections() const;
    std::vector<MeterRecord> records(const std::vector<std::size_t>& rows) const;
    // The store's refusals of records(rows): shown in those rows until they are typed into again.
    void markRefusals(const std::vector<std::size_t>& rows, const std::vector<RowRefusal>& refusals);

private:
    struct Row {
        SheetVehicle vehicle;
        std::string text;
        bool confirmedZero = false;
        std::optional<std::string> storeRefusal;
    };

    std::optional<std::string> refusal(const Row& row, std::int64_t value) const;
    std::vector<std::size_t> rowsWhere(bool (*test)(const RowStatus&)) const;
    bool savedConfirmedZero(const Row& row, const RowStatus& status) const;

    Date m_monthEnd;
    std::vector<Row> m_rows;
};

inline const char* const kSheetTitle = "月末メーター一括入力";
// The sheet's columns, left to right.
inline const char* const kSheetColumns[] = {"号車", "車両番号", "前回", "今回（km）", "走行", "状態"};

// "12台分を保存"; "保存" while nothing is to be saved.
std::string sheetSaveText(std::size_t pending);
// The accessible name of a row's value cell: "12号車 今回（km）".
std::string sheetValueCellName(const std::string& unitName);
// "2026/10/31・184,520 km", or "—" without a previous reading.
std::string previousReadingText(const SheetVehicle& vehicle);
// "1,234 km"; empty without a distance.
std::string sheetDistanceText(const std::optional<std::int64_t>& distance);

// The one question before corrections are saved, listing every corrected vehicle.
std::string correctionQuestionTitle();
std::string correctionQuestionText(const MonthEndSheet& sheet, const std::vector<std::size_t>& rows);
// Rows are counted in vehicles.
inline const char* const kSheetCounter = "台";
inline const char* const kSheetRowsOf = "車両";

} // namespace rolvane
