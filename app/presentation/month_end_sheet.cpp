/*
 * Builds one sheet row per active vehicle, then fills in what each row knows of its vehicle in two
 * passes over the controller's lists. readNeighbours finds the stored, previous and next readings
 * and the recent monthly average. readCorrectionBounds limits how far a stored reading that
 * installations use may move. status() works out a row's verdict from its typed text on every
 * call, and pendingRows, refusedRows, corrections and records all rely on it. A refusal from the
 * store, set by markRefusals, stays on its row until setText clears it.
 */
#include "presentation/month_end_sheet.h"

#include "domain/reading_messages.h"
#include "domain/replacement_plan.h"
#include "domain/text_rules.h"
#include "presentation/formats.h"
#include "presentation/meter_form.h"
#include "presentation/vehicle_page_texts.h"

#include <algorithm>
#include <unordered_map>

namespace rolvane {

namespace {

// A month's distance beyond this many times the vehicle's average is worth a second look.
constexpr double kUnusualDistanceFactor = 3.0;

const char* const kZeroUnconfirmed = "走行0kmです。確認済みならチェック";

std::string unusualDistanceText(double averageMonthlyKm) {
    return "月平均（" + formatNumber(averageMonthlyKm) + " km）の3倍を超えています。";
}

std::optional<double> mean(const std::vector<std::optional<std::int64_t>>& distances) {
    std::int64_t sum = 0;
    int months = 0;
    for (const auto& distance : distances) {
        if (distance) {
            sum += *distance;
            ++months;
        }
    }
    // Months without a distance are skipped, and none is returned instead of dividing by zero; for
    // example, {1200, none, 900} averages to 1050.
    return months == 0 ? std::nullopt : std::optional(double(sum) / months);
}

// The neighbours, the stored reading and the recent readings of each sheet vehicle, in one pass over
// the readings.
void readNeighbours(std::unordered_map<std::int64_t, SheetVehicle*>& byId, const SheetInputs& inputs,
                    const Date& monthEnd) {
    const std::string date = monthEnd.text();
    // The averaging period's oldest month end; readings before it do not count.
    const std::string oldest = monthEnd.firstOfMonthPlus(-(inputs.averageMonths + 1)).lastOfMonth().text();
    std::unordered_map<std::int64_t, std::vector<MeterRow>> recent;
    for (const MeterRow& reading : inputs.meterRows) {
        const auto found = byId.find(reading.vehicleId);
        if (found == byId.end()) {
            continue;
        }
        SheetVehicle& vehicle = *found->second;
        if (reading.recordDate == date) {
            // If two readings share the month-end date, the one seen last is kept.
            vehicle.stored = reading;
        } else if (reading.recordDate < date) {
            // Keeps the newest reading before the month end. Because the test is strict, the first
            // one seen wins when two dates are equal.
            if (!vehicle.previous || vehicle.previous->date < reading.recordDate) {
                vehicle.previous = NearReading{reading.recordDate, reading.odometer};
            }
            if (reading.recordDate >= oldest) {
                recent[reading.vehicleId].push_back(reading);
            }
        } else if (!vehicle.next || reading.recordDate < vehicle.next->date) {
            // Keeps the oldest reading after the month end.
            vehicle.next = NearReading{reading.recordDate, reading.odometer};
        }
    }
    for (auto& [id, readings] : recent) {
        // Only vehicles with at least one reading in the period get an average; the others keep
        // none. The lookup through byId[id] cannot add entries, because every key in `recent` came
        // from a vehicle already found in byId.
        byId[id]->averageMonthlyKm = mean(monthlyDistances(readings, id, inputs.averageMonths, monthEnd));
    }
}

// The bounds a correction of each stored reading must keep, from the installations that use it.
void readCorrectionBounds(std::unordered_map<std::int64_t, SheetVehicle*>& byId,
                          const std::vector<InstallationRow>& installations, const Date& monthEnd) {
    const std::string date = monthEnd.text();
    for (const InstallationRow& installation : installations) {
        const auto found = byId.find(installation.vehicleId);
        if (found == byId.end() || !found->second->stored) {
            continue;
        }
        SheetVehicle& vehicle = *found->second;
        const std::int64_t stored = vehicle.stored->odometer;
        // Installations that start at the stored reading and have already ended set the ceiling to
        // their lowest end. For example, ends of 120000 and 118000 give a ceiling of 118000.
        if (installation.startDate == date && installation.startOdometer == stored &&
            installation.endOdometer) {
            vehicle.correctionCeiling = std::min(
                vehicle.correctionCeiling.value_or(*installation.endOdometer), *installation.endOdometer);
        }
        // Installations that end at the stored reading set the floor to their highest start.
        if (installation.endDate == date && installation.endOdometer == stored) {
            vehicle.correctionFloor = std::max(vehicle.correctionFloor.value_or(installation.startOdometer),
                                               installation.startOdometer);
        }
    }
}

std::string storedText(const SheetVehicle& vehicle) {
    return vehicle.stored ? std::to_string(vehicle.stored->odometer) : std::string();
}

} // namespace

// Only active vehicles get rows, in the order of the input list. A vehicle without an id is given
// id 0.
MonthEndSheet::MonthEndSheet(const SheetInputs& inputs, const Date& monthEnd) : m_monthEnd(monthEnd) {
    for (const Vehicle& vehicle : inputs.vehicles) {
        if (vehicle.active) {
            Row row;
            row.vehicle.id = vehicle.id.value_or(0);
            row.vehicle.unitName = vehicle.unitName;
            row.vehicle.registrationNumber = vehicle.registrationNumber;
            m_rows.push_back(std::move(row));
        }
    }
    // Pointers into m_rows are taken only after every push_back, because growing the vector moves
    // its rows and would leave earlier pointers dangling.
    std::unordered_map<std::int64_t, SheetVehicle*> byId;
    for (Row& row : m_rows) {
        byId.emplace(row.vehicle.id, &row.vehicle);
    }
    readNeighbours(byId, inputs, monthEnd);
    readCorrectionBounds(byId, inputs.installationRows, monthEnd);
    for (Row& row : m_rows) {
        row.text = storedText(row.vehicle);
        // The tick starts as the stored reading's own flag, and is false when there is no stored
        // reading.
        row.confirmedZero = row.vehicle.stored && row.vehicle.stored->confirmedZero;
    }
}

std::string MonthEndSheet::valueText(std::size_t row) const {
    const std::string& typed = m_rows.at(row).text;
    const auto value = parseOdometer(typed);
    // For example, "184600" is shown as "184,600", while "abc" or an empty cell stays as typed.
    return value ? formatNumber(*value) : typed;
}

void MonthEndSheet::setText(std::size_t row, std::string text) {
    Row& target = m_rows.at(row);
    target.text = std::move(text);
    // The store's refusal was about the old text, so it is dropped once the text changes.
    target.storeRefusal.reset();
}

void MonthEndSheet::setConfirmedZero(std::size_t row, bool confirmed) {
    m_rows.at(row).confirmedZero = confirmed;
}

// The checks run in this order: below previous, above next, then the correction bounds, which
// apply only when the value differs from the stored one. A value equal to a neighbour passes.
// Without any of these, the store's last refusal is returned.
std::optional<std::string> MonthEndSheet::refusal(const Row& row, std::int64_t value) const {
    const SheetVehicle& vehicle = row.vehicle;
    if (vehicle.previous && value < vehicle.previous->odometer) {
        return kReadingBelowPrevious;
    }
    if (vehicle.next && vehicle.next->odometer < value) {
        return kReadingAboveNext;
    }
    if (vehicle.stored && value != vehicle.stored->odometer) {
        if (vehicle.correctionCeiling && *vehicle.correctionCeiling < value) {
            return kCorrectionAboveRemoval;
        }
        if (vehicle.correctionFloor && *vehicle.correctionFloor > value) {
            return kCorrectionBelowMounting;
        }
    }
    return row.storeRefusal;
}

RowStatus MonthEndSheet::status(std::size_t index) const {
    const Row& row = m_rows.at(index);
    const SheetVehicle& vehicle = row.vehicle;
    RowStatus status;
    status.usedByHistory = vehicle.stored && vehicle.stored->usageCount > 0;
    if (status.usedByHistory) {
        status.notice = meterUsageNotice(*vehicle.stored);
    }
    // An empty or blank row reports only its history notice; it has no value and is not pending.
    if (trim(row.text).empty()) {
        return status;
    }
    status.value = parseOdometer(row.text);
    if (!status.value) {
        status.tone = RowTone::error;
        status.text = checkOdometerText(row.text).value_or(kOdometerMessage);
        return status;
    }
    const std::int64_t value = *status.value;
    if (vehicle.previous) {
        status.distance = value - vehicle.previous->odometer;
    }
    // Without a previous reading the distance is none, and comparing none with 0 gives false.
    status.zeroDistance = status.distance == 0;
    const bool valueChanged = !vehicle.stored || value != vehicle.stored->odometer;
    // When nothing is stored, valueChanged is true, so the short-circuit keeps vehicle.stored from
    // being dereferenced. Changing only the tick on a zero-distance month still makes the row
    // pending.
    status.pending =
        valueChanged || (status.zeroDistance && row.confirmedZero != vehicle.stored->confirmedZero);
    // A correction needs both a changed value and a stored reading that installations use.
    status.correction = status.pending && status.usedByHistory && valueChanged;

    if (const auto refused = refusal(row, value)) {
        status.tone = RowTone::error;
        status.text = *refused;
        return status;
    }
    if (status.zeroDistance) {
        // A confirmed zero is shown muted; an unconfirmed one is a warning.
        status.tone = row.confirmedZero ? RowTone::muted : RowTone::warning;
        status.text = row.confirmedZero ? meterKindText(true) : kZeroUnconfirmed;
        return status;
    }
    if (status.distance && vehicle.averageMonthlyKm && *vehicle.averageMonthlyKm > 0) {
        // A reading months after the previous one covers all of them.
        const int months = std::max(1, Date::parse(vehicle.previous->date).monthsUntil(m_monthEnd));
        if (double(*status.distance) > kUnusualDistanceFactor * *vehicle.averageMonthlyKm * months) {
            status.tone = RowTone::warning;
            status.text = unusualDistanceText(*vehicle.averageMonthlyKm);
            return status;
        }
    }
    // A correction asks for the history update. A stored row that is not a correction is muted and
    // says whether it has changed.
    if (status.correction) {
        status.tone = RowTone::notice;
        status.text = meterConfirmText(vehicle.stored->usageCount);
    } else if (vehicle.stored) {
        status.tone = RowTone::muted;
        status.text = status.pending ? kStoredChangedText : kStoredText;
    }
    return status;
}

// Each pasted line goes through setText, which also clears that row's store refusal. Lines past
// the last row are only counted.
std::size_t MonthEndSheet::paste(std::size_t first, std::string_view clipboard) {
    const std::vector<std::string> lines = pastedColumn(clipboard);
    std::size_t overflow = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (first + k < m_rows.size()) {
            setText(first + k, lines[k]);
        } else {
            ++overflow;
        }
    }
    return overflow;
}

