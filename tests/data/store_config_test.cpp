// Which register the program opens, as kept in the user's config folder.
#include "data/store_config.h"

#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace rolvane {
namespace {

// Reading a path with no file gives the default StoreConfig; a server config then survives a write
// and a read unchanged, and the saved text never contains the word password.
TEST(StoreConfig, ComesBackAsWrittenAndNeverHoldsAPassword) {
    testing::TempDir folder;
    const std::string path = folder.file("config/store.conf");
    EXPECT_EQ(readStoreConfig(path), StoreConfig{}) << "no file: the file store";

    const StoreConfig server{StoreConfig::Kind::server,
                             {"db.example.jp", 6543, "rolvane", "depot", "verify-full"}};
    writeStoreConfig(path, server);

    EXPECT_EQ(readStoreConfig(path), server);
    std::ifstream file(path);
    // Reads the whole file into one string so the search covers every line.
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(text.find("password"), std::string::npos);
}

TEST(StoreConfig, ALineBreakInAFieldIsRefusedAndTheOldConfigKept) {
    testing::TempDir folder;
    const std::string path = folder.file("store.conf");
    const StoreConfig before{StoreConfig::Kind::server, {"db", 5432, "rolvane", "depot", "prefer"}};
    writeStoreConfig(path, before);

    StoreConfig injected = before;
    // The line break puts what looks like a second key on a line of its own; the write must throw
    // invalid_argument, and the earlier config must still read back unchanged.
    injected.server.database = "rolvane\nstore=file";
    EXPECT_THROW(writeStoreConfig(path, injected), std::invalid_argument);
    EXPECT_EQ(readStoreConfig(path), before);
}

} // namespace
} // namespace rolvane
