/*
 * Tests MonthEndSheet, the table with one row per active vehicle for entering odometer readings on
 * a month-end date. Each row holds the vehicle's previous and next stored readings, its average
 * monthly distance and any stored value for the date. Typed text yields a RowStatus with a tone,
 * message, distance from the previous reading, and pending and correction flags. Pending rows
 * become records, and refusals from the store are marked back onto the rows by their position in
 * the saved list. pastedColumn, which splits clipboard text into one value per line, is tested
 * here too.
 */
#include "presentation/month_end_sheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rolvane {
namespace {

using ::testing::ElementsAre;

// usageTires is set only when a name list is given, so a free reading keeps it empty.
MeterRow monthEndReading(std::int64_t vehicle, const char* date, std::int64_t odometer,
                         std::int64_t usageCount = 0, const char* usageTires = nullptr) {
    MeterRow row;
    row.vehicleId = vehicle;
    row.recordDate = date;
    row.odometer = odometer;
    row.usageCount = usageCount;
    if (usageTires) {
        row.usageTires = usageTires;
    }
    return row;
}

InstallationRow monthEndInstallation(std::int64_t vehicle, const char* start, std::int64_t startOdometer,
                                     std::optional<std::string> end = std::nullopt,
                                     std::optional<std::int64_t> endOdometer = std::nullopt) {
    InstallationRow row;
    row.vehicleId = vehicle;
    row.startDate = start;
    row.startOdometer = startOdometer;
    row.endDate = std::move(end);
    row.endOdometer = endOdometer;
    return row;
}

// The sheet for the end of May 2024:
// 1号車 runs 5,000 km a month and is not read yet; 2号車 is read, and T3 was mounted and taken off at
// that reading; 3号車 has left service; 4号車 has no readings; 5号車 is read and T4 was mounted at it.
struct MayFixture {
    std::vector<Vehicle> vehicles{
        {1, "1号車", "品川 100 あ 1", "", true},  {2, "2号車", "品川 100 あ 2", "", true},
        {3, "3号車", "品川 100 あ 3", "", false}, {4, "4号車", "品川 100 あ 4", "", true},
        {5, "5号車", "品川 100 あ 5", "", true},
    };
    std::vector<MeterRow> meterRows{
        monthEndReading(2, "2024-06-30", 13000),          monthEndReading(2, "2024-05-31", 12000, 2, "T3"),
        monthEndReading(5, "2024-05-31", 20000, 1, "T4"), monthEndReading(1, "2024-04-30", 50000),
        monthEndReading(2, "2024-04-30", 10000),          monthEndReading(3, "2024-04-30", 7000),
        monthEndReading(5, "2024-04-30", 18000),          monthEndReading(1, "2024-03-31", 45000),
    };
    std::vector<InstallationRow> installations{
        monthEndInstallation(2, "2024-05-31", 12000, "2024-05-31", 12000),
        monthEndInstallation(5, "2024-05-31", 20000),
    };

