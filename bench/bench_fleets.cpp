/*
 * Supplies the benchmarks with fleet database files and a reporter. fleetPath maps a scale to a
 * file under ROLVANE_FLEETS. When that variable is unset or empty, it returns one small fleet,
 * generated on first use into a temporary folder shared by the whole process. workingCopy and
 * largeRoundCopy copy fleets into that same folder so that benchmarks can write to them.
 * MedianReporter prints as usual while keeping one time per benchmark name, then prints those
 * times and the requested ratios at the end.
 */
#include "bench_fleets.h"

#include "data/app_database.h"
#include "fleet/generated_fleet.h"
#include "fleet/local_today.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <unistd.h>

namespace rolvane::bench {

namespace {

// A temporary folder removed when the program ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rolvane-bench-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place and creates the directory, so the buffer
        // must be writable and afterwards holds the real path.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        m_path = pattern;
    }
    ~ScratchFolder() {
        // The error_code overload stops a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

const std::filesystem::path& scratchFolder() {
    // The folder is a static local: there is one per process, made on the first call and removed
    // with its contents during static teardown.
    static const ScratchFolder folder;
    return folder.path();
}

std::string smokeFleet() {
    // The fleet is built once per process; every later call, for any scale, returns the same file.
    static const std::string path = [] {
        const std::string file = (scratchFolder() / "small.db").string();
        AppDatabase database;
        database.open(file);
        fleet::buildFleet(database, *fleet::namedScale("small"), benchToday());
        return file;
    }();
    return path;
}

} // namespace

const std::vector<std::string>& scaleNames() {
    static const std::vector<std::string> names{"small", "typical", "large", "xlarge"};
    return names;
}

std::string fleetPath(const std::string& scale) {
    const char* folder = std::getenv("ROLVANE_FLEETS");
    // An empty value counts the same as unset.
    if (!folder || !*folder) {
        return smokeFleet();
    }
    return (std::filesystem::path(folder) / (scale + ".db")).string();
}

std::string workingCopy(const std::string& scale) {
    // The running counter gives each copy in a run its own file; for example, the third copy of
    // large is large-copy3.db.
    static int copies = 0;
    const std::filesystem::path copy = scratchFolder() / (scale + "-copy" + std::to_string(++copies) + ".db");
    std::filesystem::copy_file(fleetPath(scale), copy, std::filesystem::copy_options::overwrite_existing);
    return copy.string();
}

std::string largeRoundCopy() {
    const std::string path = workingCopy("large");
    AppDatabase database;
    database.open(path);
    // Keeps, for each vehicle, the row with the greatest recordDate, comparing dates as strings.
    std::map<std::int64_t, MeterRow> newest;
    for (const MeterRow& row : database.meterRows()) {
        MeterRow& latest = newest[row.vehicleId];
        if (latest.recordDate < row.recordDate) {
            latest = row;
        }
    }
    std::string lastDay;
    for (const auto& [vehicle, row] : newest) {
        lastDay = std::max(lastDay, row.recordDate);
    }
    // Every new tire is mounted on the day after the fleet's latest reading, so no installation
    // comes before any vehicle's own readings.
    const Date day = Date::parse(lastDay).addDays(1);
    int number = 0;
    for (const Vehicle& vehicle : database.vehicles()) {
        // Only vehicles in use get the extra tire.
        if (!vehicle.active) {
            continue;
        }
        Tire tire;
        tire.number = "ROUND-" + std::to_string(++number);
        tire.replacementDistance = 240000;
        tire.initialDistance = 0;
        tire.initialTreadDepth = 16.0;
        tire.managementStartDate = day;
        // The odometer is the vehicle's newest reading plus 100, or 100 when it has no readings;
        // for example, a newest reading of 250000 gives 250100.
        const std::int64_t odometer = newest.count(*vehicle.id) ? newest[*vehicle.id].odometer + 100 : 100;
        database.install(day, odometer, TirePosition::other, database.saveTire(tire), *vehicle.id);
    }
    return path;
}

const Date& benchToday() {
    static const Date today = fleet::localToday();
    return today;
}

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With repetitions, only the median aggregate is kept; a benchmark run once has no
        // aggregates, so its single iteration row is kept instead.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (median || single) {
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // Keyed by function name, so a later run with the same name replaces the earlier
            // value.
            m_medians[run.run_name.function_name] = seconds * 1000.0;
        }
    }
}

void MedianReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\nmedians (ms)\n");
    for (const auto& [name, milliseconds] : m_medians) {
        std::printf("%-48s %8.2f\n", name.c_str(), milliseconds);
    }
    std::printf("\nratios\n");
    for (const Ratio& ratio : m_ratios) {
        const auto top = m_medians.find(ratio.numerator);
        const auto bottom = m_medians.find(ratio.denominator);
        // A ratio is skipped when either benchmark has no median, for example because it did not
        // run, or when the denominator is not positive.
        if (top == m_medians.end() || bottom == m_medians.end() || bottom->second <= 0) {
            continue;
        }
        // For example, medians of 30 ms over 10 ms with a scale of 1 print 3.00.
        std::printf("%-48s %8.2f\n", ratio.label.c_str(), top->second / bottom->second * ratio.scale);
    }
    std::fflush(stdout);
}

} // namespace rolvane::bench
