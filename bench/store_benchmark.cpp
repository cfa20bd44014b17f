// Opening and loading the generated fleets, the raw-step floor under the same statements, each write
// with its reload, and the replacement plan set.
#include "bench_fleets.h"

#include "app_controller.h"
#include "data/app_database.h"
#include "domain/replacement_plan.h"
#include "presentation/inspection_sheet.h"
#include "presentation/month_end_sheet.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace rolvane::bench {

namespace {

void openAndLoad(benchmark::State& state, const std::string& scale) {
    const std::string path = fleetPath(scale);
    for (auto _ : state) {
        AppDatabase database;
        database.open(path);
        AppController controller(database);
        controller.load();
        benchmark::DoNotOptimize(controller.meterRows().data());
    }
}

// The statements one load runs, with their bound values written in.
std::vector<std::string> statementsOfLoad(const std::string& path) {
    AppDatabase database;
    database.open(path);
    std::vector<std::string> statements;
    sqlite3_trace_v2(
        database.db().getHandle(), SQLITE_TRACE_STMT,
        [](unsigned, void* context, void* statement, void*) {
            char* text = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
            static_cast<std::vector<std::string>*>(context)->emplace_back(text);
            sqlite3_free(text);
            return 0;
        },
        &statements);
    AppController(database).load();
    return statements;
}

// The same statements stepped to their end on a raw connection without reading a column.
void openAndStep(benchmark::State& state, const std::string& scale) {
    const std::string path = fleetPath(scale);
    const std::vector<std::string> statements = statementsOfLoad(path);
    for (auto _ : state) {
        sqlite3* db = nullptr;
        // Opened as the store opens its connection.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
        for (const std::string& sql : statements) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &statement, nullptr);
            while (sqlite3_step(statement) == SQLITE_ROW) {
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
    }
    state.counters["statements"] = double(statements.size());
}

// What the plan screen computes on each drawing.
void planSet(benchmark::State& state, const std::string& scale) {
    AppDatabase database;
    database.open(fleetPath(scale));
    AppController controller(database);
    controller.load();
    const PlanInputs inputs{
        controller.tires(),     controller.activeInstallations(), controller.installationRows(),
        controller.meterRows(), controller.treadInspections(),    controller.setting(Setting::averageMonths)};
    for (auto _ : state) {
        const auto plans = createPlans(inputs, benchToday());
        benchmark::DoNotOptimize(yearPlan(plans, benchToday().year()));
        benchmark::DoNotOptimize(undatedPlans(plans));
    }
}

std::int64_t openInstallation(AppDatabase& database, std::int64_t tireId) {
    SQLite::Statement query(database.db(),
                            "SELECT id FROM installations WHERE tire_id=? AND end_date IS NULL");
    query.bind(1, tireId);
    return AppDatabase::firstIntValue(query).value();
}

// A copy of the large fleet loaded into a controller, with a day after every reading and each
// vehicle's odometer on that day.
class WriteBench {
public:
    WriteBench() {
        m_database.open(workingCopy("large"));
        m_controller.load();
        m_day = Date::parse(m_controller.meterRows().front().recordDate).addDays(1);
        for (const MeterRow& row : m_controller.meterRows()) {
            std::int64_t& odometer = m_odometers[row.vehicleId];
            odometer = std::max(odometer, row.odometer + 100);
        }
    }

    AppController& controller() { return m_controller; }
    AppDatabase& database() { return m_database; }
    const Date& day() const { return m_day; }
    std::int64_t vehicle(std::size_t index) const { return *m_controller.vehicles().at(index).id; }
    std::int64_t odometer(std::size_t index) const { return m_odometers.at(vehicle(index)); }

