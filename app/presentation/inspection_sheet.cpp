/*
 * Builds an inspection round from the controller's lists, with one row per mounted tire whose tire
 * is known, and keeps each row's typed depth and its status in step. The constructor indexes
 * vehicles, tires, inspections and replacements by id, sorts the active installations into vehicle
 * and walk order, and fills each row's RoundTire once. Every change to a row's text or store
 * refusal goes through updateStatus, so status() always matches the text. Saving takes the row
 * indices from pendingRows or warnedRows, passes them to records(), and gives the store's refusals
 * back to markRefusals with that same index list.
 */
#include "presentation/inspection_sheet.h"

#include "domain/calculations.h"
#include "domain/number_parsing.h"
#include "domain/text_rules.h"
#include "domain/tire_distance.h"
#include "domain/tread_rules.h"
#include "presentation/diagram_geometry.h"
#include "presentation/formats.h"
#include "presentation/plan_texts.h"
#include "presentation/tire_forms.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace rolvane {

namespace {

// The warning question lists this many rows, then how many more there are.
constexpr std::size_t kListedWarnings = 20;

// An inspection belongs to the round when it lies nearer the round's date than the date of the round
// before (the interval earlier): after the middle of the two.
std::string roundMidpoint(const Date& date, int intervalMonths) {
    // Integer division rounds the half down. For example, a round dated 2024-04-15 with a 3-month
    // interval goes back to 2024-01-15, which is 91 days earlier; 91 / 2 = 45 days on gives a
    // midpoint of 2024-02-29. The result is text because readInspections compares it with
    // inspection dates as strings.
    const Date previousRound = detail::addMonthsClamped(date, -intervalMonths);
    return previousRound.addDays((date.dayNumber() - previousRound.dayNumber()) / 2).text();
}

// Each tire's own rows of a list, in list order.
template <typename Row>
std::unordered_map<std::int64_t, std::vector<const Row*>> byTire(const std::vector<Row>& rows) {
    // The pointers point into `rows`, so the map is usable only while that vector lives and stays
    // unchanged; the constructor keeps both in its own scope.
    std::unordered_map<std::int64_t, std::vector<const Row*>> result;
    for (const Row& row : rows) {
        result[row.tireId].push_back(&row);
    }
    return result;
}

// Gives an empty vector for a tire with no rows. The copies let the RoundTire keep its history
// after the controller's lists are gone.
template <typename Row>
std::vector<Row> copies(const std::unordered_map<std::int64_t, std::vector<const Row*>>& rows,
                        std::int64_t tireId) {
    std::vector<Row> result;
    if (const auto found = rows.find(tireId); found != rows.end()) {
        result.reserve(found->second.size());
        for (const Row* row : found->second) {
            result.push_back(*row);
        }
    }
    return result;
}

// The previous and stored inspections, and whether the round has one yet.
void readInspections(RoundTire& round, const Date& date, const std::string& midpoint) {
    // Several rows on the round date leave the last one as stored. Among earlier rows only a
    // strictly later date replaces previous, so a tie keeps the first. Any inspection dated after
    // the midpoint clears uninspected, including the stored one and any dated after the round.
    const std::string day = date.text();
    for (const InspectionRow& inspection : round.inspections) {
        if (inspection.inspectionDate == day) {
            round.stored = inspection;
        } else if (inspection.inspectionDate < day &&
                   (!round.previous || round.previous->inspectionDate < inspection.inspectionDate)) {
            round.previous = inspection;
        }
        if (inspection.inspectionDate > midpoint) {
            round.uninspected = false;
        }
    }
}

} // namespace