    // Sheets are for 2024-05-31.
    MonthEndSheet sheet() const {
        return MonthEndSheet({vehicles, meterRows, installations, 3}, {2024, 5, 31});
    }
};

// 3号車 has left service and gets no row, so the four indexes map to vehicles 1, 2, 4 and 5.
enum MonthEndRow : std::size_t { truck1, truck2, truck4, truck5 };

TEST(MonthEndSheet, OneRowPerActiveVehicleInOrderWithItsNeighbours) {
    const MonthEndSheet sheet = MayFixture().sheet();
    ASSERT_EQ(sheet.size(), 4u);
    EXPECT_EQ(sheet.vehicle(truck1).unitName, "1号車");
    EXPECT_EQ(sheet.vehicle(truck4).unitName, "4号車");
    EXPECT_EQ(previousReadingText(sheet.vehicle(truck1)), "2024/04/30・50,000 km");
    EXPECT_EQ(previousReadingText(sheet.vehicle(truck4)), "—");
    // 45,000 on 03-31 and 50,000 on 04-30 give 5,000 km a month.
    EXPECT_EQ(sheet.vehicle(truck1).averageMonthlyKm, 5000.0);
    EXPECT_EQ(sheet.text(truck1), "");
    // The stored value is shown without grouping as the row's text.
    EXPECT_EQ(sheet.text(truck2), "12000") << "a stored reading shows in its row";
    EXPECT_EQ(sheet.vehicle(truck2).next->odometer, 13000);
    EXPECT_TRUE(sheet.pendingRows().empty());
}

struct StatusCase {
    MonthEndRow row;
    const char* text;
    bool confirmedZero;
    RowTone tone;
    const char* status;
    std::optional<std::int64_t> distance;
    bool pending;
    bool correction;
};

const char* const kZero = "走行0kmです。確認済みならチェック";
const char* const kUnusual = "月平均（5,000 km）の3倍を超えています。";

// distance is the typed value minus the previous reading. For example, 49,999 − 50,000 = −1 is
// refused but still pending, and 55,000 − 50,000 = 5,000.
TEST(MonthEndSheet, StatusOfEachTypedValue) {
    const StatusCase cases[] = {
        {truck1, " ", false, RowTone::plain, "", std::nullopt, false, false},
        {truck1, "abc", false, RowTone::error, "0以上のメーター値を入力してください。", std::nullopt, false,
         false},
        {truck1, "55 000", false, RowTone::error, "数字の間に空白があります。", std::nullopt, false, false},
        {truck1, "49,999", false, RowTone::error, "前回のメーター値より小さい値は登録できません。", -1, true,
         false},
        {truck1, "５５，０００", false, RowTone::plain, "", 5000, true, false},
        {truck1, "50000", false, RowTone::warning, kZero, 0, true, false},
        {truck1, "50000", true, RowTone::muted, "走行0km確認済み", 0, true, false},
        {truck1, "65000", false, RowTone::plain, "", 15000, true, false},
        {truck1, "65001", false, RowTone::warning, kUnusual, 15001, true, false},
        {truck4, "0", false, RowTone::plain, "", std::nullopt, true, false},
        {truck5, "20000", false, RowTone::muted, "登録済み", 2000, false, false},
        {truck5, "20500", false, RowTone::notice, "履歴と一緒に更新", 2500, true, true},
        {truck2, "13001", false, RowTone::error, "次回のメーター値より大きい値は登録できません。", 3001, true,
         true},
        {truck2, "12500", false, RowTone::error, "修正値が同じタイヤの取り外し時メーターを超えています。",
         2500, true, true},
        {truck2, "11000", false, RowTone::error, "修正値が同じタイヤの取付時メーターより小さくなっています。",
         1000, true, true},
    };
    for (const StatusCase& c : cases) {
        MonthEndSheet sheet = MayFixture().sheet();
        sheet.setText(c.row, c.text);
        sheet.setConfirmedZero(c.row, c.confirmedZero);
        const RowStatus status = sheet.status(c.row);
        const std::string name = sheet.vehicle(c.row).unitName + " " + c.text;
        EXPECT_EQ(status.tone, c.tone) << name;
        EXPECT_EQ(status.text, c.status) << name;
        EXPECT_EQ(status.distance, c.distance) << name;
        EXPECT_EQ(status.pending, c.pending) << name;
        EXPECT_EQ(status.correction, c.correction) << name;
        // zeroDistance follows the distance being exactly 0.
        EXPECT_EQ(status.zeroDistance, c.distance == 0) << name;
    }
}

// valueText groups what parses and shows unreadable text unchanged.
TEST(MonthEndSheet, ValuesOutsideTheirFieldAreGroupedAsEverywhere) {
    MonthEndSheet sheet = MayFixture().sheet();
    EXPECT_EQ(sheet.valueText(truck2), "12,000") << "a stored reading";
    for (const auto& [typed, shown] :
         std::vector<std::pair<std::string, std::string>>{{"487571", "487,571"},
                                                          {"５５，０００", "55,000"},
                                                          {" 4875 ", "4,875"},
                                                          {"abc", "abc"},
                                                          {"404 013", "404 013"},
                                                          {"", ""}}) {
        sheet.setText(truck1, typed);
        EXPECT_EQ(sheet.valueText(truck1), shown) << typed;
        EXPECT_EQ(sheet.text(truck1), typed) << "the field keeps what was typed";
    }
}

TEST(MonthEndSheet, ReadingsUsedByTheHistoryCarryTheNotice) {
    const MonthEndSheet sheet = MayFixture().sheet();
    const RowStatus status = sheet.status(truck5);
    EXPECT_TRUE(status.usedByHistory);
    EXPECT_EQ(status.notice,
              "この値はタイヤ T4 の取付・取り外し履歴で使用中です。保存すると関連する履歴のメーター値と使用"
              "距離も自動更新します。");
    EXPECT_FALSE(sheet.status(truck1).usedByHistory);
}

// 50,000 equals 1号車's previous reading, so its zero confirmation is kept. 4号車 has no previous
// reading, so its tick is dropped.
TEST(MonthEndSheet, SavesTheChangedRowsWithTheZeroConfirmationOnlyForAMonthWithoutDistance) {
    MonthEndSheet sheet = MayFixture().sheet();
    sheet.setText(truck1, "50,000");
    sheet.setConfirmedZero(truck1, true);
    sheet.setText(truck4, "1200");
    sheet.setConfirmedZero(truck4, true);
    sheet.setText(truck5, "20500");

    ASSERT_THAT(sheet.pendingRows(), ElementsAre(truck1, truck4, truck5));
    // Only 5号車 had a stored value, so only it is a correction.
    EXPECT_THAT(sheet.corrections(), ElementsAre(truck5));
    const auto records = sheet.records(sheet.pendingRows());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].vehicleId, 1);
    EXPECT_EQ(records[0].recordDate, Date(2024, 5, 31));
    EXPECT_EQ(records[0].odometer, 50000);
    EXPECT_TRUE(records[0].confirmedZero);
    EXPECT_FALSE(records[1].confirmedZero) << "no previous reading, so no distance to confirm";
    EXPECT_EQ(records[2].odometer, 20500);
    EXPECT_EQ(sheetSaveText(sheet.pendingRows().size()), "3台分を保存");
    EXPECT_EQ(sheetSaveText(0), "保存");
    // The question lists each correction with its tires and the old and new values.
    EXPECT_THAT(correctionQuestionText(sheet, sheet.corrections()),
                ::testing::EndsWith("\n・5号車（T4）　20,000 km → 20,500 km"));
}

