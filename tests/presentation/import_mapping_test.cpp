/*
 * Checks the spreadsheet import mapping. matchColumns pairs each import field with a header
 * column, detectHeaderRow finds the header row in a sheet, and defaultSheetIndex picks a sheet by
 * its name. The choice texts label columns, rows and fields. The matched helper turns
 * matchColumns' per-field result into a map from field label to column, so each case compares in
 * one expression.
 */
#include "presentation/import_mapping.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

// Builds a row of text cells, one for each name.
SpreadsheetRow header(std::initializer_list<const char*> names) {
    SpreadsheetRow row;
    for (const char* name : names) {
        row.push_back({std::string(name)});
    }
    return row;
}

// The column each field got, by the field's label; unmatched fields are left out.
std::map<std::string, std::size_t> matched(ImportKind kind, const SpreadsheetRow& row) {
    std::map<std::string, std::size_t> result;
    const auto columns = matchColumns(kind, row);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i]) {
            // Field i of importFields lines up with entry i of the result of matchColumns.
            result[importFields(kind)[i].label] = *columns[i];
        }
    }
    return result;
}

TEST(ImportMapping, TheExportsOwnHeadersMapThemselves) {
    const SpreadsheetRow tires =
        header({"タイヤ番号", "メーカー・銘柄", "サイズ", "種別", "状態", "購入日", "購入実績金額",
                "次回予定単価", "交換目安km", "開始時累計km", "管理開始時の溝mm", "交換基準の溝mm"});
    const auto columns = matched(ImportKind::tires, tires);
    // All twelve exported headers match, each to its own column, because every header text equals
    // its field's label.
    EXPECT_EQ(columns.size(), 12u);
    for (std::size_t i = 0; i < tires.size(); ++i) {
        EXPECT_EQ(columns.at(tires[i].displayText()), i);
    }
    EXPECT_EQ(matched(ImportKind::readings, header({"号車", "記録日", "メーター値"})),
              (std::map<std::string, std::size_t>{{"号車", 0}, {"記録日", 1}, {"メーター値", 2}}));
}

TEST(ImportMapping, CommonVariantsAndWidthsMatch) {
    // The expected maps list only the fields that match. In the first case ｻｲｽﾞ and ﾒﾓ match
    // nothing, while full-width letters and padding spaces still match. When both 走行距離 and odo are
    // present, the meter field takes column 2.
    const struct {
        ImportKind kind;
        SpreadsheetRow header;
        std::map<std::string, std::size_t> columns;
    } cases[] = {
        {ImportKind::tires,
         header({"No.", "メーカー", "ｻｲｽﾞ", "購入金額", "ﾒﾓ"}),
         {{"タイヤ番号", 0}, {"メーカー・銘柄", 1}, {"購入実績金額", 3}}},
        {ImportKind::tires,
         header({"タイヤＮｏ", " 銘柄 ", "単価"}),
         {{"タイヤ番号", 0}, {"メーカー・銘柄", 1}, {"次回予定単価", 2}}},
        {ImportKind::readings,
         header({"日付", "車両", "ODO"}),
         {{"号車", 1}, {"記録日", 0}, {"メーター値", 2}}},
        {ImportKind::readings,
         header({"号車", "日付", "走行距離", "odo"}),
         {{"号車", 0}, {"記録日", 1}, {"メーター値", 2}}},
        // The brand in two columns, the maker first whatever their order.
        {ImportKind::tires,
         header({"タイヤNo", "銘柄", "メーカー"}),
         {{"タイヤ番号", 0}, {"メーカー・銘柄", 2}, {"メーカー・銘柄（2列目）", 1}}},
        {ImportKind::tires, header({"タイヤNo", "銘柄"}), {{"タイヤ番号", 0}, {"メーカー・銘柄", 1}}},
        // The exact label wins over a looser name of another field.
        {ImportKind::tires, header({"番号", "タイヤ番号"}), {{"タイヤ番号", 1}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matched(c.kind, c.header), c.columns) << c.header.front().displayText();
    }
}

TEST(ImportMapping, HeaderRowAndDefaultSheet) {
    // In the third case the empty row, and the row holding one text and one number, are passed
    // over, since neither holds two texts. A sheet whose only row holds one text has no header.
    const struct {
        std::vector<SpreadsheetRow> rows;
        std::optional<std::size_t> header;
    } cases[] = {
        // A title row of two texts above the header: the row naming the fields wins.
        {{header({"タイヤ台帳（2024年度）", "更新日 2024/04/01"}), header({"タイヤNo", "メーカー", "状態"}),
          header({"T1", "A", "保管中"})},
         1},
        // The header naming the most fields, below one naming fewer.
        {{header({"番号", "メモ", "x"}), header({"タイヤ番号", "サイズ", "購入日", "メモ"})}, 1},
        // No known name: the first row with two texts.
        {{header({"タイヤ台帳 2024年"}),
          {},
          {{std::string("品")}, {12.0}},
          header({"品番", "銘柄名"}),
          header({"T1", "A"})},
         3},
        {{header({"一つだけ"})}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(detectHeaderRow(ImportKind::tires, SpreadsheetSheet{"台帳", c.rows}), c.header)
            << c.rows.front().front().displayText();
    }

    const Spreadsheet book{{{"メモ", {}}, {"車両別月間走行距離", {}}, {"タイヤ管理一覧", {}}}};
    // Sheets are picked by the name each kind exports, and with no such name the first sheet is
    // chosen.
    EXPECT_EQ(defaultSheetIndex(ImportKind::tires, book), 2u);
    EXPECT_EQ(defaultSheetIndex(ImportKind::readings, book), 1u);
    EXPECT_EQ(defaultSheetIndex(ImportKind::tires, Spreadsheet{{{"Sheet1", {}}}}), 0u);
}

TEST(ImportMapping, TextsOfTheChoices) {
    const SpreadsheetRow row = header({"タイヤNo", "", "メーカー"});
    // Columns are lettered like spreadsheet columns: 26 is AA, and 701, the last two-letter
    // column, is ZZ. An empty header cell gives the letter alone.
    EXPECT_EQ(columnChoiceText(0, row), "A列：タイヤNo");
    EXPECT_EQ(columnChoiceText(1, row), "B列");
    EXPECT_EQ(columnChoiceText(26, row), "AA列");
    EXPECT_EQ(columnChoiceText(701, row), "ZZ列");
    // Empty cells are left out of the summary.
    EXPECT_EQ(headerSummary(row), "タイヤNo ・ メーカー");
    // Row choices count from 1, and an empty row is marked as empty.
    EXPECT_EQ(rowChoiceText(1, row), "2行目：タイヤNo ・ メーカー");
    EXPECT_EQ(rowChoiceText(4, {}), "5行目（空）");
    // A required field gets （必須） after its label.
    EXPECT_EQ(fieldChoiceLabel(importFields(ImportKind::tires)[0]), "タイヤ番号（必須）");
    EXPECT_EQ(fieldChoiceLabel(importFields(ImportKind::tires)[1]), "メーカー・銘柄");
}

} // namespace
} // namespace rolvane
