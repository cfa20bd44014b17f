/*
 * Builds the Japanese texts of the tire movement screen and its dialogs by joining vehicle names,
 * position labels, tire numbers and installation rows. Most place texts start from placeText, so a
 * change there also changes slot names, chooser titles, move summaries and the deletion entries.
 * Finished periods go through two private helpers, so the deletion list and the deletion question
 * show the same dates and distance. The functions keep no state and can be called in any order.
 */
#include "presentation/movement_texts.h"

#include "domain/tire_history.h"
#include "presentation/formats.h"

namespace rolvane {

std::string placeText(const std::string& unitName, TirePosition position) {
    return unitName + "・" + std::string(label(position));
}

// The row keeps its position as a stored name, which tirePositionByName turns back into a
// TirePosition so the label comes from the same label() used for live positions.
std::string placeText(const InstallationRow& row) {
    return placeText(row.unitName, tirePositionByName(row.position));
}

std::string activeVehicleCountText(std::size_t count) {
    return "登録車両 " + std::to_string(count) + "台";
}

std::string storedTireCountText(std::size_t count) {
    return "保管 " + std::to_string(count) + "本";
}

std::string emptySlotText(TirePosition position) {
    return std::string(label(position)) + "\n空き";
}

std::string occupiedPositionMessage(const std::string& unitName, TirePosition position,
                                    const std::string& tireNumber) {
    return unitName + "の" + std::string(label(position)) + "には" + tireNumber +
           "が取り付けられています。先に空けてください。";
}

std::string slotName(const std::string& unitName, TirePosition position,
                     const std::optional<std::string>& tireNumber) {
    // With no tire mounted, value_or supplies the empty-slot word, so the name still differs per
    // slot, e.g. "21号車・前左 空き".
    return placeText(unitName, position) + " " + tireNumber.value_or("空き");
}

std::string chipName(const TireDragData& data) {
    // An installation in the drag data means the tire is mounted and its place is named; without
    // one the tire is in storage.
    return data.tire.number + " " + (data.installation ? placeText(*data.installation) : "保管中");
}

std::string destinationPositionText(TirePosition position, const std::optional<std::string>& tireNumber) {
    return std::string(label(position)) + "（" + (tireNumber ? *tireNumber + " 取付中" : "空き") + "）";
}

std::string storedTireChoiceText(const Tire& tire, const std::string& tread) {
    // An empty size is replaced by a placeholder, so the three fields keep their ideographic-space
    // separators and their positions.
    return tire.number + "　" + (tire.size.empty() ? "サイズ未入力" : tire.size) + "　" + tread;
}

std::string storedTireChooserTitle(const std::string& unitName, TirePosition position) {
    return placeText(unitName, position) + "に取り付けるタイヤ";
}

std::string chooserTitle(const std::string& tireNumber) {
    return tireNumber + "の移動先";
}

std::string installTitle(const std::string& tireNumber, const std::string& unitName) {
    return tireNumber + "を" + unitName + "へ取り付け";
}

std::string moveTitle(const std::string& tireNumber) {
    return tireNumber + "を移動";
}

std::string removalTitle(const std::string& tireNumber) {
    return tireNumber + "を保管庫へ移動";
}

std::string historyTitle(const std::string& tireNumber) {
    return tireNumber + "の履歴・使用距離";
}

std::string deleteHistoryTitle(const std::string& tireNumber) {
    return tireNumber + "の終了済み履歴を削除";
}

std::string moveSummaryText(const InstallationRow& source, const std::string& targetUnitName,
                            TirePosition targetPosition) {
    return placeText(source) + "\n→ " + placeText(targetUnitName, targetPosition);
}

std::string moveSourceOdometerLabel(const std::string& unitName) {
    return unitName + "の移動時メーター（km）";
}

std::string moveTargetOdometerLabel(const std::string& unitName) {
    return unitName + "の取付時メーター（km）";
}

std::string removalOdometerLabel(const std::string& unitName) {
    return unitName + "の取り外し時メーター（km）";
}

// std::to_string writes plain digits with no thousands separator (123456 gives "123456"), and no
// reading leaves the field empty instead of showing 0.
std::string odometerFieldText(std::optional<std::int64_t> latestReading) {
    return latestReading ? std::to_string(*latestReading) : std::string();
}

// Both results are the same words as entries of kRemovalReasons (the second and third), so a
// move's reason matches one a removal can also give.
std::string moveReason(bool rotation) {
    return rotation ? "ローテーション" : "車両移動";
}

namespace {

// An open installation has no end date, so the text ends after the tilde with nothing following
// it.
std::string periodDates(const InstallationRow& row) {
    return row.startDate + " ～ " + row.endDate.value_or("");
}

// formatNumber adds thousands separators, e.g. 10000 becomes "10,000km".
std::string periodDistanceText(const InstallationRow& row) {
    return formatNumber(periodDistance(row)) + "km";
}

} // namespace

std::string finishedPeriodText(const InstallationRow& row) {
    return periodDates(row) + "  " + periodDistanceText(row);
}

std::string deleteHistoryQuestionText(const InstallationRow& row) {
    // Place, dates and distance each take a line, then a blank line before the note about
    // recalculation.
    return placeText(row) + "\n" + periodDates(row) + "\n" + periodDistanceText(row) +
           "\n\n削除後、累計使用距離と交換予測が自動的に再計算されます。";
}

std::string deleteHistoryEntryName(const InstallationRow& row) {
    // Unlike finishedPeriodText, the stored dates are parsed and rewritten in Japanese form;
    // without an end date the text after the range mark stays empty.
    const std::string end = row.endDate ? japaneseDateText(Date::parse(*row.endDate)) : std::string();
    return placeText(row) + " " + japaneseDateText(Date::parse(row.startDate)) + "〜" + end + " の履歴を削除";
}

} // namespace rolvane
