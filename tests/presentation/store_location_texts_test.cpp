/*
 * Checks serverAddressProblem, which names what is wrong with a shared server address or gives
 * nullopt for a complete one. It also checks unreachableServerText, which words a failed
 * connection.
 */
#include "presentation/store_location_texts.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

TEST(StoreLocationTexts, TheFirstMissingPartOfAnAddressIsNamed) {
    // The fields are host, port, database name, user name and a fifth value that no case changes.
    const ServerAddress complete{"db.example.jp", 5432, "rolvane", "depot", "prefer"};
    const struct {
        ServerAddress address;
        std::optional<std::string> problem;
    } cases[] = {
        {complete, std::nullopt},
        {{"", 5432, "rolvane", "depot", "prefer"}, "ホスト名を入力してください。"},
        {{"db", 0, "rolvane", "depot", "prefer"}, "ポート番号は1〜65535で入力してください。"},
        {{"db", 65536, "rolvane", "depot", "prefer"}, "ポート番号は1〜65535で入力してください。"},
        {{"db", 5432, "", "depot", "prefer"}, "データベース名を入力してください。"},
        {{"db", 5432, "rolvane", "", "prefer"}, "ユーザー名を入力してください。"},
    };
    // Each case breaks one field. Port 0 and 65536 show that the valid range is 1 to 65535, both
    // ends included.
    for (const auto& c : cases) {
        EXPECT_EQ(serverAddressProblem(c.address), c.problem) << c.address.host << ":" << c.address.port;
    }
    // The message names host, port and database, then puts the given error text on its own line.
    EXPECT_EQ(
        unreachableServerText(complete, "timeout expired"),
        "共有サーバー db.example.jp（ポート 5432、データベース rolvane）に接続できません。\ntimeout expired");
}

} // namespace
} // namespace rolvane
