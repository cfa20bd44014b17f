/*
 * Tests the meter-reading form and table texts. The tests cover parsing and checking typed
 * odometer values, choosing the vehicle a new reading starts with, and the labels and permissions
 * that change once a reading is used by mounting history (a usageCount above zero). reading()
 * builds one fixed stored reading that differs only in its usage.
 */
#include "presentation/meter_form.h"
#include "presentation/vehicle_page_texts.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

MeterRow reading(std::int64_t usageCount, std::optional<std::string> usageTires = std::nullopt) {
    MeterRow row;
    row.id = 3;
    row.vehicleId = 2;
    row.recordDate = "2024-01-31";
    row.odometer = 12345;
    row.unitName = "1号車";
    row.usageCount = usageCount;
    row.usageTires = std::move(usageTires);
    return row;
}

// Commas are dropped wherever they stand ("1,2,3" gives 123). Spaces around the value, ideographic
// ones included, are trimmed, and full-width digits and commas are folded. Decimals, minus signs
// (full-width too), a value too large to hold, a lone comma and spaces inside the digits are all
// rejected.
TEST(MeterForm, OdometerIsAWholeNumberOfAtLeastZero) {
    const struct {
        std::string text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"12,345", 12345},       {"0", 0},
        {" 500 ", 500},          {"1,2,3", 123},
        {"", std::nullopt},      {"-1", std::nullopt},
        {"12.5", std::nullopt},  {"abc", std::nullopt},
        {",", std::nullopt},     {"99999999999999999999", std::nullopt},
        {"１２，３４５", 12345}, {"\u3000１２３ ", 123},
        {"－１", std::nullopt},  {"１２ ３４５", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseOdometer(c.text), c.value) << c.text;
        // checkOdometerText gives a message exactly when parseOdometer gives no value.
        EXPECT_EQ(checkOdometerText(c.text).has_value(), !c.value.has_value()) << c.text;
    }
    EXPECT_EQ(checkOdometerText("-5"), std::optional<std::string>("0以上のメーター値を入力してください。"));
}

// The space message appears only when what is left is all digits. "- 5" and "40 4a" get the
// general message.
TEST(MeterForm, ASpaceBetweenTheDigitsIsNamed) {
    const std::optional<std::string> space = "数字の間に空白があります。";
    const std::optional<std::string> other = "0以上のメーター値を入力してください。";
    for (const auto& [text, message] :
         std::vector<std::pair<std::string, std::optional<std::string>>>{{"404 013", space},
                                                                         {"１２\u3000３４５", space},
                                                                         {"404\t013 ", space},
                                                                         {"- 5", other},
                                                                         {"40 4a", other},
                                                                         {" 404013 ", std::nullopt}}) {
        EXPECT_EQ(checkOdometerText(text), message) << text;
    }
}

// The result is an index. If no vehicle is active it falls back to 0; with no vehicles it is
// empty.
TEST(MeterForm, NewReadingStartsWithTheFirstActiveVehicleElseTheFirst) {
    const Vehicle active{1, "1号車", "a", "", true};
    const Vehicle inactive{2, "2号車", "b", "", false};
    EXPECT_EQ(defaultMeterVehicle({}), std::nullopt);
    EXPECT_EQ(defaultMeterVehicle({active, inactive}), 0u);
    EXPECT_EQ(defaultMeterVehicle({inactive, active}), 1u);
    EXPECT_EQ(defaultMeterVehicle({inactive, inactive}), 0u);
    EXPECT_EQ(vehicleIndexById({active, inactive}, 2), 1u);
    EXPECT_EQ(vehicleIndexById({active, inactive}, 7), std::nullopt);
}

TEST(MeterForm, TextsOfAFreeAndAUsedReading) {
    const MeterRow free = reading(0);
    const MeterRow used = reading(2, "T001,T002");
    EXPECT_EQ(meterDialogTitle(false), "メーター入力");
    EXPECT_EQ(meterDialogTitle(true), "メーター記録を編集");
    // The edit field shows the value without grouping. The delete text groups it.
    EXPECT_EQ(odometerFieldText(used), "12345");
    // The confirm label depends only on the usage count.
    EXPECT_EQ(meterConfirmText(free.usageCount), "保存");
    EXPECT_EQ(meterConfirmText(used.usageCount), "履歴と一緒に更新");
    EXPECT_EQ(meterUsageNotice(free), "");
    EXPECT_EQ(meterUsageNotice(used), "この値はタイヤ T001,T002 の取付・取り外し履歴で使用中です。"
                                      "保存すると関連する履歴のメーター値と使用距離も自動更新します。");
    EXPECT_EQ(meterDeleteText(free), "1号車・2024-01-31・12,345 km");
}

TEST(MeterTable, CellAndMenuTexts) {
    const MeterRow free = reading(0);
    const MeterRow used = reading(2, "T001,T002");
    EXPECT_EQ(odometerCellText(12345), "12,345 km");
    EXPECT_EQ(odometerCellText(0), "0 km");
    EXPECT_EQ(odometerCellText(1234567), "1,234,567 km");
    EXPECT_EQ(meterKindText(true), "走行0km確認済み");
    EXPECT_EQ(meterKindText(false), "通常");
    EXPECT_EQ(vehicleStatusText(true), "使用中");
    EXPECT_EQ(vehicleStatusText(false), "使用終了");

    // The chip's count is usageCount, not the number of tire names listed.
    EXPECT_EQ(usageChipLabel(free), "");
    EXPECT_EQ(usageChipLabel(used), "T001,T002（2件）");
    // One tire mounted and removed at the same reading counts twice.
    EXPECT_EQ(usageChipLabel(reading(2, "T001")), "T001（2件）");

    EXPECT_EQ(meterEditEntryText(free), "編集");
    EXPECT_EQ(meterDeleteEntryText(free), "削除");
    EXPECT_TRUE(meterDeletable(free));
    // A used reading can be edited together with its history but cannot be deleted.
    EXPECT_EQ(meterEditEntryText(used), "履歴と一緒に修正");
    EXPECT_EQ(meterDeleteEntryText(used), "削除不可（履歴で使用中）");
    EXPECT_FALSE(meterDeletable(used));
}

} // namespace
} // namespace rolvane