// status is worked out again for every row on each call.
std::vector<std::size_t> MonthEndSheet::rowsWhere(bool (*test)(const RowStatus&)) const {
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (test(status(row))) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<std::size_t> MonthEndSheet::pendingRows() const {
    return rowsWhere([](const RowStatus& status) { return status.pending; });
}

std::vector<std::size_t> MonthEndSheet::refusedRows() const {
    return rowsWhere([](const RowStatus& status) { return status.tone == RowTone::error; });
}

std::vector<std::size_t> MonthEndSheet::corrections() const {
    return rowsWhere([](const RowStatus& status) { return status.correction; });
}

// A tick on a month that has distance is saved as false.
bool MonthEndSheet::savedConfirmedZero(const Row& row, const RowStatus& status) const {
    // The confirmation means something only for a month without distance.
    return status.zeroDistance && row.confirmedZero;
}

std::vector<MeterRecord> MonthEndSheet::records(const std::vector<std::size_t>& rows) const {
    std::vector<MeterRecord> records;
    records.reserve(rows.size());
    for (const std::size_t index : rows) {
        const RowStatus rowStatus = status(index);
        const Row& row = m_rows.at(index);
        // status returns before setting pending when the text is empty or does not parse, so
        // pending rows always have a value and the 0 fallback is not reached for them.
        records.push_back(MeterRecord{row.vehicle.id, m_monthEnd, rowStatus.value.value_or(0),
                                      savedConfirmedZero(row, rowStatus)});
    }
    return records;
}

void MonthEndSheet::markRefusals(const std::vector<std::size_t>& rows,
                                 const std::vector<RowRefusal>& refusals) {
    for (const RowRefusal& refusal : refusals) {
        // refusal.index points into `rows`, the list given to records, and is mapped back to a
        // sheet row. An index out of range throws through at().
        m_rows.at(rows.at(refusal.index)).storeRefusal = refusal.message;
    }
}

std::string sheetSaveText(std::size_t pending) {
    return pending == 0 ? "保存" : std::to_string(pending) + "台分を保存";
}

std::string sheetValueCellName(const std::string& unitName) {
    return unitName + " 今回（km）";
}

std::string previousReadingText(const SheetVehicle& vehicle) {
    if (!vehicle.previous) {
        return "—";
    }
    // The previous reading's stored date text is parsed again, so it can be formatted for display.
    return formatDate(Date::parse(vehicle.previous->date)) + "・" +
           odometerCellText(vehicle.previous->odometer);
}

std::string sheetDistanceText(const std::optional<std::int64_t>& distance) {
    return distance ? odometerCellText(*distance) : std::string();
}

std::string correctionQuestionTitle() {
    return "履歴と一緒に更新しますか？";
}

std::string correctionQuestionText(const MonthEndSheet& sheet, const std::vector<std::size_t>& rows) {
    std::string text =
        "次の車両のメーター値はタイヤの取付・取り外し履歴で使用中です。保存すると関連する履歴の"
        "メーター値と使用距離も自動更新します。\n";
    for (const std::size_t row : rows) {
        const SheetVehicle& vehicle = sheet.vehicle(row);
        const RowStatus status = sheet.status(row);
        // This expects rows that are corrections, so `stored` is present. Without usageTires the
        // parentheses are left empty.
        text += "\n・" + vehicle.unitName + "（" + vehicle.stored->usageTires.value_or("") + "）　" +
                odometerCellText(vehicle.stored->odometer) + " → " +
                odometerCellText(status.value.value_or(0));
    }
    return text;
}

} // namespace rolvane
