/*
 * Checks the settings screen's texts: the brand dialog trims what is typed and saves nothing when
 * only white space is left. The month choices and the backup, export and restore messages are also
 * checked.
 */
#include "presentation/formats.h"
#include "presentation/settings_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace rolvane {

TEST(SettingsTexts, BrandDialogHandsOnTheTrimmedNameOrNothing) {
    const struct {
        std::string typed;
        std::optional<std::string> saved;
    } cases[] = {
        {" ブリヂストン M888 ", "ブリヂストン M888"},
        {"\tヨコハマ 710R\n", "ヨコハマ 710R"},
        // The ideographic space a Japanese keyboard types is white space too.
        {"\u3000ダンロップ\u3000SP680\u3000", "ダンロップ\u3000SP680"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"\u3000\u3000", std::nullopt},
    };
    // Spaces, tabs, newlines and the ideographic space U+3000 are trimmed from both ends, but
    // inner ones stay. Empty or all-blank input gives nullopt, so nothing is saved.
    for (const auto& c : cases) {
        EXPECT_EQ(brandOptionToSave(c.typed), c.saved) << c.typed;
    }
}

TEST(SettingsTexts, ChoicesAndMessages) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {averageMonthsText(3), "3か月"},
        {averageMonthsText(12), "12か月"},
        {monthText(1), "1月"},
        {monthText(12), "12月"},
        {backupSavedMessage("/home/u/it's/Rolvane_backup_2024-05-15T13-45-30.db"),
         "バックアップを保存しました：/home/u/it's/Rolvane_backup_2024-05-15T13-45-30.db"},
        {excelExportedMessage("/home/u/タイヤ管理_20240515.xlsx"),
         "Excelを出力しました：/home/u/タイヤ管理_20240515.xlsx"},
        {restoreQuestionText("/media/usb/Rolvane_backup_2024-05-15T13-45-30.db"),
         "現在のデータを自動退避してから、次の内容で置き換えます。\n"
         "/media/usb/Rolvane_backup_2024-05-15T13-45-30.db"},
    };
    // The month counts take か月. The paths appear exactly as passed, after a full-width colon or on
    // their own line, including an apostrophe and Japanese characters.
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

} // namespace rolvane