// The row is compared by parsed value, so the grouped "20,000" matches the stored 20000.
TEST(MonthEndSheet, TypingBackTheStoredValueLeavesNothingToSave) {
    MonthEndSheet sheet = MayFixture().sheet();
    sheet.setText(truck5, "20,001");
    EXPECT_THAT(sheet.pendingRows(), ElementsAre(truck5));
    sheet.setText(truck5, "20,000");
    EXPECT_TRUE(sheet.pendingRows().empty());
}

TEST(MonthEndSheet, StoreRefusalsStayUntilTheRowIsTypedInto) {
    MonthEndSheet sheet = MayFixture().sheet();
    sheet.setText(truck1, "52000");
    sheet.setText(truck4, "100");
    const auto rows = sheet.pendingRows();
    // The saved rows are 1号車 and 4号車, so refusal index 1 lands on 4号車.
    sheet.markRefusals(rows, {{1, "次回のメーター値より大きい値は登録できません。"}});

    EXPECT_EQ(sheet.status(truck4).tone, RowTone::error);
    EXPECT_EQ(sheet.status(truck4).text, "次回のメーター値より大きい値は登録できません。");
    EXPECT_THAT(sheet.refusedRows(), ElementsAre(truck4));
    sheet.setText(truck4, "90");
    EXPECT_TRUE(sheet.refusedRows().empty());
}

// \n, \r\n and \r all end a line, and a final line ending does not add an empty value. Each line
// keeps only its first tab column, trimmed.
TEST(PastedColumn, OneValuePerLineAsSpreadsheetsCopyThem) {
    const struct {
        const char* clipboard;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"12345", {"12345"}},
        {"1\n2\n", {"1", "2"}},
        {"1\r\n\r\n3\r\n", {"1", "", "3"}},
        {"1\r2", {"1", "2"}},
        {"\n", {""}},
        {"12,345\t品川\n ５６ \t\n", {"12,345", "５６"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pastedColumn(c.clipboard), c.lines) << c.clipboard;
    }
}

// From 2号車 the five lines fill 2号車, 4号車 and 5号車. The last two lines, "1" and "2", find no row and
// are counted; 1号車 above the start is left alone.
TEST(MonthEndSheet, PasteFillsDownwardFromTheRowAndCountsWhatFindsNoRow) {
    MonthEndSheet sheet = MayFixture().sheet();
    sheet.setText(truck4, "999");

    EXPECT_EQ(sheet.paste(truck2, "12,100\n\n20500\n1\n2\n"), 2u);

    EXPECT_EQ(sheet.text(truck1), "");
    EXPECT_EQ(sheet.text(truck2), "12,100");
    EXPECT_EQ(sheet.text(truck4), "") << "an empty line empties its row";
    EXPECT_EQ(sheet.text(truck5), "20500");
}

TEST(MonthEndSheet, CellNamesAndTexts) {
    EXPECT_EQ(sheetValueCellName("12号車"), "12号車 今回（km）");
    EXPECT_EQ(sheetDistanceText(1234), "1,234 km");
    EXPECT_EQ(sheetDistanceText(std::nullopt), "");
}

} // namespace
} // namespace rolvane
