// The register on a real PostgreSQL server: what only a store shared by several desks does. The
// store's reads, writes and refusals run on both stores in the store suite.
#include "data/server_store.h"

#include "app_controller.h"
#include "data/app_database.h"
#include "data/register_copy.h"
#include "domain/errors.h"
#include "support/failure_kind.h"
#include "support/register_dump.h"
#include "support/sample_fleet.h"
#include "support/server_database.h"
#include "support/store_builders.h"
#include "support/temp_database.h"
#include "support/test_store.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <thread>

namespace rolvane {

namespace {

// A fixed moment handed to backup and restore, so these tests do not depend on the clock.
constexpr LocalDateTime kNow{Date(2024, 5, 15), 13, 45, 30};

class ServerStoreTest : public ::testing::Test {
protected:
    // Every test here needs a server; without one the test is skipped in SetUp, before any
    // database is created.
    void SetUp() override {
        if (!testing::TestStore::onServer()) {
            GTEST_SKIP() << "no PostgreSQL server in this run";
        }
        m_database = std::make_unique<testing::ServerDatabase>();
    }
    testing::ServerDatabase& server() { return *m_database; }

private:
    std::unique_ptr<testing::ServerDatabase> m_database;
};

// Waits until the store's socket has an announcement or a second has passed.
bool announcementArrives(const Store& store) {
    // poll returns 1 when the socket is readable; a timeout gives 0 and an error -1, both taken as
    // no announcement.
    pollfd socket{store.announcementSocket(), POLLIN, 0};
    return ::poll(&socket, 1, 1000) == 1;
}

TEST_F(ServerStoreTest, AWriteAtOneDeskAppearsAtTheOtherWithoutReadingEverything) {
    const auto deskA = server().open();
    const auto deskB = server().open();
    AppController a(*deskA);
    AppController b(*deskB);
    const std::int64_t truck = testing::addVehicle(*deskA, "1号車");
    const std::int64_t tire = testing::addTire(*deskA, "T1");
    // Both desks load before the write, so desk B holds lists that are out of date when the
    // announcement comes.
    a.load();
    b.load();

    a.install(testing::day("2024-05-01"), 1000, TirePosition::frontLeft, tire, truck);

    // Asserted so the test stops rather than applying announcements that never arrived.
    ASSERT_TRUE(announcementArrives(*deskB));
    int notified = 0;
    const ListenerHandle listening = b.addListener([&] { ++notified; });
    // Applying must call the listener once and bring B's lists to what a full load gives, which
    // the fresh controller below provides.
    b.applyAnnouncements();
    EXPECT_EQ(notified, 1);
    AppController fresh(*deskB);
    fresh.load();
    EXPECT_EQ(b.activeInstallations(), fresh.activeInstallations());
    EXPECT_EQ(b.installationRows(), fresh.installationRows());
    EXPECT_EQ(b.tires(), fresh.tires());
    EXPECT_EQ(b.meterRows(), fresh.meterRows());
    // A desk does not hear its own writes.
    a.applyAnnouncements();
    // Desk A's own install is not queued back to it.
    EXPECT_TRUE(deskA->takeAnnouncements().empty());
}

// Both desks race to mount different tires on the same truck's frontLeft; exactly one must be
// stored and the other must throw.
TEST_F(ServerStoreTest, TwoDesksMountingOnOneWheelAtOnceStoreOneAndRefuseTheOther) {
    const auto setup = server().open();
    const std::int64_t truck = testing::addVehicle(*setup, "1号車");
    const std::int64_t first = testing::addTire(*setup, "T1");
    const std::int64_t second = testing::addTire(*setup, "T2");
    const auto deskA = server().open();
    const auto deskB = server().open();
    // Atomic because both threads may increment it.
    std::atomic<int> refused = 0;
    const auto mount = [&](ServerStore& desk, std::int64_t tire) {
        try {
            desk.install(testing::day("2024-05-01"), 1000, TirePosition::frontLeft, tire, truck);
        } catch (const std::exception&) {
            ++refused;
        }
    };
    // std::ref hands each thread the desk itself, since std::thread copies its arguments
    // otherwise.
    std::thread a(mount, std::ref(*deskA), first);
    std::thread b(mount, std::ref(*deskB), second);
    a.join();
    b.join();
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(setup->activeInstallations().size(), 1u);
}

// Twenty trucks get a month-end reading from desk A while desk B mounts a tire on each; the
// expected 40 meter rows are the 20 month-end readings plus one for each of the 20 mounts.
TEST_F(ServerStoreTest, AMonthOfReadingsAndMountsAtOnceBothLandWhole) {
    const auto setup = server().open();
    std::vector<std::int64_t> trucks;
    std::vector<std::int64_t> tires;
    for (int i = 1; i <= 20; ++i) {
        trucks.push_back(testing::addVehicle(*setup, std::to_string(i) + "号車"));
        tires.push_back(testing::addTire(*setup, "T" + std::to_string(i)));
    }
    const auto deskA = server().open();
    const auto deskB = server().open();
    std::vector<MeterRecord> month;
    for (std::size_t i = 0; i < trucks.size(); ++i) {
        // Month-end values of 5,000 + i stay above the 05-01 mount values of 1,000 + i on the same
        // truck, so neither write contradicts the other.
        month.push_back({trucks[i], testing::day("2024-05-31"), std::int64_t(5000 + i), false});
    }
    std::thread readings([&] { deskA->saveMeterRecords(month); });
    std::thread mounts([&] {
        for (std::size_t i = 0; i < tires.size(); ++i) {
            deskB->install(testing::day("2024-05-01"), std::int64_t(1000 + i), TirePosition::frontLeft,
                           tires[i], trucks[i]);
        }
    });
    readings.join();
    mounts.join();
    EXPECT_EQ(setup->meterRows().size(), 40u);
    EXPECT_EQ(setup->activeInstallations().size(), 20u);
}

TEST_F(ServerStoreTest, AFileRegisterMovesOntoTheServerAndComesBackThroughABackup) {
    testing::TempDatabase file;
    testing::buildSampleFleet(file.db(), testing::day("2025-03-31"));
    const auto store = server().open();

    // The file's rows are copied onto the empty server database, which must then dump identically.
    store->moveInFrom(file.filePath());

    EXPECT_EQ(testing::dumpRegister(store->connection()), testing::dumpRegister(file->connection()));
    testing::TempDir folder;
    // The backup is a file the local database opens, and it must dump the same as the original
    // file.
    const std::string backup = store->backup(folder.path().string(), kNow);
    AppDatabase restored;
    restored.open(backup);
    EXPECT_EQ(testing::dumpRegister(restored.connection()), testing::dumpRegister(file->connection()));
    // The server hands out ids after the copied ones.
    EXPECT_GT(testing::addTire(*store, "NEW-1"), store->tires().size() - 1);
}

TEST_F(ServerStoreTest, MovingOntoAServerThatHoldsARegisterIsRefused) {
    testing::TempDatabase file;
    testing::addVehicle(file.db(), "1号車");
    const auto store = server().open();
    testing::addVehicle(*store, "9号車");
    // The server already holds 9号車, so moving a register in must be refused and leave the server
    // as it was.
    const std::string before = testing::dumpRegister(store->connection());

    EXPECT_EQ(testing::failureOf([&] { store->moveInFrom(file.filePath()); }),
              std::string("StateError: ") + kServerNotEmptyMessage);
    EXPECT_EQ(testing::dumpRegister(store->connection()), before);
}

TEST_F(ServerStoreTest, ARestoreReplacesEveryRowInOneGo) {
    testing::TempDatabase file;
    testing::buildSampleFleet(file.db(), testing::day("2025-03-31"));
    testing::TempDir folder;
    const std::string backup = file->backup(folder.path().string(), kNow);
    const auto store = server().open();
    testing::addVehicle(*store, "9号車");
    store->setLocalFolder(folder.file("local"));

    // The vehicle added above is not in the backup, so a matching dump shows restore dropped the
    // existing rows rather than merging.
    store->restore(backup, kNow);

    EXPECT_EQ(testing::dumpRegister(store->connection()), testing::dumpRegister(file->connection()));
}

TEST_F(ServerStoreTest, AConnectionLostMidWriteLeavesNothingAndComesBack) {
    const auto setup = server().open();
    const std::int64_t truck = testing::addVehicle(*setup, "1号車");
    const std::int64_t tire = testing::addTire(*setup, "T1");
    const auto desk = server().open();
    // Another session holds the tire's row, so the mount stops at its last statement, after it has
    // written the reading and the installation...
    sql::PgConnection holder(server().address(), std::nullopt);
    // The open transaction keeps the row lock taken by FOR UPDATE until the rollback below, so the
    // desk's install has to wait on it.
    holder.run("BEGIN");
    sql::execute(holder, "SELECT id FROM tires WHERE id = ? FOR UPDATE", {tire});
    std::thread killer([&] {
        // The pause gives the desk's install time to reach its wait on that lock; the query below
        // only ends sessions whose wait event is a lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // ...until the server ends its session.
        sql::PgConnection admin(testing::maintenanceAddress(), std::nullopt);
        // Run from a separate maintenance connection; pg_backend_pid excludes its own session and
        // the holder is not waiting, so the desk's session is the one ended.
        sql::execute(admin,
                     "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                     "WHERE datname = ? AND pid <> pg_backend_pid() AND wait_event_type = 'Lock'",
                     {server().address().database});
    });
    EXPECT_THROW(desk->install(testing::day("2024-05-01"), 1000, TirePosition::frontLeft, tire, truck),
                 sql::ServerError);
    killer.join();
    // Releasing the lock ends the holder's transaction without writing anything.
    holder.rollback();

    // The reading and installation the desk wrote before the wait are absent, since its
    // transaction never committed.
    EXPECT_TRUE(desk->connectionLost());
    EXPECT_TRUE(setup->activeInstallations().empty());
    EXPECT_TRUE(setup->meterRows().empty());
    // After reconnect the same install goes through.
    desk->reconnect();
    desk->install(testing::day("2024-05-01"), 1000, TirePosition::frontLeft, tire, truck);
    EXPECT_EQ(setup->activeInstallations().size(), 1u);
}

TEST_F(ServerStoreTest, ARefusedConnectionSaysWhyWithoutItsPassword) {
    const struct {
        const char* what;
        std::string tlsMode;
        std::optional<std::string> password;
        std::string said;
    } cases[] = {
        {"TLS the server does not offer", "require", std::nullopt, "SSL"},
        {"a wrong password", "disable", "not-the-password-42", "password authentication failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ServerAddress address = server().address();
        // Requiring TLS from a server that offers none must fail with text mentioning SSL; a wrong
        // password must fail with the authentication text.
        address.tlsMode = c.tlsMode;
        ServerStore store;
        try {
            store.open(address, c.password);
            // Reaching here means the connection was accepted, which fails the case.
            ADD_FAILURE() << "connected";
        } catch (const sql::ServerError& failure) {
            const std::string text = AppController::failureText(failure);
            EXPECT_NE(text.find(c.said), std::string::npos) << text;
            // The text shown to the user must not echo the password tried.
            EXPECT_EQ(text.find("not-the-password-42"), std::string::npos) << text;
        }
    }
}

} // namespace

} // namespace rolvane
