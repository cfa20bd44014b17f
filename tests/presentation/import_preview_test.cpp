#include "presentation/import_preview.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

SpreadsheetRow row(std::initializer_list<SpreadsheetCell> cells) {
    return cells;
}
SpreadsheetCell t(const char* value) {
    return {std::string(value)};
}
SpreadsheetCell n(double value) {
    return {value};
}

const Date kToday(2026, 12, 15);

struct Outcome {
    ImportOutcome outcome;
    std::string reason;
    bool operator==(const Outcome&) const = default;
};

std::vector<Outcome> outcomes(const std::vector<ImportRow>& rows) {
    std::vector<Outcome> result;
    for (const ImportRow& r : rows) {
        result.push_back({r.outcome, r.reason});
    }
    return result;
}

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << int(o.outcome) << " " << o.reason;
}

TireImportPreview tirePreview(std::vector<SpreadsheetRow> rows, const std::vector<Tire>& existing = {}) {
    SpreadsheetSheet sheet{"台帳", std::move(rows)};
    return previewTireImport(sheet, 0, matchColumns(ImportKind::tires, sheet.rows[0]), existing, kToday);
}

TEST(TireImport, EachRowIsAddedSkippedOrRefusedWithItsReason) {
    Tire registered;
    registered.number = "t900";
    const auto preview = tirePreview(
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
    EXPECT_EQ(
        outcomes(preview.rows),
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
    EXPECT_EQ(preview.rows[0].sheetRow, 2u);
    EXPECT_EQ(preview.rows.back().sheetRow, 10u);

    const Tire& added = *preview.tires[0];
    EXPECT_EQ(added.number, "T001");
    EXPECT_EQ(added.status, TireStatus::stored);
    EXPECT_EQ(added.purchaseDate, Date(2024, 3, 5));
    // Without a management start date of its own, it starts on its purchase date.
    EXPECT_EQ(added.managementStartDate, Date(2024, 3, 5));
    EXPECT_EQ(added.replacementDistance, 60000);

    std::vector<bool> ticked(preview.rows.size(), true);
    EXPECT_TRUE(importBlocked(preview.rows, ticked));
    EXPECT_TRUE(importBlockedHint(preview.rows, ticked));
    EXPECT_EQ(importCountsText(preview.rows, ticked), "追加 1 ・ スキップ 1 ・ 取り込めない 6");
    for (std::size_t i = 2; i < ticked.size(); ++i) {
        ticked[i] = false;
    }
    EXPECT_FALSE(importBlocked(preview.rows, ticked));
    EXPECT_EQ(importBlockedHint(preview.rows, ticked), std::nullopt);
    EXPECT_EQ(tiresToImport(preview, ticked).size(), 1u);
}

TEST(TireImport, DefaultsForWhatTheSheetLeavesOut) {
    const auto preview = tirePreview({row({t("No"), t("メーカー")}), row({t("A1"), t("ミシュラン")})});
    const Tire& tire = *preview.tires.at(0);
    EXPECT_EQ(tire.brand, "ミシュラン");
    EXPECT_EQ(tire.kind, TireKind::summer);
    EXPECT_EQ(tire.status, TireStatus::stored);
    EXPECT_EQ(tire.replacementDistance, 80000);
    EXPECT_EQ(tire.managementStartDate, kToday);
    EXPECT_EQ(tire.initialDistance, std::nullopt);
}

class ReadingImport : public ::testing::Test {
protected:
    ReadingImportPreview preview(std::vector<SpreadsheetRow> rows) {
        rows.insert(rows.begin(), row({t("号車"), t("記録日"), t("メーター値")}));
        SpreadsheetSheet sheet{"メーター", std::move(rows)};
        return previewReadingImport(sheet, 0, matchColumns(ImportKind::readings, sheet.rows[0]), vehicles,
                                    stored);
    }

    std::vector<Vehicle> vehicles{{1, "1号車", "", "", true}, {2, "2号車", "", "", false}};
    std::vector<MeterRow> stored{{10, 1, "2024-03-31", 10000, false, "1号車", 0, std::nullopt},
                                 {11, 1, "2024-05-31", 12000, false, "1号車", 0, std::nullopt}};
};

TEST_F(ReadingImport, RowsAreCheckedInDateOrderAgainstTheStoredReadings) {
    const auto result = preview({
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
    const std::vector<bool> all(result.rows.size(), true);
    const auto records = readingsToImport(result, all);
    ASSERT_EQ(records.size(), 2u);
    // Oldest first, as the store checks them one by one.
    EXPECT_EQ(records[0].recordDate, Date(2024, 3, 31));
    EXPECT_EQ(records[0].vehicleId, 2);
    EXPECT_EQ(records[1].recordDate, Date(2024, 4, 15));
    EXPECT_EQ(records[1].vehicleId, 1);
}

TEST(ImportTexts, DoneMessagesAndUnitNames) {
    EXPECT_EQ(importDoneMessage(ImportKind::tires, 120, 3), "タイヤ 120 本を取り込みました（スキップ 3 本）");
    EXPECT_EQ(importDoneMessage(ImportKind::readings, 240, 0),
              "メーター記録 240 件を取り込みました（スキップ 0 件）");
    EXPECT_EQ(importUnitName(" 12 "), "12号車");
    EXPECT_EQ(importUnitName("１２"), "12号車");
    EXPECT_EQ(importUnitName("本社1"), "本社1");
}

} // namespace
} // namespace rolvane
