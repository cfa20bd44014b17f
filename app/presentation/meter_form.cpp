/*
 * Parses and checks the odometer value typed into the meter form, and builds the form's texts: its
 * title, its confirm label, the notice for a reading in use, and the delete summary. parseOdometer
 * converts full-width characters with halfWidth, parses a whole number and refuses negatives.
 * checkOdometerText runs the same parse again on the text without spaces, which separates a value
 * split by a space from any other bad entry. The vehicle helpers return positions in the given
 * list, not ids.
 */
#include "presentation/meter_form.h"

#include "domain/number_parsing.h"
#include "domain/text_rules.h"
#include "presentation/formats.h"

#include <algorithm>

namespace rolvane {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

// The text without its spaces, ideographic ones included.
std::string withoutSpaces(std::string_view text) {
    std::string result;
    // The index moves by the width of whatever it consumed, so an ideographic space is skipped as
    // one unit of kIdeographicSpace.size() bytes instead of being copied a byte at a time.
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(kIdeographicSpace)) {
            at += kIdeographicSpace.size();
        } else if (text[at] == ' ' || text[at] == '\t') {
            ++at;
        } else {
            result += text[at++];
        }
    }
    return result;
}

} // namespace

std::optional<std::int64_t> parseOdometer(std::string_view text) {
    const auto value = parseWholeNumber(halfWidth(text));
    // A value that parses but is negative is refused in the same way as text that does not parse.
    if (!value || *value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> checkOdometerText(std::string_view text) {
    if (parseOdometer(text)) {
        return std::nullopt;
    }
    // Spaces around the value are allowed; one left inside is the problem when removing it helps.
    if (parseOdometer(withoutSpaces(text))) {
        // For example, "404 013" fails but "404013" parses, so the space is named instead of the
        // general message.
        return kOdometerSpaceMessage;
    }
    // Text that still fails with its spaces removed, such as "abc" or a negative number, gets the
    // general message.
    return kOdometerMessage;
}

std::optional<std::size_t> defaultMeterVehicle(const std::vector<Vehicle>& vehicles) {
    if (vehicles.empty()) {
        return std::nullopt;
    }
    const auto active =
        std::find_if(vehicles.begin(), vehicles.end(), [](const Vehicle& v) { return v.active; });
    // This is a position in `vehicles`, not an id. If no vehicle is active it falls back to index
    // 0, and an active third vehicle gives 2.
    return active == vehicles.end() ? 0 : std::size_t(active - vehicles.begin());
}

std::optional<std::size_t> vehicleIndexById(const std::vector<Vehicle>& vehicles, std::int64_t id) {
    const auto found =
        std::find_if(vehicles.begin(), vehicles.end(), [id](const Vehicle& v) { return v.id == id; });
    if (found == vehicles.end()) {
        return std::nullopt;
    }
    return std::size_t(found - vehicles.begin());
}

std::string meterDialogTitle(bool correction) {
    return correction ? "メーター記録を編集" : "メーター入力";
}

std::string odometerFieldText(const MeterRow& row) {
    return std::to_string(row.odometer);
}

std::string meterUsageNotice(const MeterRow& row) {
    if (row.usageCount == 0) {
        return {};
    }
    // Without usageTires the name is left empty, and the rest of the sentence stays the same.
    return "この値はタイヤ " + row.usageTires.value_or("") +
           " の取付・取り外し履歴で使用中です。保存すると関連する履歴のメーター値と使用距離も自動更新します"
           "。";
}

std::string meterConfirmText(std::int64_t usageCount) {
    return usageCount == 0 ? "保存" : "履歴と一緒に更新";
}

std::string meterDeleteText(const MeterRow& row) {
    return row.unitName + "・" + row.recordDate + "・" + formatNumber(row.odometer) + " km";
}

} // namespace rolvane
