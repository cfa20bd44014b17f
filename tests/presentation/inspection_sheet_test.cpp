/*
 * Tests InspectionSheet, the table of mounted tires for one tread-depth inspection round on a
 * given date. The sheet is built from vehicles, tires, active installations, meter readings, past
 * inspections, replacements and an interval in months. It orders the rows, shows a status for each
 * typed depth, filters the rows, pastes columns, carries typed text to a sheet for another date,
 * and turns pending rows into InspectionRecord values that keep the notes of the inspection they
 * replace. RoundFixture supplies one shared data set built fresh for each sheet, and the Row enum
 * names the sheet's row indexes in the walk order the first test checks. overdueInspections and
 * its banner are tested on the same data.
 */
#include "presentation/inspection_sheet.h"

#include "domain/tread_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

namespace rolvane {
namespace {

using ::testing::ElementsAre;

// The installation id is derived from the tire id, so each row is distinct. The position is stored
// as its name text.
InstallationRow mounted(std::int64_t tire, std::int64_t vehicle, const char* unit, TirePosition position,
                        const char* start = "2024-01-01") {
    InstallationRow row;
    row.id = tire * 10;
    row.tireId = tire;
    row.vehicleId = vehicle;
    row.unitName = unit;
    row.position = std::string(name(position));
    row.startDate = start;
    return row;
}

// The inspection id is tire times 100, so it cannot clash between tires.
InspectionRow roundInspection(std::int64_t tire, const char* date, double depth,
                              std::optional<std::int64_t> distance, const char* notes = "") {
    InspectionRow row;
    row.id = tire * 100;
    row.tireId = tire;
    row.inspectionDate = date;
    row.treadDepth = depth;
    row.tireDistance = distance;
    row.notes = notes;
    return row;
}

// The round of 2024-06-30 with a three-month interval, so inspections after 2024-05-15 belong to it.
// 1号車 carries six tires (T4 managed only from July) and has run 15,000 km on T2, which wore from
// 16.0 to 14.0 mm over its first 10,000 km; 2号車's T7 was inspected in June; 10号車's T8 on the
// round's date.
struct RoundFixture {
    std::vector<Vehicle> vehicles{{1, "1号車", "品川 1", "", true},
                                  {2, "2号車", "品川 2", "", true},
                                  {10, "10号車", "品川 10", "", true}};
    std::vector<Tire> tires;
    // In the store's order: by unit name as text, then by position name.
    std::vector<InstallationRow> active{
        mounted(8, 10, "10号車", TirePosition::frontRight),
        mounted(2, 1, "1号車", TirePosition::frontLeft),
        mounted(6, 1, "1号車", TirePosition::frontRight, "2024-05-01"),
        mounted(4, 1, "1号車", TirePosition::rearLeftInner),
        mounted(3, 1, "1号車", TirePosition::rearLeftOuter),
        mounted(1, 1, "1号車", TirePosition::rearRightOuter),
        mounted(5, 1, "1号車", TirePosition::spare),
        mounted(7, 2, "2号車", TirePosition::frontLeft),
    };
    std::vector<MeterRow> readings;
    // Newest first.
    std::vector<InspectionRow> inspections{
        roundInspection(8, "2024-06-30", 9.5, 9000, "メモ"),
        roundInspection(7, "2024-06-01", 12.0, 8000),
        roundInspection(2, "2024-03-31", 14.0, 10000),
    };
    std::vector<ReplacementRow> replacements;

    // All eight tires start at 16.0 mm with a 3.0 mm limit and 0 km. Only T4's management starts
    // on 2024-07-01, after the round's date.
    RoundFixture() {
        for (std::int64_t id = 1; id <= 8; ++id) {
            Tire tire;
            tire.id = id;
            tire.number = "T" + std::to_string(id);
            tire.initialDistance = 0;
            tire.initialTreadDepth = 16.0;
            tire.replacementTreadDepth = 3.0;
            tire.managementStartDate = id == 4 ? Date(2024, 7, 1) : Date(2024, 1, 1);
            tires.push_back(tire);
        }
        // The single reading, 15,000 km for 1号車 on the round's date, is what gives T2 its 15,000
        // km distance.
        MeterRow reading;
        reading.vehicleId = 1;
        reading.recordDate = "2024-06-30";
        reading.odometer = 15000;
        readings.push_back(reading);
    }

