#include "presentation/error_text.h"

#include "domain/errors.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <cerrno>
#include <system_error>

namespace rolvane {

namespace {

void eraseFirst(std::string& text, std::string_view part) {
    const auto at = text.find(part);
    if (at != std::string::npos) {
        text.erase(at, part.size());
    }
}

const char* const kDiskFull =
    "ディスクの空き容量が足りません。空き容量を増やしてからもう一度お試しください。";

// What a failure of SQLite means for the user and what to do, by its result code.
const char* databaseExplanation(const SQLite::Exception& failure) {
    if (failure.getExtendedErrorCode() == SQLITE_READONLY_DBMOVED) {
        return "データベースファイルが移動または削除されました。プログラムを起動し直してください。";
    }
    switch (failure.getErrorCode() & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "ほかのプログラムがデータを使用中のため、処理できませんでした。しばらく待ってからもう一度お試"
               "し"
               "ください。";
    case SQLITE_READONLY:
        return "データの保存先に書き込めません。保存先のフォルダーがあり、書き込みできることを確認してくださ"
               "い。";
    case SQLITE_CANTOPEN:
        return "ファイルを開けません。フォルダーがあり、読み書きできることを確認してください。";
    case SQLITE_FULL:
        return kDiskFull;
    case SQLITE_IOERR:
        return "ファイルの読み書きに失敗しました。ディスクと保存先を確認してください。";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "ファイルが壊れているか、データベースのファイルではありません。";
    default:
        return nullptr;
    }
}

// The same for a failure of the file system, by its error number.
const char* fileExplanation(const std::system_error& failure) {
    if (failure.code().category() != std::generic_category() &&
        failure.code().category() != std::system_category()) {
        return nullptr;
    }
    switch (failure.code().value()) {
    case ENOENT:
    case ENOTDIR:
        return "保存先のフォルダーが見つかりません。フォルダーを確認してください。";
    case EACCES:
    case EPERM:
    case EROFS:
        return "保存先に書き込めません。書き込みできるフォルダーを選んでください。";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kDiskFull;
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY:
        return "同じ名前のファイルを書き換えられません。ほかのプログラムで使用中でないか確認してください。";
    default:
        return nullptr;
    }
}

const char* explanation(const std::exception& failure) {
    if (const auto* database = dynamic_cast<const SQLite::Exception*>(&failure)) {
        return databaseExplanation(*database);
    }
    if (const auto* file = dynamic_cast<const std::system_error*>(&failure)) {
        return fileExplanation(*file);
    }
    return nullptr;
}

std::string ownText(const std::exception& failure) {
    // A refusal's message is the sentence the user reads.
    if (dynamic_cast<const StateError*>(&failure)) {
        return failure.what();
    }
    if (dynamic_cast<const FormatError*>(&failure)) {
        return errorText(std::string("FormatException: ") + failure.what());
    }
    // The library's own text stays after the sentence, for support.
    const char* sentence = explanation(failure);
    return (sentence ? std::string(sentence) + "\n" : std::string()) +
           errorText(std::string_view(failure.what()));
}

} // namespace

std::string errorText(std::string_view plainText) {
    std::string text(plainText);
    eraseFirst(text, "Bad state: ");
    eraseFirst(text, "StateError: ");
    return text;
}

std::string errorText(const std::exception& failure) {
    std::string text = ownText(failure);
    // A failure that explains another (what became of the data) shows the cause on the next line.
    if (const auto* nested = dynamic_cast<const std::nested_exception*>(&failure);
        nested && nested->nested_ptr()) {
        text += "\n" + errorText(nested->nested_ptr());
    }
    return text;
}

std::string errorText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& caught) {
        return errorText(caught);
    } catch (...) {
        return "不明なエラーが発生しました。";
    }
}

} // namespace rolvane
