// The large fleet on a PostgreSQL server beside the same fleet in its SQLite file: the load, a write
// with its refresh, and a write seen at another desk (commit, notification, that desk's refresh).
// Run under pg_virtualenv, which starts a throw-away server and names it in PGHOST and friends.
#include "bench_fleets.h"

#include "app_controller.h"
#include "data/app_database.h"
#include "data/server_store.h"
#include "support/server_database.h"

#include <benchmark/benchmark.h>
#include <poll.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace rolvane::bench {

namespace {

// The fleet moved onto a new database of the run's server once, for every benchmark.
testing::ServerDatabase& serverFleet() {
    static const auto database = [] {
        auto server = std::make_unique<testing::ServerDatabase>();
        server->open()->moveInFrom(fleetPath("large"));
        return server;
    }();
    return *database;
}

void loadFile(benchmark::State& state) {
    for (auto _ : state) {
        AppDatabase database;
        database.open(fleetPath("large"));
        AppController controller(database);
        controller.load();
        benchmark::DoNotOptimize(controller.meterRows().data());
    }
}

void loadServer(benchmark::State& state) {
    serverFleet();
    for (auto _ : state) {
        const auto store = serverFleet().open();
        AppController controller(*store);
        controller.load();
        benchmark::DoNotOptimize(controller.meterRows().data());
    }
}

// A desk on the server fleet, with a tire of its own to mount and take off on the first vehicle.
class Desk {
public:
    Desk() : m_store(serverFleet().open()), m_controller(*m_store) { m_controller.load(); }
    AppController& controller() { return m_controller; }
    Store& store() { return *m_store; }

    // A new tire each call: every repetition writes to the same server database.
    std::int64_t newTire(const std::string& number) {
        static int serial = 0;
        Tire tire;
        tire.number = number + "-" + std::to_string(++serial);
        tire.replacementDistance = 240000;
        tire.initialDistance = 0;
        tire.managementStartDate = day();
        return m_controller.saveTire(tire);
    }
    Date day() const { return Date::parse(m_controller.meterRows().front().recordDate).addDays(1); }
    std::int64_t vehicle() const { return *m_controller.vehicles().front().id; }
    std::int64_t odometer() const {
        std::int64_t highest = 0;
        for (const MeterRow& row : m_controller.meterRows()) {
            if (row.vehicleId == vehicle()) {
                highest = std::max(highest, row.odometer);
            }
        }
        return highest + 100;
    }
    std::int64_t mountedInstallation(std::int64_t tireId) const {
        for (const InstallationRow& row : m_controller.activeInstallations()) {
            if (row.tireId == tireId) {
                return row.id;
            }
        }
        throw std::logic_error("the tire is not mounted");
    }

private:
    std::unique_ptr<ServerStore> m_store;
    AppController m_controller;
};

// Mount or take off the desk's tire, turn about.
void mountOrTakeOff(Desk& desk, std::int64_t tireId, bool mount, const Date& day, std::int64_t odometer) {
    if (mount) {
        desk.controller().install(day, odometer, TirePosition::other, tireId, desk.vehicle());
    } else {
        desk.controller().remove(day, desk.mountedInstallation(tireId), odometer, "その他");
    }
}

void writeWithRefresh(benchmark::State& state) {
    Desk desk;
    const std::int64_t tireId = desk.newTire("BENCH-SERVER-WRITE");
    const Date day = desk.day();
    const std::int64_t odometer = desk.odometer();
    bool mount = true;
    for (auto _ : state) {
        mountOrTakeOff(desk, tireId, mount, day, odometer);
        mount = !mount;
    }
    // The wheel is left free for the next repetition.
    if (!mount) {
        mountOrTakeOff(desk, tireId, false, day, odometer);
    }
}

// From the write at one desk until the other desk's lists hold it.
void writeSeenAtTheOtherDesk(benchmark::State& state) {
    Desk writer;
    Desk other;
    const std::int64_t tireId = writer.newTire("BENCH-SERVER-SEEN");
    const Date day = writer.day();
    const std::int64_t odometer = writer.odometer();
    other.controller().applyAnnouncements();
    bool mount = true;
    for (auto _ : state) {
        mountOrTakeOff(writer, tireId, mount, day, odometer);
        pollfd socket{other.controller().announcementSocket(), POLLIN, 0};
        if (::poll(&socket, 1, 5000) != 1) {
            state.SkipWithError("no announcement within 5 s");
            break;
        }
        other.controller().applyAnnouncements();
        mount = !mount;
    }
    if (!mount) {
        mountOrTakeOff(writer, tireId, false, day, odometer);
    }
}

} // namespace

} // namespace rolvane::bench

int main(int argc, char** argv) {
    using namespace rolvane::bench;
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("load/file", loadFile)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("load/server", loadServer)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("write/install or removal with refresh (server)", writeWithRefresh)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("write/seen at the other desk (server)", writeSeenAtTheOtherDesk)
        ->Unit(benchmark::kMillisecond);
    MedianReporter reporter({{"load on the server ÷ load of the file", "load/server", "load/file"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
