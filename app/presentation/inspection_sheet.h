#pragma once

// The inspection round ("点検一括入力"): one row per mounted tire for one round date, vehicle by
// vehicle in the controller's order and each vehicle's tires in the order a walk round the truck
// meets them. Each row holds the depth as typed; its status tells what the store would make of it
// (the store's refusals checked the same way) and shows the inspection dialog's two tread warnings.
// Saving writes the pending rows as one batch.
//
//   InspectionSheet sheet(inspectionInputs, today);
//   sheet.setText(0, "７，５");
//   sheet.status(0).text;                      // "" / a refusal / a warning / "登録済み"
//   controller.saveTreadInspections(sheet.records(sheet.pendingRows()));

#include "domain/date.h"
#include "domain/errors.h"
#include "domain/records.h"
#include "domain/tread_warnings.h"
#include "presentation/entry_sheet.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rolvane {

// The controller's lists a round is made from.
struct InspectionInputs {
    // In the order the screens show them.
    const std::vector<Vehicle>& vehicles;
    const std::vector<Tire>& tires;
    const std::vector<InstallationRow>& activeInstallations;
    const std::vector<InstallationRow>& installationRows;
    const std::vector<MeterRow>& meterRows;
    const std::vector<InspectionRow>& treadInspections;
    const std::vector<ReplacementRow>& replacementRecords;
    int intervalMonths = 3;
};

// What a row knows of its tire from the moment the sheet is made.
struct RoundTire {
    std::int64_t vehicleId = 0;
    std::string unitName;
    std::string registrationNumber;
    TirePosition position = TirePosition::other;
    Tire tire;
    // The newest inspection before the round date, and the one dated the round date itself.
    std::optional<InspectionRow> previous;
    std::optional<InspectionRow> stored;
    // The tire's distance at the end of the round date; absent when unknown.
    std::optional<std::int64_t> distance;
    // No inspection belongs to this round yet ("未点検").
    bool uninspected = true;
    // The tire's own inspections and replacements, for the warnings.
    std::vector<InspectionRow> inspections;
    std::vector<ReplacementRow> replacements;
};

struct InspectionStatus {
    RowTone tone = RowTone::plain;
    // The status cell's text; empty for an empty row and for a new, unremarkable depth.
    std::string text;
    std::optional<double> depth;
    // Shown in amber; saving asks once for all warned rows.
    std::optional<TreadWarning> warning;
    // Saving writes this row.
    bool pending = false;
};

// Which rows the sheet shows.
struct RoundFilter {
    std::optional<std::int64_t> vehicleId;
    bool uninspectedOnly = false;
};

class InspectionSheet {
public:
    InspectionSheet(const InspectionInputs& inputs, const Date& date);

    const Date& date() const { return m_date; }
    std::size_t size() const { return m_rows.size(); }
    const RoundTire& tire(std::size_t row) const { return m_rows.at(row).tire; }
    // The depth as typed (or stored), for its field.
    const std::string& text(std::size_t row) const { return m_rows.at(row).text; }
    const InspectionStatus& status(std::size_t row) const { return m_rows.at(row).status; }

    // Typing into a row forgets the store's refusal of it.
    void setText(std::size_t row, std::string text);
    // Carries what was typed into `other` (the same round on another date) into the rows of the same
    // tires here; rows typed into nowhere keep what is stored on this date.
    void takeTypedFrom(const InspectionSheet& other);

    // The rows `filter` lets through, in sheet order.
    std::vector<std::size_t> rowsShown(const RoundFilter& filter) const;
    // The vehicles with rows, in sheet order: id and unit name.
    std::vector<std::pair<std::int64_t, std::string>> vehicles() const;

    // Fills `rows` in their order with a pasted column, one line per row (an empty line empties its
    // row). Returns how many lines found no row.
    std::size_t paste(const std::vector<std::size_t>& rows, std::string_view clipboard);

    // The rows saving writes, in sheet order.
    std::vector<std::size_t> pendingRows() const;
    // Rows whose depth is refused before anything is sent: not a number, or a store rule.
    std::vector<std::size_t> refusedRows() const;
    // Pending rows that carry a tread warning.
    std::vector<std::size_t> warnedRows() const;
    // A second inspection of a day replaces the first: its notes are kept.
    std::vector<InspectionRecord> records(const std::vector<std::size_t>& rows) const;
    // The store's refusals of records(rows): shown in those rows until they are typed into again.
    void markRefusals(const std::vector<std::size_t>& rows, const std::vector<RowRefusal>& refusals);

private:
    struct Row {
        RoundTire tire;
        std::string text;
        bool typed = false;
        std::optional<std::string> storeRefusal;
        InspectionStatus status;
    };

    InspectionStatus statusOf(const Row& row) const;
    void updateStatus(Row& row) { row.status = statusOf(row); }
    std::vector<std::size_t> rowsWhere(bool (*test)(const InspectionStatus&)) const;

    Date m_date;
    std::vector<Row> m_rows;
};

// Mounted tires that have gone longer than the interval without an inspection on `today`: since
// their newest inspection, or without one since they were put on their wheel.
std::size_t overdueInspections(const std::vector<InstallationRow>& activeInstallations,
                               const std::vector<InspectionRow>& treadInspections, const Date& today,
                               int intervalMonths);
// The home screen's reminder: "点検の間隔（3か月）を過ぎた取付中のタイヤがあります（24本）"; empty
// when none is overdue.
std::string overdueInspectionsBanner(std::size_t overdue, int intervalMonths);

inline const char* const kRoundTitle = "点検一括入力";
// The sheet's columns, left to right.
inline const char* const kRoundColumns[] = {"号車", "位置", "タイヤ番号", "前回", "今回（mm）", "状態"};
inline const char* const kUninspectedOnly = "未点検のみ";
// What "未点検のみ" leaves out, as its tooltip says.
std::string uninspectedOnlyDescription(int intervalMonths);
inline const char* const kAllVehicles = "すべての車両";
// Rows are counted in tires.
inline const char* const kRoundCounter = "本";
inline const char* const kRoundRowsOf = "タイヤ";

// "12本を保存"; "保存" while nothing is to be saved.
std::string roundSaveText(std::size_t pending);
// The accessible name of a row's entry cell: "12号車 前左 T00231 今回（mm）".
std::string roundValueCellName(const RoundTire& tire);
// "2026/10/31・6.5mm", or "—" before a first inspection.
std::string previousInspectionText(const RoundTire& tire);
// The one question before warned rows are saved, listing them.
std::string warningQuestionText(const InspectionSheet& sheet, const std::vector<std::size_t>& rows);

} // namespace rolvane