    InspectionInputs inputs() const {
        return {vehicles, tires, active, active, readings, inspections, replacements, 3};
    }
    // The default date is the round of 2024-06-30.
    InspectionSheet sheet(const Date& date = {2024, 6, 30}) const { return InspectionSheet(inputs(), date); }
};

// Sheet indexes, not tire ids. 10号車's T8 comes last, after 2号車, although the store lists it first
// as text.
enum Row : std::size_t { t2, t6, t4, t3, t1, t5, t7, t8 };

std::vector<std::string> numbers(const InspectionSheet& sheet, const std::vector<std::size_t>& rows) {
    std::vector<std::string> result;
    for (const std::size_t row : rows) {
        result.push_back(sheet.tire(row).tire.number);
    }
    return result;
}

TEST(InspectionSheet, VehiclesInOrderEachWalkedFrontToBackLeftToRightInnerFirst) {
    const InspectionSheet sheet = RoundFixture().sheet();
    std::vector<std::size_t> all(sheet.size());
    std::iota(all.begin(), all.end(), 0);
    EXPECT_THAT(numbers(sheet, all), ElementsAre("T2", "T6", "T4", "T3", "T1", "T5", "T7", "T8"));
    EXPECT_EQ(roundValueCellName(sheet.tire(t4)), "1号車 後左内 T4 今回（mm）");
    EXPECT_EQ(previousInspectionText(sheet.tire(t2)), "2024/03/31・14.0mm");
    EXPECT_EQ(previousInspectionText(sheet.tire(t6)), "—");
    EXPECT_EQ(sheet.tire(t2).distance, 15000);
    // T8's inspection is on the round's own date, so it fills the row instead of being its
    // previous inspection.
    EXPECT_EQ(sheet.text(t8), "9.5") << "the round's own inspection shows in its row";
    EXPECT_EQ(previousInspectionText(sheet.tire(t8)), "—");
    // Stored depths shown in rows are not pending.
    EXPECT_TRUE(sheet.pendingRows().empty());
    EXPECT_THAT(sheet.vehicles(), ElementsAre(std::pair<std::int64_t, std::string>{1, "1号車"},
                                              std::pair<std::int64_t, std::string>{2, "2号車"},
                                              std::pair<std::int64_t, std::string>{10, "10号車"}));
}

// Each case uses a fresh sheet, so the warned and refused lists reflect only the one typed row.
TEST(InspectionSheet, StatusesWhileTyping) {
    const char* const deeper = "前回の点検より溝が深くなっています。入力を確認してください。";
    const char* const tooFast = "前回からの摩耗が大きすぎます。入力を確認してください。";
    struct Case {
        Row row;
        const char* text;
        RowTone tone;
        std::string status;
        std::optional<double> depth;
        bool pending;
    };
    // Errors that still give a depth, such as -1, stay pending, while text that is not a number
    // does not. ７，５ reads as 7.5: the comma is a decimal mark. T2 was 14.0 mm at 10,000 km. At
    // 15,000 km, 10.9 mm (3.1 mm worn in 5,000 km) warns, but 11.0 mm (3.0 mm) does not.
    const Case cases[] = {
        {t2, " ", RowTone::plain, "", std::nullopt, false},
        {t2, "abc", RowTone::error, kTreadDepthMessage, std::nullopt, false},
        {t2, "-1", RowTone::error, kTreadDepthMessage, -1.0, true},
        {t2, "17.5", RowTone::error, "管理開始時の溝（16.0mm）より1.0mmを超えて深い値は登録できません。",
         17.5, true},
        {t4, "8", RowTone::error, kInspectionBeforeManagementMessage, 8.0, true},
        {t6, "７，５", RowTone::plain, "", 7.5, true},
        {t2, "14.5", RowTone::warning, deeper, 14.5, true},
        {t2, "10.9", RowTone::warning, tooFast, 10.9, true},
        {t2, "11,0", RowTone::plain, "", 11.0, true},
        {t8, "9.5", RowTone::muted, "登録済み", 9.5, false},
        {t8, "9", RowTone::muted, "登録済みの値を修正", 9.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        InspectionSheet sheet = RoundFixture().sheet();
        sheet.setText(c.row, c.text);
        const InspectionStatus& status = sheet.status(c.row);
        EXPECT_EQ(status.tone, c.tone);
        EXPECT_EQ(status.text, c.status);
        EXPECT_EQ(status.depth, c.depth);
        EXPECT_EQ(status.pending, c.pending);
        EXPECT_EQ(sheet.warnedRows().size(), c.tone == RowTone::warning ? 1u : 0u);
        EXPECT_EQ(sheet.refusedRows().size(), c.tone == RowTone::error ? 1u : 0u);
    }
}

// rowsShown takes a vehicle id or none, and whether to show only uninspected rows.
TEST(InspectionSheet, FiltersByVehicleAndByTheRoundsInspections) {
    const InspectionSheet sheet = RoundFixture().sheet();
    EXPECT_THAT(numbers(sheet, sheet.rowsShown({2, false})), ElementsAre("T7"));
    EXPECT_THAT(numbers(sheet, sheet.rowsShown({std::nullopt, true})),
                ElementsAre("T2", "T6", "T4", "T3", "T1", "T5"))
        << "T7 (June) and T8 (the round's day) are inspected in this round; T2 (March) is not";
    // 10号車's only tire was inspected in this round, so nothing is left.
    EXPECT_THAT(numbers(sheet, sheet.rowsShown({10, true})), ElementsAre());
    EXPECT_EQ(uninspectedOnlyDescription(3), "点検日までの3か月の後半に点検したタイヤを除きます。");
}

// Only the rows of 1号車 are shown, and the paste starts at its second row, T6.
TEST(InspectionSheet, PastesAColumnIntoTheShownRowsFromTheCurrentOneDown) {
    InspectionSheet sheet = RoundFixture().sheet();
    const std::vector<std::size_t> shown = sheet.rowsShown({1, false});
    const std::vector<std::size_t> fromSecond(shown.begin() + 1, shown.end());

    // The clipboard gives seven lines: "8.1", "８．２", an empty line, "8.4" (the part after the tab
    // is dropped), and three "9". Five rows take the first five lines, so two lines are counted as
    // left over.
    EXPECT_EQ(sheet.paste(fromSecond, "8.1\n８．２\r\n\n8.4\t(左肩)\n9\n9\n9\n"), 2u);

    EXPECT_EQ(sheet.text(t2), "");
    EXPECT_THAT(std::vector<std::string>(
                    {sheet.text(t6), sheet.text(t4), sheet.text(t3), sheet.text(t1), sheet.text(t5)}),
                ElementsAre("8.1", "８．２", "", "8.4", "9"));
    EXPECT_EQ(sheet.text(t7), "") << "the next vehicle's rows are not shown";
    // T4 is pending even though its value is refused (before its July start); T3's empty line
    // gives nothing to save.
    EXPECT_THAT(sheet.pendingRows(), ElementsAre(t6, t4, t1, t5)) << "T3 is left empty";
}

TEST(InspectionSheet, AnotherDateKeepsWhatWasTyped) {
    InspectionSheet june = RoundFixture().sheet();
    june.setText(t2, "10.0");
    june.setText(t4, "8");
    ASSERT_EQ(june.status(t4).tone, RowTone::error);
    InspectionSheet july = RoundFixture().sheet({2024, 7, 31});

    // Only the typed texts move. The statuses are worked out again against July 31.
    july.takeTypedFrom(june);

    EXPECT_EQ(july.text(t2), "10.0");
    EXPECT_EQ(july.text(t4), "8");
    EXPECT_EQ(july.status(t4).tone, RowTone::plain) << "T4 is managed from July 1";
    EXPECT_EQ(july.text(t8), "") << "June's stored depth is not July's";
    EXPECT_EQ(previousInspectionText(july.tire(t8)), "2024/06/30・9.5mm");
}

// The pending rows come in sheet order, so T6 comes before T8.
TEST(InspectionSheet, RecordsKeepTheReplacedInspectionsNotesAndShowTheStoresRefusals) {
    InspectionSheet sheet = RoundFixture().sheet();
    sheet.setText(t8, "9.0");
    sheet.setText(t6, "12");
    const std::vector<std::size_t> rows = sheet.pendingRows();
    ASSERT_THAT(rows, ElementsAre(t6, t8));
    const std::vector<InspectionRecord> records = sheet.records(rows);
    EXPECT_EQ(records[0].tireId, 6);
    EXPECT_EQ(records[0].treadDepth, 12.0);
    EXPECT_EQ(records[0].date, Date(2024, 6, 30));
    // T6 had no stored inspection, so it has no notes. T8 replaces the inspection that carried
    // "メモ".
    EXPECT_EQ(records[0].notes, "");
    EXPECT_EQ(records[1].notes, "メモ");

    // The refusal is keyed by position in rows, so index 1 is T8.
    sheet.markRefusals(rows, {{1, kInspectedTireMissingMessage}});
    EXPECT_EQ(sheet.status(t8).text, kInspectedTireMissingMessage);
    EXPECT_THAT(sheet.refusedRows(), ElementsAre(t8));
    sheet.setText(t8, "9.1");
    EXPECT_TRUE(sheet.refusedRows().empty()) << "typing again forgets the refusal";
}

TEST(InspectionSheet, TheWarningQuestionListsEveryWarnedRow) {
    InspectionSheet sheet = RoundFixture().sheet();
    sheet.setText(t2, "14.5");
    EXPECT_EQ(warningQuestionText(sheet, sheet.warnedRows()),
              "次のタイヤの残り溝は確認が必要です。測り直して値が正しければ、このまま保存できます。\n\n"
              "・1号車 前左 T2　14.5mm：前回の点検より溝が深くなっています。入力を確認してください。");
    // The save button names the count, or just 保存 when it is zero.
    EXPECT_EQ(roundSaveText(12), "12本を保存");
    EXPECT_EQ(roundSaveText(0), "保存");
}

// Only active installations are counted.
TEST(OverdueInspections, CountsFromTheNewestInspectionOrTheMounting) {
    const RoundFixture fixture;
    // Due on or before 2024-03-30: T1, T3, T4 and T5 (mounted in January, never inspected); T2 was
    // inspected on 03-31, T6 mounted in May.
    const std::size_t overdue = overdueInspections(fixture.active, fixture.inspections, {2024, 6, 30}, 3);
    EXPECT_EQ(overdue, 4u);
    EXPECT_EQ(overdueInspectionsBanner(overdue, 3),
              "点検の間隔（3か月）を過ぎた取付中のタイヤがあります（4本）");
    // A day later, T2's 03-31 inspection is also past three months, which makes 5.
    EXPECT_EQ(overdueInspections(fixture.active, fixture.inspections, {2024, 7, 1}, 3), 5u);
    // No banner when nothing is overdue.
    EXPECT_EQ(overdueInspectionsBanner(0, 3), "");
}

} // namespace
} // namespace rolvane
