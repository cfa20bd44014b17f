#include "services/backup_restore.h"

#include "domain/errors.h"
#include "support/database_dump.h"
#include "support/register_sample.h"
#include "support/temp_database.h"

#include <SQLiteCpp/Exception.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace rolvane {

namespace {

const LocalDateTime kNow{Date(2024, 5, 15), 13, 45, 30};

class Backup : public ::testing::Test {
protected:
    void SetUp() override { testing::fillRegisterSample(m_live.db()); }

    testing::TempDatabase m_live;
    testing::TempDir m_target;
};

} // namespace

TEST_F(Backup, IsACompleteCopyNamedByLocalTimeEvenInAFolderWithAQuote) {
    const std::string folder = m_target.file("it's a 'folder'");
    std::filesystem::create_directory(folder);

    const std::string path = backupDatabase(m_live.db(), folder, kNow);

    EXPECT_EQ(path, folder + "/Rolvane_backup_2024-05-15T13-45-30.db");
    // The dump includes the user version, the schema and every row.
    EXPECT_EQ(testing::dumpDatabaseFile(path), testing::dumpDatabase(m_live->db()));
}

TEST_F(Backup, ASecondBackupInTheSameSecondFailsAndKeepsTheFirst) {
    const std::string first = backupDatabase(m_live.db(), m_target.path().string(), kNow);
    const auto firstContent = testing::dumpDatabaseFile(first);
    m_live->saveVehicle({std::nullopt, "2号車", "", "", true});

    EXPECT_THROW(backupDatabase(m_live.db(), m_target.path().string(), kNow), SQLite::Exception);
    EXPECT_EQ(testing::dumpDatabaseFile(first), firstContent);
}

TEST_F(Backup, OfAClosedStoreFailsWithoutWriting) {
    m_live->close();
    try {
        backupDatabase(m_live.db(), m_target.path().string(), kNow);
        FAIL() << "backup of a closed store succeeded";
    } catch (const StateError& error) {
        EXPECT_STREQ(error.what(), kDatabaseClosedMessage);
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_target.path()));
}

} // namespace rolvane
