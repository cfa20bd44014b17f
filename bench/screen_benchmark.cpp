// The refresh of each screen after a load of the large fleet, offscreen (or on the platform
// QT_QPA_PLATFORM names).
#include "bench_fleets.h"

#include "app_controller.h"
#include "data/app_database.h"
#include "ui/common/confirmation.h"
#include "ui/inspection_round/inspection_round_dialog.h"
#include "ui/inspection_round/inspection_round_model.h"
#include "ui/inspection_round/inspection_round_table.h"
#include "ui/screen.h"
#include "ui/shell/destinations.h"
#include "ui/theme.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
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

// A shown screen once the work it leaves for later turns of the event loop is done (the movement
// screen makes its diagrams a few per turn).
std::unique_ptr<Screen> settledScreen(int index, AppController& controller) {
    std::unique_ptr<Screen> screen = showScreen(index, controller);
    for (int turn = 0; turn < 100; ++turn) {
        QApplication::processEvents();
    }
    return screen;
}

// Each screen refreshed, including the painting it causes.
void refreshScreen(benchmark::State& state, int index) {
    LoadedFleet fleet(fleetPath("large"));
    const std::unique_ptr<Screen> screen = settledScreen(index, fleet.controller);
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
    const std::unique_ptr<Screen> screen = settledScreen(kMovementScreen, controller);
    const ListenerHandle refresh = controller.addListener([&] { screen->refresh(); });
    const MeterRow newest = controller.meterRows().front();
    Date day = Date::parse(newest.recordDate);
    std::int64_t odometer = newest.odometer;
    for (auto _ : state) {
        day = day.addDays(1);
        odometer += 50;
        controller.saveMeterRecord({newest.vehicleId, day, odometer, false});
        screen->repaint();
        QApplication::processEvents();
    }
}

// The movement screen on a copy of the large fleet, with a new stored tire, a day after every reading
// and each vehicle's odometer on that day, for the changes of wheel a user makes there.
class WheelChangeBench {
public:
    WheelChangeBench() : m_fleet(workingCopy("large")) {
        AppController& controller = m_fleet.controller;
        m_day = Date::parse(controller.meterRows().front().recordDate).addDays(1);
        Tire tire;
        tire.number = "BENCH-WHEEL";
        tire.replacementDistance = 240000;
        tire.initialDistance = 0;
        tire.managementStartDate = m_day;
        m_tire = controller.saveTire(tire);
        m_screen = settledScreen(kMovementScreen, controller);
        m_refresh = controller.addListener([this] { m_screen->refresh(); });
    }

    AppController& controller() { return m_fleet.controller; }
    std::int64_t tire() const { return m_tire; }
    const Date& day() const { return m_day; }
    // The first vehicles in use, whose cards open the screen.
    std::int64_t vehicle(std::size_t index) const { return *m_fleet.controller.vehicles().at(index).id; }
    std::int64_t odometer(std::size_t index) const {
        std::int64_t latest = 0;
        for (const MeterRow& row : m_fleet.controller.meterRows()) {
            if (row.vehicleId == vehicle(index)) {
                latest = std::max(latest, row.odometer);
            }
        }
        return latest + 100;
    }
    std::int64_t mountedInstallation() const {
        for (const InstallationRow& row : m_fleet.controller.activeInstallations()) {
            if (row.tireId == m_tire) {
                return row.id;
            }
        }
        throw std::logic_error("the tire is not mounted");
    }
    void paint() {
        m_screen->repaint();
        QApplication::processEvents();
    }

private:
    LoadedFleet m_fleet;
    Date m_day;
    std::int64_t m_tire = 0;
    std::unique_ptr<Screen> m_screen;
    ListenerHandle m_refresh;
};

// A stored tire mounted on the first vehicle, with the screen's refresh; taking it off again is not
// measured.
void installOnMovementScreen(benchmark::State& state) {
    WheelChangeBench bench;
    const std::int64_t odometer = bench.odometer(0);
    for (auto _ : state) {
        bench.controller().install(bench.day(), odometer, TirePosition::other, bench.tire(),
                                   bench.vehicle(0));
        bench.paint();
        state.PauseTiming();
        bench.controller().remove(bench.day(), bench.mountedInstallation(), odometer, "その他");
        bench.paint();
        state.ResumeTiming();
    }
}

// A mounted tire moved between the first two vehicles, with the screen's refresh.
void moveOnMovementScreen(benchmark::State& state) {
    WheelChangeBench bench;
    const std::int64_t odometers[] = {bench.odometer(0), bench.odometer(1)};
    bench.controller().install(bench.day(), odometers[0], TirePosition::other, bench.tire(),
                               bench.vehicle(0));
    std::size_t from = 0;
    for (auto _ : state) {
        const std::size_t to = 1 - from;
        bench.controller().move(bench.day(), bench.mountedInstallation(), odometers[from], bench.vehicle(to),
                                TirePosition::other, odometers[to], "車両移動");
        bench.paint();
        from = to;
    }
}

// The tires screen's place in the navigation.
constexpr int kTiresScreen = 2;

// "点検一括入力" over the large fleet with a tire more per vehicle (1,600 rows): made, shown at the
// program's size and painted with its first row's field open.
void openInspectionRound(benchmark::State& state) {
    LoadedFleet fleet(largeRoundCopy());
    const Date day = Date::parse(fleet.controller.meterRows().front().recordDate).addDays(1);
    for (auto _ : state) {
        auto dialog = std::make_unique<InspectionRoundDialog>(fleet.controller, day, false, nullptr);
        dialog->resize(1180, 680);
        dialog->show();
        dialog->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        dialog.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(fleet.controller.activeInstallations().size());
}

// The whole round as a user waits for it on the tires screen: the sheet opened, a column of every
// depth pasted, one write, the refresh of the lists and of the screen, painted.
void inspectionRoundOnTiresScreen(benchmark::State& state) {
    LoadedFleet fleet(largeRoundCopy());
    AppController& controller = fleet.controller;
    const std::unique_ptr<Screen> screen = settledScreen(kTiresScreen, controller);
    const ListenerHandle refresh = controller.addListener([&] { screen->refresh(); });
    Date day = Date::parse(controller.meterRows().front().recordDate).addDays(1);
    for (auto _ : state) {
        day = day.addDays(1);
        InspectionRoundDialog dialog(controller, day, false, screen.get());
        dialog.show();
        QApplication::processEvents();
        // Each tire a little below its previous depth; a wear that looks too fast is saved anyway.
        QString column;
        for (const std::size_t row : dialog.model()->shownRows()) {
            const auto& previous = dialog.model()->sheet().tire(row).previous;
            column += QString::number(previous ? std::max(previous->treadDepth - 0.3, 0.0) : 12.0) +
                      QStringLiteral("\r\n");
        }
        dialog.table()->paste(column);
        Confirmation::setNextAnswer(true);
        dialog.save();
        Confirmation::reset();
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
    benchmark::RegisterBenchmark("install+refresh/movement", installOnMovementScreen)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("move+refresh/movement", moveOnMovementScreen)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("open/inspection round", openInspectionRound)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("inspection round+refresh/tires", inspectionRoundOnTiresScreen)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

} // namespace rolvane::bench

int main(int argc, char** argv) {
    // Offscreen unless told otherwise: with the accessibility bus the screens need a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    rolvane::theme::applyTheme(application);
    benchmark::Initialize(&argc, argv);
    rolvane::bench::registerBenchmarks();
    rolvane::bench::MedianReporter reporter({});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
