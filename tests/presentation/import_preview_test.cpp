/*
 * Tests the spreadsheet import preview. Each test builds a small workbook in memory whose first
 * row is the header, matches columns by header text, and lets previewImport mark every data row as
 * add, skip or refused with a reason. Helpers reduce each row to its outcome and reason so that a
 * whole preview can be checked in one expectation. The tests then check how the tick state of rows
 * feeds importBlocked, importCountsText, recordsToImport and rowsToWrite. They also cover how
 * shownCells renders what will be stored, how meter readings are checked against stored readings,
 * and how cancellation and the done messages behave.
 */
#include "presentation/import_preview.h"

#include "domain/import_values.h"
#include "domain/text_rules.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

// Builds a row from a braced list of cells; a bare {} in the list is an empty cell.
SpreadsheetRow row(std::initializer_list<SpreadsheetCell> cells) {
    return cells;
}
// A text cell, read the way a typed cell would be read.
SpreadsheetCell t(const char* value) {
    return {std::string(value)};
}
// A numeric cell. The date columns read it as a spreadsheet day number: the tests expect 45356 to
// become 2024/03/05.
SpreadsheetCell n(double value) {
    return {value};
}

// A fixed "today" for the defaults that fall back to the current date, such as the management
// start date shown as 2026/12/15 for a tire with no readable purchase date.
const Date kToday(2026, 12, 15);

// The outcome and reason of one row. The defaulted == lets whole vectors of them be compared.
struct Outcome {
    ImportOutcome outcome;
    std::string reason;
    bool operator==(const Outcome&) const = default;
};

// Keeps only the outcome and reason of each row, dropping the sheet row number and the record.
std::vector<Outcome> outcomes(const std::vector<ImportRow>& rows) {
    std::vector<Outcome> result;
    for (const ImportRow& r : rows) {
        result.push_back({r.outcome, r.reason});
    }
    return result;
}

// Lets gtest print a mismatching element as its outcome number and reason.
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << int(o.outcome) << " " << o.reason;
}

// The rows under the first row, which is their header.
ImportPreview preview(ImportKind kind, std::vector<SpreadsheetRow> rows, const ImportContext& context) {
    // One sheet in a shared workbook. matchColumns reads rows[0], so every call needs at least the
    // header row.
    auto book = std::make_shared<Spreadsheet>(Spreadsheet{{SpreadsheetSheet{"台帳", std::move(rows)}}});
    const ImportColumns columns = matchColumns(kind, book->sheets[0].rows[0]);
    return previewImport(kind, ImportSource{book, 0, 0, columns}, context);
}

// The context carries the already registered tires. No vehicles or stored readings are needed for
// tire imports.
ImportPreview tirePreview(std::vector<SpreadsheetRow> rows, const std::vector<Tire>& existing = {}) {
    return preview(ImportKind::tires, std::move(rows), ImportContext{existing, {}, {}, kToday});
}

// std::get throws if the records hold another kind, so this is only for tire previews.
const std::vector<Tire>& tiresOf(const ImportRecords& records) {
    return std::get<std::vector<Tire>>(records);
}

