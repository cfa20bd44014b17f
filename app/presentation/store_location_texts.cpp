/*
 * Checks a shared-server address and writes the store location status texts. serverAddressProblem
 * reports only the first problem, in the order host, port, database, user, and nothing once all
 * pass.
 */
#include "presentation/store_location_texts.h"

namespace rolvane {

std::optional<std::string> serverAddressProblem(const ServerAddress& address) {
    if (address.host.empty()) {
        return "ホスト名を入力してください。";
    }
    // The range is inclusive, so 1 and 65535 pass while 0 or 70000 fail.
    if (address.port < 1 || address.port > 65535) {
        return "ポート番号は1〜65535で入力してください。";
    }
    if (address.database.empty()) {
        return "データベース名を入力してください。";
    }
    if (address.user.empty()) {
        return "ユーザー名を入力してください。";
    }
    return std::nullopt;
}

std::string switchedText(const std::string& location) {
    return "保存先を切り替えました：" + location;
}

std::string unreachableServerText(const ServerAddress& address, const std::string& cause) {
    // The cause goes on its own line after the server details.
    return "共有サーバー " + address.host + "（ポート " + std::to_string(address.port) + "、データベース " +
           address.database + "）に接続できません。\n" + cause;
}

} // namespace rolvane
