// Two programs on one database file: a write that meets the other program's open write transaction
// waits for it (busy timeout) instead of failing, and each sees the other's data on its next read.
#include "support/legacy_database.h"
#include "support/temp_database.h"

#include <SQLiteCpp/Transaction.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>

namespace rolvane {
namespace {

TEST(TwoPrograms, AWriteWaitsForTheOtherProgramsTransaction) {
    testing::TempDatabase first;
    AppDatabase second;
    second.open(first.filePath());

    std::thread holder([&] {
        SQLite::Transaction transaction(first->db(), SQLite::TransactionBehavior::IMMEDIATE);
        first->saveVehicle({std::nullopt, "1", "first", "", true});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        transaction.commit();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_NO_THROW(second.saveVehicle({std::nullopt, "2", "second", "", true}));
    holder.join();

    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
    EXPECT_EQ(first->vehicles().size(), 2u);
    EXPECT_EQ(second.vehicles().size(), 2u);
}

// Both programs read the old version while a third one writes, then wait for the lock to upgrade;
// the one that gets it second finds the file upgraded already.
TEST(TwoPrograms, StartingAtOnceOnAnOldFileUpgradeItOnce) {
    for (const int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        testing::TempDir folder;
        const std::string path = folder.file("rolvane.db");
        SQLite::Database third = testing::createLegacyDatabase(path, version);
        // Its commit waits while a program reads.
        third.setBusyTimeout(AppDatabase::kBusyTimeoutMs);
        third.exec("BEGIN IMMEDIATE");

        std::array<std::string, 2> failures;
        std::array<std::thread, 2> programs;
        for (std::size_t i = 0; i < programs.size(); ++i) {
            programs[i] = std::thread([&path, &failure = failures[i]] {
                try {
                    AppDatabase program;
                    program.open(path);
                    program.vehicles();
                } catch (const std::exception& error) {
                    failure = error.what();
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        third.exec("COMMIT");
        for (std::thread& program : programs) {
            program.join();
        }

        EXPECT_EQ(failures, (std::array<std::string, 2>{}));
        EXPECT_EQ(third.execAndGet("PRAGMA user_version").getInt(), AppDatabase::kSchemaVersion);
    }
}

} // namespace
} // namespace rolvane