// There are ten data rows but eight outcomes, because the all-empty row produces no preview row.
TEST(TireImport, EachRowIsAddedSkippedOrRefusedWithItsReason) {
    Tire registered;
    registered.number = "t900";
    const auto result = tirePreview(
        {
            row({t("タイヤ番号"), t("購入日"), t("交換目安km"), t("管理開始時の溝mm"), t("交換基準の溝mm"),
                 t("状態")}),
            row({t("T001"), n(45356), n(60000), n(16), n(4), t("inUse")}),
            row({t("T900"), {}, {}, {}, {}, {}}),              // registered in another case
            row({t("T002"), t("2024/02/30"), {}, {}, {}, {}}), // no such day
            row({t("T003"), {}, n(0), {}, {}, {}}),            // no replacement distance
            row({t("T004"), {}, {}, n(4), n(6), {}}),          // tread the wrong way round
            row({t("t001"), {}, {}, {}, {}, {}}),              // twice in the file
            row({{}, {}, {}, {}, {}, {}}),                     // empty rows are left out
            row({{}, t("2024/01/01"), {}, {}, {}, {}}),        // a row without a number
            row({t("T005"), {}, {}, {}, {}, t("紛失")}),
        },
        {registered});
    // T900 is skipped because "t900" is already registered, and t001 is refused as a duplicate of
    // T001 in the file; letter case does not separate numbers. The row with no number gets the
    // same message as the zero distance.
    EXPECT_EQ(
        outcomes(result.rows),
        (std::vector<Outcome>{
            {ImportOutcome::add, ""},
            {ImportOutcome::skip, "登録済みのタイヤ番号です。"},
            {ImportOutcome::refused, "日付を読み取れません：2024/02/30"},
            {ImportOutcome::refused, "タイヤ番号と正しい距離を入力してください。"},
            {ImportOutcome::refused, "溝の値を確認してください。管理開始時の溝は交換基準より大きくします。"},
            {ImportOutcome::refused, "ファイル内でタイヤ番号が重複しています。"},
            {ImportOutcome::refused, "タイヤ番号と正しい距離を入力してください。"},
            {ImportOutcome::refused, "状態を読み取れません：紛失"},
        }));
    // Sheet rows count from 1 with the header as row 1, and the left-out empty row still counts:
    // the last data row is sheet row 10.
    EXPECT_EQ(result.rows[0].sheetRow, 2u);
    EXPECT_EQ(result.rows.back().sheetRow, 10u);

    const Tire& added = std::get<Tire>(result.rows[0].record);
    EXPECT_EQ(added.number, "T001");
    // The sheet says "inUse", but the added record is stored.
    EXPECT_EQ(added.status, TireStatus::stored);
    EXPECT_EQ(added.purchaseDate, Date(2024, 3, 5));
    // Without a management start date of its own, it starts on its purchase date.
    EXPECT_EQ(added.managementStartDate, Date(2024, 3, 5));
    EXPECT_EQ(added.replacementDistance, 60000);

    // With every row ticked, the six ticked refused rows block the import.
    std::vector<bool> ticked(result.rows.size(), true);
    EXPECT_TRUE(importBlocked(result.rows, ticked));
    EXPECT_TRUE(importBlockedHint(result.rows, ticked));
    EXPECT_EQ(importCountsText(result.rows, ticked), "追加 1 ・ スキップ 1 ・ 取り込めない 6");
    // Indexes 2 onward are exactly the six refused rows, since row 0 is the add and row 1 the
    // skip.
    for (std::size_t i = 2; i < ticked.size(); ++i) {
        ticked[i] = false;
    }
    EXPECT_FALSE(importBlocked(result.rows, ticked));
    EXPECT_EQ(importBlockedHint(result.rows, ticked), std::nullopt);
    EXPECT_EQ(tiresOf(recordsToImport(result, ticked)).size(), 1u);
    // The skipped row is not written, so only the single add counts. The unticked refused rows
    // move from 取り込めない to 除外 in the counts.
    EXPECT_EQ(rowsToWrite(result.rows, ticked), 1u);
    EXPECT_EQ(importCountsText(result.rows, ticked), "追加 1 ・ スキップ 1 ・ 取り込めない 0 ・ 除外 6");
}

// The sheet has only a number and a maker column, so everything else takes its default: summer,
// stored, 80,000 km, start date today, no initial distance.
TEST(TireImport, DefaultsForWhatTheSheetLeavesOut) {
    const auto result = tirePreview({row({t("No"), t("メーカー")}), row({t("A1"), t("ミシュラン")})});
    const Tire& tire = std::get<Tire>(result.rows.at(0).record);
    EXPECT_EQ(tire.brand, "ミシュラン");
    EXPECT_EQ(tire.kind, TireKind::summer);
    EXPECT_EQ(tire.status, TireStatus::stored);
    EXPECT_EQ(tire.replacementDistance, 80000);
    EXPECT_EQ(tire.managementStartDate, kToday);
    EXPECT_EQ(tire.initialDistance, std::nullopt);
}

// Registers keep the maker and the pattern in two columns; both map to the brand.
TEST(TireImport, BrandOfTwoColumnsIsJoinedWithASpace) {
    // The 銘柄 column comes before メーカー in the sheet, yet the maker is put first. A blank part
    // leaves only the other part, trimmed (" 710R " becomes "710R").
    const auto result = tirePreview({row({t("タイヤNo"), t("銘柄"), t("メーカー")}),
                                     row({t("T1"), t("M888"), t("ブリヂストン")}),
                                     row({t("T2"), {}, t("ヨコハマ")}), row({t("T3"), t(" 710R "), {}})});
    std::vector<std::string> brands;
    for (const ImportRow& r : result.rows) {
        brands.push_back(std::get<Tire>(r.record).brand);
    }
    EXPECT_EQ(brands, (std::vector<std::string>{"ブリヂストン M888", "ヨコハマ", "710R"}));
    // Field 1 of the shown cells is メーカー・銘柄, so the preview shows the joined brand.
    EXPECT_EQ(shownCells(result, 0).at(1), "ブリヂストン M888");
}

