// Kills a process in the middle of store writes, many times, and checks that the file always holds a
// whole state: intact, consistent foreign keys, and no installation without its readings.
#include "support/temp_database.h"

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace rolvane {
namespace {

struct Violation {
    const char* what;
    const char* countSql;
};

// Each query counts the rows that break one rule of a consistent store.
const Violation kRules[] = {
    {"installation start without its reading",
     "SELECT COUNT(*) FROM installations i WHERE NOT EXISTS (SELECT 1 FROM meter_records m "
     "WHERE m.vehicle_id=i.vehicle_id AND m.record_date=i.start_date AND m.odometer=i.start_odometer)"},
    {"installation end without its reading",
     "SELECT COUNT(*) FROM installations i WHERE i.end_date IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
     "meter_records m WHERE m.vehicle_id=i.vehicle_id AND m.record_date=i.end_date AND "
     "m.odometer=i.end_odometer)"},
    {"tire status disagreeing with its open installation",
     "SELECT COUNT(*) FROM tires t WHERE (t.status='inUse') <> "
     "EXISTS (SELECT 1 FROM installations i WHERE i.tire_id=t.id AND i.end_date IS NULL)"},
};

struct Writer {
    pid_t pid = -1;
    int output = -1;
};

// Starts the writer and waits until it has opened the file and made its fleet, so that the kill
// lands among the writes that matter.
Writer startWriter(const std::string& database, unsigned seed) {
    const std::string tool = ROLVANE_STORE_STRESS;
    const std::string seedText = std::to_string(seed);
    char* const argv[] = {const_cast<char*>(tool.c_str()), const_cast<char*>(database.c_str()),
                          const_cast<char*>(seedText.c_str()), nullptr};
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    Writer writer;
    const int failed = posix_spawn(&writer.pid, tool.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    writer.output = pipeEnds[0];
    if (failed) {
        close(writer.output);
        return {};
    }
    char ready[8];
    [[maybe_unused]] const auto ignored = read(writer.output, ready, sizeof ready);
    return writer;
}

void expectConsistent(const std::string& path, int run) {
    // Read-write, as the program opens it: a hot journal left by the kill is rolled back on open.
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok") << "run " << run;
    SQLite::Statement foreignKeys(db, "PRAGMA foreign_key_check");
    EXPECT_FALSE(foreignKeys.executeStep()) << "run " << run;
    for (const Violation& rule : kRules) {
        EXPECT_EQ(db.execAndGet(rule.countSql).getInt(), 0) << rule.what << ", run " << run;
    }
}

TEST(CrashSafety, KilledWritesLeaveAWholeState) {
    testing::TempDir dir;
    const std::string path = dir.file("crash.db");
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> delayMs(2, 60);
    int killedWhileRunning = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int run = 0; run < 200 && std::chrono::steady_clock::now() < deadline; ++run) {
        const Writer writer = startWriter(path, random());
        ASSERT_GT(writer.pid, 0) << "cannot start " << ROLVANE_STORE_STRESS;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(writer.pid, SIGKILL);
        int status = 0;
        waitpid(writer.pid, &status, 0);
        close(writer.output);
        killedWhileRunning += WIFSIGNALED(status) ? 1 : 0;
        expectConsistent(path, run);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    // Nearly every run was killed in the middle of its writes, not after it stopped on its own.
    EXPECT_GT(killedWhileRunning, 100);
}

} // namespace
} // namespace rolvane