// A vehicle or tire without an id is indexed under 0. With duplicate ids, emplace keeps the first.
InspectionSheet::InspectionSheet(const InspectionInputs& inputs, const Date& date) : m_date(date) {
    std::unordered_map<std::int64_t, std::size_t> vehicleOrder;
    std::unordered_map<std::int64_t, const Vehicle*> vehicles;
    for (std::size_t i = 0; i < inputs.vehicles.size(); ++i) {
        const Vehicle& vehicle = inputs.vehicles[i];
        vehicleOrder.emplace(vehicle.id.value_or(0), i);
        vehicles.emplace(vehicle.id.value_or(0), &vehicle);
    }
    std::unordered_map<std::int64_t, const Tire*> tires;
    for (const Tire& tire : inputs.tires) {
        tires.emplace(tire.id.value_or(0), &tire);
    }
    const auto inspections = byTire(inputs.treadInspections);
    const auto replacements = byTire(inputs.replacementRecords);
    const TireDistances distances(inputs.installationRows, inputs.meterRows);
    const std::string midpoint = roundMidpoint(date, inputs.intervalMonths);

    // Tuples sort by vehicle order, then walk index, then installation id. Installations of
    // vehicles missing from the list get index vehicles.size() and so sort after every listed
    // vehicle.
    std::vector<std::tuple<std::size_t, std::size_t, std::int64_t, const InstallationRow*>> mounted;
    for (const InstallationRow& installation : inputs.activeInstallations) {
        const auto order = vehicleOrder.find(installation.vehicleId);
        mounted.emplace_back(order == vehicleOrder.end() ? inputs.vehicles.size() : order->second,
                             diagram::walkIndex(tirePositionByName(installation.position)), installation.id,
                             &installation);
    }
    std::sort(mounted.begin(), mounted.end());
    m_rows.reserve(mounted.size());
    for (const auto& [vehicleIndex, walk, id, installation] : mounted) {
        // An installation whose tire is not in the tire list gets no row.
        const auto tire = tires.find(installation->tireId);
        if (tire == tires.end()) {
            continue;
        }
        Row row;
        RoundTire& round = row.tire;
        round.vehicleId = installation->vehicleId;
        round.unitName = installation->unitName;
        if (const auto vehicle = vehicles.find(installation->vehicleId); vehicle != vehicles.end()) {
            round.registrationNumber = vehicle->second->registrationNumber;
        }
        round.position = diagram::kWalkOrder.at(walk);
        round.tire = *tire->second;
        round.distance = distances.at(round.tire, date);
        round.inspections = copies(inspections, installation->tireId);
        round.replacements = copies(replacements, installation->tireId);
        readInspections(round, date, midpoint);
        // A stored depth fills the field but leaves typed false, so takeTypedFrom carries only
        // what the user typed.
        if (round.stored) {
            row.text = treadInputText(round.stored->treadDepth);
        }
        updateStatus(row);
        m_rows.push_back(std::move(row));
    }
}

void InspectionSheet::setText(std::size_t row, std::string text) {
    Row& target = m_rows.at(row);
    target.text = std::move(text);
    target.typed = true;
    // The refusal is dropped before the status is recomputed; otherwise the old refusal would keep
    // the row red after the user corrected it.
    target.storeRefusal.reset();
    updateStatus(target);
}

// Matching is by tire id, not row index, because the other date may have a different set or order
// of rows. Calling setText marks the carried rows as typed here too.
void InspectionSheet::takeTypedFrom(const InspectionSheet& other) {
    std::unordered_map<std::int64_t, const std::string*> typed;
    for (const Row& row : other.m_rows) {
        if (row.typed) {
            typed.emplace(row.tire.tire.id.value_or(0), &row.text);
        }
    }
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (const auto found = typed.find(m_rows[row].tire.tire.id.value_or(0)); found != typed.end()) {
            setText(row, *found->second);
        }
    }
}

