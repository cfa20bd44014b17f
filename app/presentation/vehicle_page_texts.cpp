/*
 * Turns a vehicle's status and its meter readings into the cell texts and row-menu entries of the
 * vehicle and meter tables. Each meter row's chip and menu entries depend only on whether its
 * usageCount is zero.
 */
#include "presentation/vehicle_page_texts.h"

#include "presentation/formats.h"

namespace rolvane {

std::string vehicleStatusText(bool active) {
    return active ? "使用中" : "使用終了";
}

std::string odometerCellText(std::int64_t odometer) {
    return formatNumber(odometer) + " km";
}

std::string meterKindText(bool confirmedZero) {
    return confirmedZero ? "走行0km確認済み" : "通常";
}

std::string usageChipLabel(const MeterRow& row) {
    if (row.usageCount == 0) {
        return {};
    }
    // A used reading without a tire list still gets its count, as "（n件）" after an empty name.
    return row.usageTires.value_or("") + "（" + std::to_string(row.usageCount) + "件）";
}

std::string meterEditEntryText(const MeterRow& row) {
    return row.usageCount == 0 ? kEditEntryText : "履歴と一緒に修正";
}

std::string meterDeleteEntryText(const MeterRow& row) {
    return meterDeletable(row) ? kDeleteEntryText : "削除不可（履歴で使用中）";
}

bool meterDeletable(const MeterRow& row) {
    return row.usageCount == 0;
}

} // namespace rolvane
