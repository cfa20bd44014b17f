#pragma once

// What the settings screen and the start-up say about where the register lies.

#include "domain/server_address.h"

#include <array>
#include <optional>
#include <string>

namespace rolvane {

inline const char* const kFileStoreChoice = "このパソコン（ファイル）";
inline const char* const kServerStoreChoice = "共有サーバー（PostgreSQL）";
// libpq's TLS modes the card offers, weakest first.
inline constexpr std::array<const char*, 4> kTlsModes{"disable", "prefer", "require", "verify-full"};

inline const char* const kConnectionTestPassed = "接続できました。";
inline const char* const kMoveToServerQuestion =
    "このパソコンのデータを共有サーバーへ移し、以後は共有サーバーを使います。サーバーのデータベースは空である"
    "必要があります。よろしいですか？";
inline const char* const kMovedToServer = "このパソコンのデータを共有サーバーへ移しました。";
inline const char* const kConnectionLost = "共有サーバーとの接続が切れました。接続が戻るのを待っています…";
inline const char* const kReconnected = "共有サーバーに再接続し、最新のデータを読み込みました。";
inline const char* const kRetryChoice = "再試行";
inline const char* const kOpenFileChoice = "このパソコンのデータを開く";
inline const char* const kPasswordPrompt = "共有サーバーのパスワードを入力してください（保存されません）。";

// The first thing wrong with an address typed on the settings screen; nothing when it can be tried.
std::optional<std::string> serverAddressProblem(const ServerAddress& address);
// "保存先を切り替えました：共有サーバー rolvane@db.example"
std::string switchedText(const std::string& location);
// Start-up could not reach the configured server: names the server and the cause.
std::string unreachableServerText(const ServerAddress& address, const std::string& cause);

} // namespace rolvane
