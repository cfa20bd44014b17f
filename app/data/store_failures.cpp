/*
 * Turns an exception from either store engine into one Japanese sentence the user can act on.
 * storeFailureExplanation first tries the server connection's error type and passes it to
 * serverExplanation, which checks for a password request, then the cannot-connect state, then a
 * lost connection. Otherwise it tries the SQLite exception type and chooses by result code. Any
 * other exception, and any code not listed, gives null.
 */
#include "data/store_failures.h"

#include "data/sql/pg_connection.h"
#include "domain/errors.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace rolvane {

namespace {

// The checks run in order, so a failure that both asks for a password and carries the
// cannot-connect state gets the password sentence.
const char* serverExplanation(const sql::ServerError& failure) {
    if (failure.needsPassword()) {
        return "共有サーバーがパスワードを求めています。パスワード欄に入力するか、~/.pgpass "
               "に登録してください。";
    }
    if (failure.sqlState() == sql::kCannotConnectState) {
        return "共有サーバーに接続できません。ホスト・ポート・データベース・ユーザー・パスワードとネットワー"
               "クを確認し"
               "てください。";
    }
    if (failure.connectionLost()) {
        return "共有サーバーに接続できないため、処理できませんでした。保存されていません。ネットワークとサー"
               "バー"
               "を確認してください。";
    }
    if (failure.sqlState() == "42501") {
        return "共有サーバーのデータベースに必要な権限がありません。管理者に確認してください。";
    }
    return nullptr;
}

} // namespace

const char* storeFailureExplanation(const std::exception& exception) {
    if (const auto* serverFailure = dynamic_cast<const sql::ServerError*>(&exception)) {
        return serverExplanation(*serverFailure);
    }
    const auto* sqliteFailure = dynamic_cast<const SQLite::Exception*>(&exception);
    if (!sqliteFailure) {
        return nullptr;
    }
    const SQLite::Exception& failure = *sqliteFailure;
    // The full extended code is compared before the switch, because masking it to its primary code
    // would file it under plain SQLITE_READONLY and give the folder advice instead of the restart
    // advice.
    if (failure.getExtendedErrorCode() == SQLITE_READONLY_DBMOVED) {
        return "データベースファイルが移動または削除されました。プログラムを起動し直してください。";
    }
    // The low eight bits of an extended result code are its primary code, so every extended
    // variant of BUSY, IOERR, CANTOPEN and the others falls into one case here.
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