// Checks run in a fixed order: empty text, unreadable number, the sheet's own tread rules, the
// store's refusal, a warning, and then the stored note. The first one that applies decides the
// tone and text. An empty or unreadable row is never pending. A refused row can still be pending,
// so callers check refusedRows before saving pendingRows.
InspectionStatus InspectionSheet::statusOf(const Row& row) const {
    const RoundTire& round = row.tire;
    InspectionStatus status;
    if (trim(row.text).empty()) {
        return status;
    }
    status.depth = parseTypedDecimal(row.text);
    if (!status.depth) {
        status.tone = RowTone::error;
        status.text = kTreadDepthMessage;
        return status;
    }
    // "-0" is 0, as the inspection dialog stores it.
    const double depth = *status.depth + 0.0;
    status.depth = depth;
    // For example, stored 6.5 and typed "6.5" give pending false and the muted kStoredText; typed
    // 6.0 gives pending.
    status.pending = !round.stored || depth != round.stored->treadDepth;
    if (auto refused = treadMeasurementRefusal(round.tire, m_date, depth)) {
        status.tone = RowTone::error;
        status.text = std::move(*refused);
        return status;
    }
    // The store's refusal comes after the sheet's own rules, so a rule message that still applies
    // is the one shown.
    if (row.storeRefusal) {
        status.tone = RowTone::error;
        status.text = *row.storeRefusal;
        return status;
    }
    // Only a changed depth is warned about; a stored depth shown again raises no question.
    if (status.pending) {
        status.warning = treadWarning(round.tire, round.inspections, round.replacements,
                                      {m_date.text(), depth, round.distance});
        if (status.warning) {
            status.tone = RowTone::warning;
            status.text = treadWarningText(*status.warning);
            return status;
        }
    }
    if (round.stored) {
        status.tone = RowTone::muted;
        status.text = status.pending ? kStoredChangedText : kStoredText;
    }
    return status;
}