    std::int64_t newTire(const std::string& number) {
        Tire tire;
        tire.number = number;
        tire.brand = "ブリヂストン M888";
        tire.size = "11R22.5 14PR";
        tire.replacementDistance = 240000;
        tire.initialDistance = 0;
        tire.managementStartDate = m_day;
        return m_database.saveTire(tire);
    }

private:
    AppDatabase m_database;
    AppController m_controller{m_database};
    Date m_day;
    std::map<std::int64_t, std::int64_t> m_odometers;
};

void saveReading(benchmark::State& state) {
    WriteBench bench;
    int step = 0;
    for (auto _ : state) {
        ++step;
        bench.controller().saveMeterRecord(
            {bench.vehicle(0), bench.day().addDays(step), bench.odometer(0) + step * 50, false});
    }
}

void saveNewTire(benchmark::State& state) {
    WriteBench bench;
    int step = 0;
    for (auto _ : state) {
        Tire tire;
        tire.number = "BENCH" + std::to_string(++step);
        tire.replacementDistance = 240000;
        tire.managementStartDate = bench.day();
        bench.controller().saveTire(tire);
    }
}

// Mounts a stored tire through the controller, which reloads what changed; taking it off again is not
// measured.
void installTire(benchmark::State& state) {
    WriteBench bench;
    const std::int64_t tireId = bench.newTire("BENCH-INSTALL");
    for (auto _ : state) {
        bench.controller().install(bench.day(), bench.odometer(0), TirePosition::other, tireId,
                                   bench.vehicle(0));
        state.PauseTiming();
        bench.controller().remove(bench.day(), openInstallation(bench.database(), tireId), bench.odometer(0),
                                  "その他");
        state.ResumeTiming();
    }
}

// Moves a mounted tire from one vehicle to another and back through the controller.
void moveTire(benchmark::State& state) {
    WriteBench bench;
    const std::int64_t tireId = bench.newTire("BENCH-MOVE");
    bench.controller().install(bench.day(), bench.odometer(1), TirePosition::other, tireId, bench.vehicle(1));
    std::size_t from = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const std::int64_t installationId = openInstallation(bench.database(), tireId);
        const std::size_t to = from == 1 ? 2 : 1;
        state.ResumeTiming();
        bench.controller().move(bench.day(), installationId, bench.odometer(from), bench.vehicle(to),
                                TirePosition::other, bench.odometer(to), "車両移動");
        from = to;
    }
}

// A column of month-end readings for every active vehicle, one per line as a spreadsheet copies it,
// each the vehicle's latest value plus `distance`.
std::string pastedMonth(const MonthEndSheet& sheet, std::int64_t distance) {
    std::string column;
    for (std::size_t row = 0; row < sheet.size(); ++row) {
        const auto& previous = sheet.vehicle(row).previous;
        column += std::to_string((previous ? previous->odometer : 0) + distance) + "\r\n";
    }
    return column;
}

// What the readings sheet does on the large fleet for one month: made from the loaded lists, a
// pasted column, then one write of every row and the reload. `storeOnly` times the write alone.
void saveMonthOfReadings(benchmark::State& state, bool storeOnly) {
    WriteBench bench;
    int month = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        ++month;
        if (storeOnly) {
            state.PauseTiming();
        }
        const AppController& loaded = bench.controller();
        MonthEndSheet sheet({loaded.vehicles(), loaded.meterRows(), loaded.installationRows(),
                             loaded.setting(Setting::averageMonths)},
                            bench.day().firstOfMonthPlus(month).lastOfMonth());
        sheet.paste(0, pastedMonth(sheet, 5000));
        const std::vector<MeterRecord> records = sheet.records(sheet.pendingRows());
        rows = records.size();
        if (storeOnly) {
            state.ResumeTiming();
            bench.database().saveMeterRecords(records);
        } else {
            bench.controller().saveMeterRecords(records);
        }
    }
    state.counters["readings"] = double(rows);
}

// A column of depths for the rows, one per line as a spreadsheet copies it: each tire 0.3 mm below its
// previous inspection, 12.0 mm before a first one.
std::string pastedDepths(const InspectionSheet& sheet, const std::vector<std::size_t>& rows) {
    std::string column;
    for (const std::size_t row : rows) {
        const auto& previous = sheet.tire(row).previous;
        column += std::to_string(previous ? std::max(previous->treadDepth - 0.3, 0.0) : 12.0) + "\r\n";
    }
    return column;
}

