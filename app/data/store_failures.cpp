#include "data/store_failures.h"

#include "domain/errors.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace rolvane {

const char* storeFailureExplanation(const std::exception& exception) {
    const auto* sqliteFailure = dynamic_cast<const SQLite::Exception*>(&exception);
    if (!sqliteFailure) {
        return nullptr;
    }
    const SQLite::Exception& failure = *sqliteFailure;
    if (failure.getExtendedErrorCode() == SQLITE_READONLY_DBMOVED) {
        return "データベースファイルが移動または削除されました。プログラムを起動し直してください。";
    }
    switch (failure.getErrorCode() & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "ほかのプログラムがデータを使用中のため、処理できませんでした。しばらく待ってからもう一度お試"
               "しください。";
    case SQLITE_READONLY:
        return "データの保存先に書き込めません。保存先のフォルダーがあり、書き込みできることを確認してくださ"
               "い。";
    case SQLITE_CANTOPEN:
        return "ファイルを開けません。フォルダーがあり、読み書きできることを確認してください。";
    case SQLITE_FULL:
        return kDiskFullExplanation;
    case SQLITE_IOERR:
        return "ファイルの読み書きに失敗しました。ディスクと保存先を確認してください。";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "ファイルが壊れているか、データベースのファイルではありません。";
    default:
        return nullptr;
    }
}

} // namespace rolvane
