// The refresh of each screen after a load of the large fleet, offscreen.
#include "bench_fleets.h"

#include "app_controller.h"
#include "ui/shell/destinations.h"
#include "ui/shell/screen.h"
#include "ui/theme.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace rolvane::bench {

namespace {

// A fleet opened and loaded into a controller.
struct LoadedFleet {
    explicit LoadedFleet(const std::string& path) {
        database.open(path);
        controller.load();
    }
    AppDatabase database;
    AppController controller{database};
};

// A screen made, shown at the program's size and painted.
std::unique_ptr<Screen> showScreen(int index, AppController& controller) {
    std::unique_ptr<Screen> screen(destinations().at(std::size_t(index)).createScreen(controller));
    screen->resize(1280, 720);
    screen->show();
    screen->repaint();
    QApplication::processEvents();
    return screen;
}

// Each screen refreshed, including the painting it causes.
void refreshScreen(benchmark::State& state, int index) {
    LoadedFleet fleet(fleetPath("large"));
    const std::unique_ptr<Screen> screen = showScreen(index, fleet.controller);
    for (auto _ : state) {
        screen->refresh();
        screen->repaint();
        QApplication::processEvents();
    }
}

// What navigating to a screen costs.
void openScreen(benchmark::State& state, int index) {
    LoadedFleet fleet(fleetPath("large"));
    for (auto _ : state) {
        std::unique_ptr<Screen> screen = showScreen(index, fleet.controller);
        state.PauseTiming();
        screen.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// The tire movement screen's place in the navigation.
constexpr int kMovementScreen = 3;

// What a user waits for after saving a reading on the movement screen: the write, the reload and
// the refresh, where only the card of that vehicle changes.
void readingOnMovementScreen(benchmark::State& state) {
    LoadedFleet fleet(workingCopy("large"));
    AppController& controller = fleet.controller;
    const std::unique_ptr<Screen> screen = showScreen(kMovementScreen, controller);
    const ListenerHandle refresh = controller.addListener([&] { screen->refresh(); });
    const MeterRow newest = controller.meterRows().front();
    Date day = Date::parse(newest.recordDate);
    std::int64_t odometer = newest.odometer;
    for (auto _ : state) {
        day = day.addDays(1);
        odometer += 50;
        controller.saveMeter({newest.vehicleId, day, odometer, false});
        screen->repaint();
        QApplication::processEvents();
    }
}

void registerBenchmarks() {
    const auto& all = destinations();
    for (std::size_t index = 0; index < all.size(); ++index) {
        benchmark::RegisterBenchmark(("refresh/" + std::to_string(index)).c_str(), refreshScreen, int(index))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("open/" + std::to_string(index)).c_str(), openScreen, int(index))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("reading+refresh/movement", readingOnMovementScreen)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

} // namespace rolvane::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    rolvane::theme::applyTheme(application);
    benchmark::Initialize(&argc, argv);
    rolvane::bench::registerBenchmarks();
    rolvane::bench::MedianReporter reporter({});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
