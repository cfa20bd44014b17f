/*
 * Checks errorText, which turns texts, exceptions and exception pointers into the message shown to
 * the user. It also checks AppController::failureText, which puts Japanese advice above the
 * library's own text for SQLite and filesystem failures the user can act on. The cases show which
 * prefixes are removed, which exception types keep their message as it is, and which get a type
 * name in front.
 */
#include "app_controller.h"
#include "domain/errors.h"
#include "presentation/error_text.h"

#include "support/temp_database.h"

#include <SQLiteCpp/Exception.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace rolvane {

TEST(ErrorText, PlainTextsLoseOnlyTheFirstStatePrefixes) {
    // Each of the prefixes "Bad state: " and "StateError: " is removed once, even in the middle of
    // the text, so a repeated "Bad state: " keeps its second copy.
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
    // A FormatError gets "FormatException: " put in front, while a SQLite exception shows its
    // message alone.
    EXPECT_EQ(errorText(FormatError("選択したファイルは対応する正常なバックアップではありません。")),
              "FormatException: 選択したファイルは対応する正常なバックアップではありません。");
    EXPECT_EQ(errorText(SQLite::Exception("UNIQUE constraint failed: tires.number", 19)),
              "UNIQUE constraint failed: tires.number");
    // A StateError's message is shown as it is, whatever it holds.
    EXPECT_EQ(errorText(StateError("Bad state: 中身")), "Bad state: 中身");
}

// What happened and what to do, in Japanese, with the library's own text after it for support. The
// store words its engine's failures; the controller passes that wording on.
TEST(ErrorText, ExplainsFailuresTheUserCanActOn) {
    const std::filesystem::path file("/data/タイヤ管理_20240515.xlsx");
    // Builds a failed rename of the file that carries the given errno.
    const auto fileError = [&](int error) {
        return std::filesystem::filesystem_error("rename", file,
                                                 std::error_code(error, std::generic_category()));
    };
    const std::string busy = "ほかのプログラムがデータを使用中のため、処理できませんでした。しばらく待ってか"
                             "らもう一度お試しください。";
    const std::string full = "ディスクの空き容量が足りません。空き容量を増やしてからもう一度お試しください。";
    const std::string noFolder = "保存先のフォルダーが見つかりません。フォルダーを確認してください。";
    // Busy and locked share one advice, as do a full database and a full disk. Each advice is
    // followed by a newline and the original message.
    const std::vector<std::pair<std::exception_ptr, std::string>> cases{
        {std::make_exception_ptr(SQLite::Exception("database is locked", SQLITE_BUSY)),
         busy + "\ndatabase is locked"},
        {std::make_exception_ptr(SQLite::Exception("database table is locked", SQLITE_LOCKED)),
         busy + "\ndatabase table is locked"},
        {std::make_exception_ptr(SQLite::Exception("attempt to write a readonly database", SQLITE_READONLY)),
         "データの保存先に書き込めません。保存先のフォルダーがあり、書き込みできることを確認してください。\n"
         "attempt to write a readonly database"},
        {std::make_exception_ptr(SQLite::Exception("unable to open database file", SQLITE_CANTOPEN)),
         "ファイルを開けません。フォルダーがあり、読み書きできることを確認してください。\n"
         "unable to open database file"},
        {std::make_exception_ptr(SQLite::Exception("database or disk is full", SQLITE_FULL)),
         full + "\ndatabase or disk is full"},
        {std::make_exception_ptr(SQLite::Exception("file is not a database", SQLITE_NOTADB)),
         "ファイルが壊れているか、データベースのファイルではありません。\nfile is not a database"},
        // A refusal of the schema is no failure the user can mend: its text stands alone.
        {std::make_exception_ptr(
             SQLite::Exception("UNIQUE constraint failed: tires.number", SQLITE_CONSTRAINT)),
         "UNIQUE constraint failed: tires.number"},
        {std::make_exception_ptr(fileError(ENOENT)), noFolder + "\n" + fileError(ENOENT).what()},
        {std::make_exception_ptr(fileError(ENOSPC)), full + "\n" + fileError(ENOSPC).what()},
        {std::make_exception_ptr(fileError(EACCES)),
         "保存先に書き込めません。書き込みできるフォルダーを選んでください。\n" +
             std::string(fileError(EACCES).what())},
        {std::make_exception_ptr(fileError(EISDIR)),
         "同じ名前のファイルを書き換えられません。ほかのプログラムで使用中でないか確認してください。\n" +
             std::string(fileError(EISDIR).what())},
    };
    for (const auto& [failure, expected] : cases) {
        EXPECT_EQ(AppController::failureText(failure), expected);
    }
}

// The data folder deleted under the running program: SQLite's extended code tells it apart.
TEST(ErrorText, ExplainsADeletedDatabaseFile) {
    // The database file is removed while the store stays open, so the save that follows fails.
    testing::TempDatabase database;
    std::filesystem::remove(database.filePath());
    try {
        database->saveVehicle({std::nullopt, "1号車", "", "", true});
        FAIL() << "saved";
    } catch (const std::exception& failure) {
        // SQLite reports this as a write to a readonly database, yet the advice differs from the
        // plain readonly case.
        EXPECT_EQ(AppController::failureText(failure),
                  "データベースファイルが移動または削除されました。プログラムを起動し直してください。\n"
                  "attempt to write a readonly database");
    }
}

TEST(ErrorText, ReadsTheFailureInFlight) {
    // Calls thrower inside a try so that errorText can read std::current_exception() while the
    // exception is in flight. If nothing throws, a marker text comes back instead.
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
    // A thrown value that is not a std::exception gets the generic unknown-error text.
    EXPECT_EQ(caught([] { throw 42; }), "不明なエラーが発生しました。");
}

} // namespace rolvane