// A formula's error or an over-long text refuses its row in the preview, where the row is named.
TEST(TireImport, CellsNoFieldCanHoldRefuseTheirRow) {
    // One cell holds a formula error and one holds a 40,000-character text. Each refuses its own
    // row.
    const auto result = tirePreview({row({t("タイヤ番号"), t("購入実績金額"), t("備考")}),
                                     row({t("T1"), SpreadsheetCell::error("#DIV/0!"), {}}),
                                     row({t("T2"), n(1000), {std::string(40000, 'x')}})});
    EXPECT_EQ(outcomes(result.rows),
              (std::vector<Outcome>{{ImportOutcome::refused, "セルがエラーです：#DIV/0!"},
                                    {ImportOutcome::refused, kTooLongCellMessage}}));
    // The over-long text is on sheet row 3, which is the second data row.
    EXPECT_EQ(result.rows[1].sheetRow, 3u);
}

// The preview shows what each row will store, as the program shows it everywhere else.
TEST(TireImport, ShownCellsAreWhatWillBeStored) {
    // Dates come in as a day number, as text and as a Date cell. Prices come in as a number and as
    // full-width text with a full-width comma.
    const auto result = tirePreview({
        row({t("タイヤ番号"), t("種別"), t("状態"), t("購入日"), t("購入実績金額"), t("管理開始時の溝mm"),
             t("管理開始日")}),
        row({t("T1"), t("winter"), t("inUse"), n(45291), n(42000), n(16.5), {}}),
        row({t("T2"), {}, {}, {}, t("１２，０００"), {}, {Date(2025, 4, 1)}}),
        row({t("T3"), t("冬用"), t("紛失"), t("2024/13/01"), {}, {}, {}}),
    });
    // The shown fields in order. Fields with no column in the sheet still show, as empty text or
    // their default.
    const std::vector<std::string> header{
        "タイヤ番号",       "メーカー・銘柄", "サイズ",       "種別",       "状態",
        "購入日",           "購入実績金額",   "次回予定単価", "交換目安km", "開始時累計km",
        "管理開始時の溝mm", "交換基準の溝mm", "管理開始日",   "備考"};
    std::vector<std::string> labels;
    for (const ImportFieldInfo& field : shownFields(ImportKind::tires)) {
        labels.push_back(field.label);
    }
    // An ASSERT, so a changed field order stops the test before the cell-by-cell comparisons index
    // into it.
    ASSERT_EQ(labels, header);
    // 45291 shows as 2023/12/31 and also becomes the start date. "winter" shows as 冬用, "inUse" as
    // 保管中, and 42000 as grouped text.
    EXPECT_EQ(shownCells(result, 0),
              (std::vector<std::string>{"T1", "", "", "冬用", "保管中", "2023/12/31", "42,000", "", "80,000",
                                        "", "16.5", "", "2023/12/31", ""}));
    // Without a purchase date the tire starts today.
    EXPECT_EQ(shownCells(result, 1), (std::vector<std::string>{"T2", "", "", "夏用", "保管中", "", "12,000",
                                                               "", "80,000", "", "", "", "2025/04/01", ""}));
    // What cannot be read stays as it was typed.
    EXPECT_EQ(shownCells(result, 2), (std::vector<std::string>{"T3", "", "", "冬用", "紛失", "2024/13/01", "",
                                                               "", "80,000", "", "", "", "2026/12/15", ""}));
}

// Readings are imported against vehicle 1 (active) and vehicle 2 (inactive). Vehicle 1 already has
// readings of 10,000 km on 2024-03-31 and 12,000 km on 2024-05-31.
class ReadingImport : public ::testing::Test {
protected:
    // Puts the header in front of the given rows, so the tests list only data rows.
    ImportPreview readings(std::vector<SpreadsheetRow> rows) {
        rows.insert(rows.begin(), row({t("号車"), t("記録日"), t("メーター値")}));
        return preview(ImportKind::readings, std::move(rows), ImportContext{{}, vehicles, stored, kToday});
    }

    std::vector<Vehicle> vehicles{{1, "1号車", "", "", true}, {2, "2号車", "", "", false}};
    std::vector<MeterRow> stored{{10, 1, "2024-03-31", 10000, false, "1号車", 0, std::nullopt},
                                 {11, 1, "2024-05-31", 12000, false, "1号車", 0, std::nullopt}};
};

