// The refresh of each screen after a load of the large fleet, offscreen.
#include "bench_fleets.h"

#include "app_controller.h"
#include "ui/destinations.h"
#include "ui/screen.h"
#include "ui/theme.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace rolvane::bench {

namespace {

// Each screen is shown at the program's size and refreshed, including the painting it causes.
void refreshScreen(benchmark::State& state, int index) {
    AppDatabase database;
    database.open(fleetPath("large"));
    AppController controller(database);
    controller.load();
    std::unique_ptr<Screen> screen(createScreen(index, controller));
    screen->resize(1280, 720);
    screen->show();
    QApplication::processEvents();
    for (auto _ : state) {
        screen->refresh();
        screen->repaint();
        QApplication::processEvents();
    }
}

void registerBenchmarks() {
    const auto& all = destinations();
    for (std::size_t index = 0; index < all.size(); ++index) {
        benchmark::RegisterBenchmark(("refresh/" + std::to_string(index)).c_str(), refreshScreen, int(index))
            ->Unit(benchmark::kMillisecond);
    }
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
