#include "presentation/tire_history_texts.h"

#include "domain/text_rules.h"
#include "presentation/formats.h"

namespace rolvane {

namespace {

std::string positionLabel(const std::string& storedName) {
    return std::string(label(tirePositionByName(storedName)));
}

} // namespace

std::string tireDetails(const TireHistory& history, const Tire& tire) {
    const auto& rows = history.rowsOf(tire.id.value_or(-1));
    std::int64_t sum = 0;
    std::vector<std::string> historyLines;
    std::string place;
    for (const InstallationRow* row : rows) {
        const auto end = row->endOdometer ? row->endOdometer : history.latestOdometer(row->vehicleId);
        const bool spare = tirePositionByName(row->position) == TirePosition::spare;
        const std::int64_t distance =
            (spare || !end || *end < row->startOdometer) ? 0 : *end - row->startOdometer;
        const std::string until =
            row->endDate ? formatDate(Date::parse(*row->endDate)) : std::string("使用中");
        historyLines.push_back(formatDate(Date::parse(row->startDate)) + "～" + until + "  " + row->unitName +
                               "・" + positionLabel(row->position) + "  " + formatNumber(distance) + "km");
        sum += distance;
        if (place.empty() && !row->endDate) {
            place = row->unitName + "・" + positionLabel(row->position);
        }
    }
    if (place.empty()) {
        place = "保管中";
    }

    std::string text = tire.number + "  " + place + "\n";
    text += "累計使用距離: ";
    text += tire.initialDistance ? formatNumber(sum + *tire.initialDistance) + "km"
                                 : "不明（管理開始後 " + formatNumber(sum) + "km）";
    text += "\n交換目安: " + formatNumber(tire.replacementDistance) + "km";
    if (!tire.brand.empty() || !tire.size.empty()) {
        text += "\n銘柄・サイズ: " + trim(tire.brand + " " + tire.size);
    }
    text += "\n\n移動・取付履歴";
    if (historyLines.empty()) {
        text += "\n履歴はありません";
    }
    for (const std::string& line : historyLines) {
        text += "\n" + line;
    }
    return text;
}

std::string movementPath(const TireHistory& history, const Tire& tire) {
    // Oldest first.
    const auto& newestFirst = history.rowsOf(tire.id.value_or(-1));
    const std::vector<const InstallationRow*> rows(newestFirst.rbegin(), newestFirst.rend());
    std::vector<std::string> parts{tire.purchaseDate ? "新品購入" : "管理開始"};
    std::optional<std::string> previousEnd;
    for (const InstallationRow* row : rows) {
        if (previousEnd && *previousEnd < row->startDate) {
            parts.emplace_back("保管庫");
        }
        parts.push_back(row->unitName);
        previousEnd = row->endDate;
    }
    const bool mountedNow = !rows.empty() && !rows.back()->endDate;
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