// The inspection round on the large fleet with a tire more per vehicle (1,600 tires), a day later
// each time: the sheet made from the loaded lists, a pasted column, then one write of every row and
// the refresh of the inspections. `storeOnly` times the write alone.
void saveInspectionRound(benchmark::State& state, bool storeOnly) {
    AppDatabase database;
    database.open(largeRoundCopy());
    AppController controller(database);
    controller.load();
    Date day = Date::parse(controller.meterRows().front().recordDate).addDays(1);
    std::size_t rows = 0;
    for (auto _ : state) {
        day = day.addDays(1);
        if (storeOnly) {
            state.PauseTiming();
        }
        InspectionSheet sheet({controller.vehicles(), controller.tires(), controller.activeInstallations(),
                               controller.installationRows(), controller.meterRows(),
                               controller.treadInspections(), controller.replacementRecords(),
                               controller.setting(Setting::inspectionIntervalMonths)},
                              day);
        const std::vector<std::size_t> all = sheet.rowsShown({});
        sheet.paste(all, pastedDepths(sheet, all));
        const std::vector<InspectionRecord> records = sheet.records(sheet.pendingRows());
        rows = records.size();
        if (storeOnly) {
            state.ResumeTiming();
            database.saveTreadInspections(records);
        } else {
            controller.saveTreadInspections(records);
        }
    }
    state.counters["inspections"] = double(rows);
}

// The whole register as the settings screen exports it from the loaded fleet.
void exportRegister(benchmark::State& state, const std::string& scale) {
    AppDatabase database;
    database.open(fleetPath(scale));
    AppController controller(database);
    controller.load();
    const std::filesystem::path folder = std::filesystem::path(workingCopy(scale)).parent_path();
    std::string file;
    for (auto _ : state) {
        file = controller.exportExcel(folder.string(), benchToday());
    }
    state.counters["MB"] = double(std::filesystem::file_size(file)) / 1e6;
}

void registerBenchmarks() {
    for (const std::string& scale : scaleNames()) {
        benchmark::RegisterBenchmark(("load/" + scale).c_str(), openAndLoad, scale)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("floor/" + scale).c_str(), openAndStep, scale)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("plan/" + scale).c_str(), planSet, scale)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("export/large", exportRegister, "large")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("write/reading", saveReading)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("write/tire", saveNewTire)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("write/install", installTire)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("write/move", moveTire)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("write/month of readings (sheet, write, reload)", saveMonthOfReadings, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("write/month of readings (write only)", saveMonthOfReadings, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("write/inspection round (sheet, write, refresh)", saveInspectionRound, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("write/inspection round (write only)", saveInspectionRound, true)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

// Rows of the fleet's tables.
std::int64_t storedRows(const std::string& scale) {
    AppDatabase database;
    database.open(fleetPath(scale));
    std::int64_t rows = 0;
    for (const char* table : {"vehicles", "tires", "meter_records", "installations", "tread_inspections",
                              "replacement_records"}) {
        rows += database.db().execAndGet(std::string("SELECT COUNT(*) FROM ") + table).getInt64();
    }
    return rows;
}

} // namespace rolvane::bench

int main(int argc, char** argv) {
    using rolvane::bench::MedianReporter;
    using rolvane::bench::storedRows;
    benchmark::Initialize(&argc, argv);
    rolvane::bench::registerBenchmarks();
    // xlarge has 500 vehicles over the same 10 years as large's 200: growth is shown per stored row.
    const double rowsLargeToXlarge = double(storedRows("large")) / double(storedRows("xlarge"));
    MedianReporter reporter({
        {"load ÷ floor, small", "load/small", "floor/small"},
        {"load ÷ floor, typical", "load/typical", "floor/typical"},
        {"load ÷ floor, large", "load/large", "floor/large"},
        {"load ÷ floor, xlarge", "load/xlarge", "floor/xlarge"},
        {"load per stored row, xlarge ÷ large", "load/xlarge", "load/large", rowsLargeToXlarge},
        {"plan per stored row, xlarge ÷ large", "plan/xlarge", "plan/large", rowsLargeToXlarge},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