// The rows are not checked in file order. The 04-15 reading of 11,500 from the fourth row is taken
// before the first row's 04-30 reading of 11,000, which then falls below it.
TEST_F(ReadingImport, RowsAreCheckedInDateOrderAgainstTheStoredReadings) {
    const auto result = readings({
        row({t("1号車"), t("2024/04/30"), n(11000)}), // below the file's own earlier day, taken first
        row({t("1号車"), t("2024/03/31"), n(10000)}), // already stored
        row({t("1号車"), t("2024/03/31"), n(10500)}), // stored with another value
        row({t("1"), t("2024/04/15"), n(11500)}),     // digits alone are a unit number
        row({t("1号車"), t("2024/06/30"), n(11900)}), // below the stored May reading
        row({t("9号車"), t("2024/06/30"), n(1)}),
        row({t("2号車"), {45382.0}, t("1,000")}), // an inactive vehicle is still a vehicle
        row({t("2号車"), {45382.0}, n(1000)}),    // the same row twice
        row({t("2号車"), t("2024/04/30"), n(-5)}),
        row({t("2号車"), {}, n(5)}),
    });
    // "1" resolves to 1号車 and is added. 06-30 at 11,900 is below the stored May value of 12,000.
    // The text "1,000" and the number 1000 on the same day count as the same record, so the second
    // is skipped.
    EXPECT_EQ(outcomes(result.rows),
              (std::vector<Outcome>{
                  {ImportOutcome::refused, "前回のメーター値より小さい値は登録できません。"},
                  {ImportOutcome::skip, "同じ記録が登録済みです。"},
                  {ImportOutcome::refused, "同じ車両・同じ日付に異なるメーター値があります。"},
                  {ImportOutcome::add, ""},
                  {ImportOutcome::refused, "前回のメーター値より小さい値は登録できません。"},
                  {ImportOutcome::refused, "登録されていない号車です：9号車"},
                  {ImportOutcome::add, ""},
                  {ImportOutcome::skip, "ファイル内で同じ記録が重複しています。"},
                  {ImportOutcome::refused, "0以上のメーター値を入力してください。"},
                  {ImportOutcome::refused, "記録日を入力してください。"},
              }));
    // Every row is ticked, but only the two adds become records.
    const std::vector<bool> all(result.rows.size(), true);
    const auto records = std::get<std::vector<MeterRecord>>(recordsToImport(result, all));
    // An ASSERT, so the indexing below cannot run past a shorter list.
    ASSERT_EQ(records.size(), 2u);
    // Oldest first, as the store checks them one by one.
    EXPECT_EQ(records[0].recordDate, Date(2024, 3, 31));
    // Day number 45382.0 on the vehicle 2 rows gives 2024-03-31, which sorts before vehicle 1's
    // 04-15.
    EXPECT_EQ(records[0].vehicleId, 2);
    EXPECT_EQ(records[1].recordDate, Date(2024, 4, 15));
    EXPECT_EQ(records[1].vehicleId, 1);
    // The shown row uses the resolved unit name and the grouped value, not the typed "1".
    EXPECT_EQ(shownCells(result, 3), (std::vector<std::string>{"1号車", "2024/04/15", "11,500"}));
}

// The progress is cancelled before the call, so previewImport throws WorkCancelled instead of
// returning a partial preview. The column indexes are given directly rather than matched from the
// header.
TEST_F(ReadingImport, ACancelledCheckStopsWithoutAPreview) {
    WorkProgress progress;
    progress.cancel();
    auto book = std::make_shared<Spreadsheet>(Spreadsheet{
        {SpreadsheetSheet{"m", {row({t("号車"), t("記録日"), t("メーター値")}), row({t("1号車")})}}}});
    EXPECT_THROW(previewImport(ImportKind::readings, ImportSource{book, 0, 0, {0, 1, 2}}, {}, &progress),
                 WorkCancelled);
}

// ImportRow is listed as sheet row, outcome, reason and record.
TEST(ImportTexts, DoneMessagesCountSkippedAndUntickedRowsApart) {
    const std::vector<ImportRow> rows{{2, ImportOutcome::add, {}, {}},
                                      {3, ImportOutcome::add, {}, {}},
                                      {4, ImportOutcome::skip, "登録済みのタイヤ番号です。", {}},
                                      {5, ImportOutcome::refused, "状態を読み取れません：紛失", {}}};
    // Tires with ticks {T,T,T,F}: two ticked adds, one skip, and the unticked refused row counted
    // as excluded. Tires are counted in 本, readings in 件.
    EXPECT_EQ(importDoneMessage(ImportKind::tires, rows, {true, true, true, false}),
              "タイヤ 2 本を取り込みました（スキップ 1 本・除外 1 本）");
    // Readings with ticks {F,T,T,F}: the unticked add and the unticked refused row give 除外 2.
    EXPECT_EQ(importDoneMessage(ImportKind::readings, rows, {false, true, true, false}),
              "メーター記録 1 件を取り込みました（スキップ 1 件・除外 2 件）");
    // With nothing excluded, the 除外 part is left out.
    EXPECT_EQ(importDoneMessage(ImportKind::tires, {rows[0], rows[2]}, {true, true}),
              "タイヤ 1 本を取り込みました（スキップ 1 本）");
    // Digits alone are trimmed, folded from full width, and given 号車; text with other characters
    // stays as it is.
    EXPECT_EQ(importUnitName(" 12 "), "12号車");
    EXPECT_EQ(importUnitName("１２"), "12号車");
    EXPECT_EQ(importUnitName("本社1"), "本社1");
}

} // namespace
} // namespace rolvane
