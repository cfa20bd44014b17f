// The choices of the import wizard's pages, and when each page is complete.
#include "presentation/import_draft.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

SpreadsheetRow texts(std::initializer_list<const char*> values) {
    SpreadsheetRow row;
    for (const char* value : values) {
        row.push_back({std::string(value)});
    }
    return row;
}

std::shared_ptr<const Spreadsheet> registerBook() {
    return std::make_shared<Spreadsheet>(Spreadsheet{{
        {"メモ", {texts({"説明", "このブックは"})}},
        {"タイヤ管理一覧",
         {texts({"タイヤ台帳（2024年度）", "更新日 2024/04/01"}),
          texts({"タイヤNo", "メーカー", "状態", "", "x"}), texts({"T1", "A", "保管中"})}},
    }});
}

TEST(ImportDraft, AReadSpreadsheetStartsOnTheKindsSheetItsHeaderAndMatchedColumns) {
    ImportDraft draft(ImportKind::tires);
    EXPECT_FALSE(draft.sheetChosen());
    draft.setSpreadsheet(registerBook());
    EXPECT_EQ(draft.sheetIndex(), 1u);
    EXPECT_EQ(draft.headerRow(), 1u);
    EXPECT_EQ(draft.headerRowChoices(), 3u);
    EXPECT_EQ(draft.columnChoices(), 5u);
    EXPECT_EQ(draft.columns()[0], 0u);
    EXPECT_TRUE(draft.sheetChosen());
    EXPECT_TRUE(draft.requiredFieldsChosen());

    // Another header row matches the columns again: nothing names a tire number in the title row.
    draft.chooseHeaderRow(0);
    EXPECT_EQ(draft.columns()[0], std::nullopt);
    EXPECT_FALSE(draft.requiredFieldsChosen());
    draft.chooseColumn(0, 0);
    EXPECT_TRUE(draft.requiredFieldsChosen());
    const ImportSource source = draft.source();
    EXPECT_EQ(source.sheet, 1u);
    EXPECT_EQ(source.headerRow, 0u);
    EXPECT_EQ(source.rows().name, "タイヤ管理一覧");

    // Another sheet finds its own header row: here its only row, of two texts.
    draft.chooseSheet(0);
    EXPECT_EQ(draft.headerRow(), 0u);
}

// A failed reading (another encoding, say) leaves nothing of the sheet read before.
TEST(ImportDraft, AFailedReadingClearsEveryChoice) {
    ImportDraft draft(ImportKind::tires);
    draft.setSpreadsheet(registerBook());
    draft.setSpreadsheet(nullptr);
    EXPECT_EQ(draft.spreadsheet(), nullptr);
    EXPECT_EQ(draft.sheet(), nullptr);
    EXPECT_EQ(draft.headerRowChoices(), 0u);
    EXPECT_EQ(draft.columnChoices(), 0u);
    EXPECT_TRUE(draft.header().empty());
    EXPECT_FALSE(draft.sheetChosen());
    EXPECT_FALSE(draft.requiredFieldsChosen());
}

} // namespace
} // namespace rolvane
