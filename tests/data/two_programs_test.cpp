// Two programs on one database file: a write that meets the other program's open write transaction
// waits for it (busy timeout) instead of failing, and each sees the other's data on its next read.
#include "support/temp_database.h"

#include <SQLiteCpp/Transaction.h>

#include <gtest/gtest.h>

#include <chrono>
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

} // namespace
} // namespace rolvane
