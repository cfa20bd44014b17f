/*
 * Writes a tire's history texts from its installation rows. historyLines walks the rows once to
 * build the period lines, the distance run and the current place. tireDetails and tireSummary both
 * build on it through summaryLines. movementPath reverses the rows to walk them oldest first and
 * puts the store between gaps.
 */
#include "presentation/tire_history_texts.h"

#include "domain/text_rules.h"
#include "presentation/formats.h"

namespace rolvane {

namespace {

std::string positionLabel(const std::string& storedName) {
    return std::string(label(tirePositionByName(storedName)));
}

// The tire's periods as the details text lists them, the distance they add up to and where the
// tire is now.
struct HistoryLines {
    std::vector<std::string> lines;
    std::int64_t distance = 0;
    std::string place;
};

HistoryLines historyLines(const TireHistory& history, const Tire& tire) {
    HistoryLines result;
    // -1 is the key looked up for a tire without an id.
    for (const InstallationRow* row : history.rowsOf(tire.id.value_or(-1))) {
        // An open installation is measured up to the vehicle's latest odometer.
        const auto end = row->endOdometer ? row->endOdometer : history.latestOdometer(row->vehicleId);
        const bool spare = tirePositionByName(row->position) == TirePosition::spare;
        // A spare slot, a missing end or an end below the start counts 0. A start of 10,000 and an
        // end of 22,345 give 12,345 km.
        const std::int64_t distance =
            (spare || !end || *end < row->startOdometer) ? 0 : *end - row->startOdometer;
        const std::string until =
            row->endDate ? formatDate(Date::parse(*row->endDate)) : std::string("使用中");
        result.lines.push_back(formatDate(Date::parse(row->startDate)) + "～" + until + "  " + row->unitName +
                               "・" + positionLabel(row->position) + "  " + formatNumber(distance) + "km");
        result.distance += distance;
        // The first open row gives the current place; when there is none the tire is "保管中".
        if (result.place.empty() && !row->endDate) {
            result.place = row->unitName + "・" + positionLabel(row->position);
        }
    }
    if (result.place.empty()) {
        result.place = "保管中";
    }
    return result;
}

// The lines between the first and the history: distance, replacement distance, brand and size.
std::vector<std::string> summaryLines(const Tire& tire, std::int64_t distance) {
    std::vector<std::string> lines;
    // A known initial distance is added: 12,345 plus 5,000 gives "17,345km". Otherwise only the
    // distance since management started is given.
    lines.push_back("累計使用距離: " + (tire.initialDistance
                                            ? formatNumber(distance + *tire.initialDistance) + "km"
                                            : "不明（管理開始後 " + formatNumber(distance) + "km）"));
    lines.push_back("交換目安: " + formatNumber(tire.replacementDistance) + "km");
    if (!tire.brand.empty() || !tire.size.empty()) {
        // trim drops the joining space when only one of brand and size is filled.
        lines.push_back("銘柄・サイズ: " + trim(tire.brand + " " + tire.size));
    }
    return lines;
}

} // namespace

std::string tireDetails(const TireHistory& history, const Tire& tire) {
    const HistoryLines periods = historyLines(history, tire);
    std::string text = tire.number + "  " + periods.place;
    for (const std::string& line : summaryLines(tire, periods.distance)) {
        text += "\n" + line;
    }
    text += "\n\n移動・取付履歴";
    if (periods.lines.empty()) {
        text += "\n履歴はありません";
    }
    for (const std::string& line : periods.lines) {
        text += "\n" + line;
    }
    return text;
}

std::string tireSummary(const TireHistory& history, const Tire& tire) {
    std::string text;
    for (const std::string& line : summaryLines(tire, historyLines(history, tire).distance)) {
        text += (text.empty() ? "" : "、") + line;
    }
    return text;
}

std::string movementPath(const TireHistory& history, const Tire& tire) {
    // Oldest first.
    const auto& newestFirst = history.rowsOf(tire.id.value_or(-1));
    const std::vector<const InstallationRow*> rows(newestFirst.rbegin(), newestFirst.rend());
    // The path starts at "新品購入" when there is a purchase date, and at "管理開始" otherwise.
    std::vector<std::string> parts{tire.purchaseDate ? "新品購入" : "管理開始"};
    std::optional<std::string> previousEnd;
    for (const InstallationRow* row : rows) {
        // The dates are compared as strings. A start later than the previous end puts the store in
        // between, while a start on the same day does not.
        if (previousEnd && *previousEnd < row->startDate) {
            parts.emplace_back("保管庫");
        }
        parts.push_back(row->unitName);
        previousEnd = row->endDate;
    }
    const bool mountedNow = !rows.empty() && !rows.back()->endDate;
    // A stored tire that is not mounted ends at the store, unless the path already ends there.
    if (!mountedNow && tire.status == TireStatus::stored && parts.back() != "保管庫") {
        parts.emplace_back("保管庫");
    }
    std::string path;
    for (const std::string& part : parts) {
        path += (path.empty() ? "" : " → ") + part;
    }
    return path;
}

} // namespace rolvane
