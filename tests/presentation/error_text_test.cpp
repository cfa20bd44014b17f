#include "domain/errors.h"
#include "presentation/error_text.h"

#include <SQLiteCpp/Exception.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rolvane {

TEST(ErrorText, PlainTextsLoseOnlyTheFirstStatePrefixes) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0以上のメーター値を入力してください。", "0以上のメーター値を入力してください。"},
        {"Bad state: Bad state: 二重", "Bad state: 二重"},
        {"StateError: 使えません", "使えません"},
        {"Bad state: StateError: 両方", "両方"},
        {"前置き Bad state: 途中", "前置き 途中"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(errorText(text), expected) << text;
    }
}

TEST(ErrorText, FailuresShowTheirMessageOrTheirFullText) {
    EXPECT_EQ(errorText(StateError(kDatabaseClosedMessage)), "データベースが未初期化です");
    EXPECT_EQ(errorText(FormatError("選択したファイルは対応する正常なバックアップではありません。")),
              "FormatException: 選択したファイルは対応する正常なバックアップではありません。");
    EXPECT_EQ(errorText(SQLite::Exception("UNIQUE constraint failed: tires.number", 19)),
              "UNIQUE constraint failed: tires.number");
    // A StateError's message is shown as it is, whatever it holds.
    EXPECT_EQ(errorText(StateError("Bad state: 中身")), "Bad state: 中身");
}

TEST(ErrorText, ReadsTheFailureInFlight) {
    const auto caught = [](auto thrower) {
        try {
            thrower();
        } catch (...) {
            return errorText(std::current_exception());
        }
        return std::string("nothing thrown");
    };
    EXPECT_EQ(caught([] { throw StateError("同じ車両・同じ日付に異なるメーター値があります。"); }),
              "同じ車両・同じ日付に異なるメーター値があります。");
    EXPECT_EQ(caught([] { throw 42; }), "不明なエラーが発生しました。");
}

} // namespace rolvane
