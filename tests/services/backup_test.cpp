/*
 * Runs backupDatabase and removeInterruptedFiles against a temporary database filled with the
 * register sample, with each backup written into a separate temporary folder. The Backup fixture
 * fills m_live before every test. The tests check that a backup is named from the given local time
 * and dumps the same as the live store, and that a second backup in the same second throws and
 * leaves the first intact. They also check that a backup killed part way leaves no ".db" file,
 * that an oversized write can surface as an exception, which files the cleanup removes, and that a
 * closed store writes nothing.
 */
#include "data/backup_restore.h"
#include "data/durable_files.h"

#include "domain/errors.h"
#include "support/database_dump.h"
#include "support/register_sample.h"
#include "support/temp_database.h"

#include <SQLiteCpp/Exception.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace rolvane {

namespace {

// One fixed time for every backup, so two calls in one test produce the same file name and collide
// on purpose.
const LocalDateTime kNow{Date(2024, 5, 15), 13, 45, 30};

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no order, so the names are sorted before being compared with an
    // expected list.
    std::sort(names.begin(), names.end());
    return names;
}

// Files of this process cannot grow past 64 KiB from here on.
void limitFileSize() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered and the hard limit is kept. A write past 64 KiB then raises
    // SIGXFSZ, or fails with EFBIG if that signal is ignored.
    limit.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
}

class Backup : public ::testing::Test {
protected:
    void SetUp() override { testing::fillRegisterSample(m_live.db()); }

    testing::TempDatabase m_live;
    testing::TempDir m_target;
};

} // namespace

// The quotes in the folder name check that the target path is accepted as written.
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
    // Changes the live store after the first backup, so an overwrite by the second call would show
    // up as a changed dump.
    m_live->saveVehicle({std::nullopt, "2号車", "", "", true});

    EXPECT_THROW(backupDatabase(m_live.db(), m_target.path().string(), kNow), SQLite::Exception);
    EXPECT_EQ(testing::dumpDatabaseFile(first), firstContent);
}

// The program killed in the middle of a backup (here by the file size limit's signal).
TEST_F(Backup, CutShortLeavesNothingUnderABackupsName) {
    const std::string folder = m_target.path().string();
    // A death test runs in a child process, so the lowered limit and the signal action never reach
    // the other tests. Reaching _Exit(0) means the backup finished, which fails the expectation.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            limitFileSize();
            backupDatabase(m_live.db(), folder, kNow);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");

    // Only ".db" names count as backups, so other leftover files may remain here.
    for (const std::string& name : namesIn(m_target.path())) {
        EXPECT_FALSE(name.ends_with(".db")) << name;
    }
}

TEST_F(Backup, PastTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    const std::string folder = m_target.path().string();
    // Exit code 3 separates "threw an exception" from 0, which means the backup completed, and
    // from death by a signal.
    EXPECT_EXIT(
        {
            durable::failOversizedWrites();
            limitFileSize();
            try {
                backupDatabase(m_live.db(), folder, kNow);
            } catch (const std::exception&) {
                std::_Exit(3);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(InterruptedFiles, AreRemovedNextToTheDatabaseAndNothingElse) {
    testing::TempDatabase live;
    const std::vector<std::string> leftovers{"rolvane.db.restore_check", "rolvane.db.restore_check-journal",
                                             "rolvane.db.restore_check-wal",
                                             "Rolvane_backup_2024-05-15T13-45-30.db.partial",
                                             "Rolvane_backup_2024-05-15T13-45-30.db.partial-journal"};
    // These are kept: a completed backup, a ".partial" file not named like a backup, and the
    // database with its journal.
    const std::vector<std::string> kept{"Rolvane_backup_2024-05-14T09-00-00.db", "notes.partial",
                                        "rolvane.db", "rolvane.db-journal"};
    for (const auto& names : {leftovers, kept}) {
        for (const std::string& name : names) {
            std::ofstream(live.dir().file(name)) << "x";
        }
    }

    removeInterruptedFiles(live.filePath());

    // The sorted names must equal exactly the kept list, which is already in byte order.
    EXPECT_EQ(namesIn(live.dir().path()), kept);
}

TEST_F(Backup, OfAClosedStoreFailsWithoutWriting) {
    m_live->close();
    try {
        backupDatabase(m_live.db(), m_target.path().string(), kNow);
        FAIL() << "backup of a closed store succeeded";
    } catch (const StateError& error) {
        EXPECT_STREQ(error.what(), kDatabaseClosedMessage);
    }
    // Nothing may be created in the target, not even a temporary file.
    EXPECT_TRUE(std::filesystem::is_empty(m_target.path()));
}

} // namespace rolvane