std::vector<std::size_t> InspectionSheet::rowsShown(const RoundFilter& filter) const {
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const RoundTire& round = m_rows[row].tire;
        if ((!filter.vehicleId || round.vehicleId == *filter.vehicleId) &&
            (!filter.uninspectedOnly || round.uninspected)) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<std::pair<std::int64_t, std::string>> InspectionSheet::vehicles() const {
    std::vector<std::pair<std::int64_t, std::string>> result;
    for (const Row& row : m_rows) {
        // This lists each vehicle once only because the constructor's sort places a vehicle's rows
        // next to each other.
        if (result.empty() || result.back().first != row.tire.vehicleId) {
            result.emplace_back(row.tire.vehicleId, row.tire.unitName);
        }
    }
    return result;
}

std::size_t InspectionSheet::paste(const std::vector<std::size_t>& rows, std::string_view clipboard) {
    const std::vector<std::string> lines = pastedColumn(clipboard);
    const std::size_t filled = std::min(lines.size(), rows.size());
    for (std::size_t k = 0; k < filled; ++k) {
        setText(rows[k], lines[k]);
    }
    // For example, 5 pasted lines and 3 rows fill all 3 rows and return 2. Rows beyond the pasted
    // lines keep their text.
    return lines.size() - filled;
}

// A plain function pointer is enough because the callers pass lambdas without captures, which
// convert to it.
std::vector<std::size_t> InspectionSheet::rowsWhere(bool (*test)(const InspectionStatus&)) const {
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (test(m_rows[row].status)) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<std::size_t> InspectionSheet::pendingRows() const {
    return rowsWhere([](const InspectionStatus& status) { return status.pending; });
}

std::vector<std::size_t> InspectionSheet::refusedRows() const {
    return rowsWhere([](const InspectionStatus& status) { return status.tone == RowTone::error; });
}

std::vector<std::size_t> InspectionSheet::warnedRows() const {
    return rowsWhere([](const InspectionStatus& status) { return status.warning.has_value(); });
}

std::vector<InspectionRecord> InspectionSheet::records(const std::vector<std::size_t>& rows) const {
    std::vector<InspectionRecord> records;
    records.reserve(rows.size());
    for (const std::size_t index : rows) {
        const Row& row = m_rows.at(index);
        const RoundTire& round = row.tire;
        // A row without a parsed depth would be written as 0, so `rows` should come from
        // pendingRows without refused rows. Keeping the stored notes stops a same-day replacement
        // from wiping them.
        records.push_back({round.tire.id.value_or(0), m_date, row.status.depth.value_or(0),
                           round.stored ? round.stored->notes : std::string()});
    }
    return records;
}

void InspectionSheet::markRefusals(const std::vector<std::size_t>& rows,
                                   const std::vector<RowRefusal>& refusals) {
    for (const RowRefusal& refusal : refusals) {
        // refusal.index counts within `rows`, the list given to records(), and is mapped back to a
        // sheet row through it.
        Row& row = m_rows.at(rows.at(refusal.index));
        row.storeRefusal = refusal.message;
        updateStatus(row);
    }
}

std::size_t overdueInspections(const std::vector<InstallationRow>& activeInstallations,
                               const std::vector<InspectionRow>& treadInspections, const Date& today,
                               int intervalMonths) {
    // Each tire's newest inspection date, held as a pointer into treadInspections.
    std::unordered_map<std::int64_t, const std::string*> newest;
    for (const InspectionRow& inspection : treadInspections) {
        const std::string*& date = newest[inspection.tireId];
        if (!date || *date < inspection.inspectionDate) {
            date = &inspection.inspectionDate;
        }
    }
    const std::string due = detail::addMonthsClamped(today, -intervalMonths).text();
    return std::size_t(std::count_if(
        activeInstallations.begin(), activeInstallations.end(), [&](const InstallationRow& installation) {
            const auto found = newest.find(installation.tireId);
            const std::string& since = found == newest.end() ? installation.startDate : *found->second;
            // A tire is overdue when its date is on or before the due day. For example, today
            // 2024-06-10 with 3 months gives 2024-03-10: a newest inspection on 2024-03-10 counts,
            // and one on 2024-03-11 does not. A tire never inspected counts from its installation
            // start date.
            return since <= due;
        }));
}

std::string overdueInspectionsBanner(std::size_t overdue, int intervalMonths) {
    // With nothing overdue the banner is empty text.
    if (overdue == 0) {
        return {};
    }
    return "点検の間隔（" + averageMonthsText(intervalMonths) + "）を過ぎた取付中のタイヤがあります（" +
           std::to_string(overdue) + "本）";
}

std::string uninspectedOnlyDescription(int intervalMonths) {
    return "点検日までの" + averageMonthsText(intervalMonths) + "の後半に点検したタイヤを除きます。";
}

std::string roundSaveText(std::size_t pending) {
    return pending == 0 ? "保存" : std::to_string(pending) + "本を保存";
}

std::string roundValueCellName(const RoundTire& tire) {
    return tire.unitName + " " + std::string(label(tire.position)) + " " + tire.tire.number + " 今回（mm）";
}

std::string previousInspectionText(const RoundTire& tire) {
    if (!tire.previous) {
        return "—";
    }
    return formatDate(Date::parse(tire.previous->inspectionDate)) + "・" +
           treadDepthText(tire.previous->treadDepth);
}

// Every row passed must carry a warning, because it is dereferenced; warnedRows gives such rows.
// With 25 rows, 20 are listed, followed by "ほか5本".
std::string warningQuestionText(const InspectionSheet& sheet, const std::vector<std::size_t>& rows) {
    std::string text =
        "次のタイヤの残り溝は確認が必要です。測り直して値が正しければ、このまま保存できます。\n";
    for (std::size_t k = 0; k < std::min(rows.size(), kListedWarnings); ++k) {
        const RoundTire& tire = sheet.tire(rows[k]);
        const InspectionStatus& status = sheet.status(rows[k]);
        text += "\n・" + tire.unitName + " " + std::string(label(tire.position)) + " " + tire.tire.number +
                "　" + treadInputText(status.depth.value_or(0)) + "mm" + "：" +
                std::string(treadWarningText(*status.warning));
    }
    if (rows.size() > kListedWarnings) {
        text += "\n・ほか" + std::to_string(rows.size() - kListedWarnings) + "本";
    }
    return text;
}

} // namespace rolvane
