// Bringing a user's register in: a workbook of 500 tires and three years of month-end readings of 30
// vehicles, read, previewed and written in one go; and a sheet of 100,000 rows read and previewed.
#include "app_controller.h"
#include "data/app_database.h"
#include "presentation/import_mapping.h"
#include "presentation/import_preview.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace rolvane::bench {

namespace {

// The full import writes 500 tire rows plus 30 vehicles × 36 months = 1,080 reading rows.
constexpr int kTires = 500;
constexpr int kVehicles = 30;
constexpr int kMonths = 36;

// One folder per process, named after the process id, made on the first call and reused by every
// later call.
std::filesystem::path scratch() {
    static const std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("rolvane-import-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// The workbook a user keeps: a tire sheet and a reading sheet with their own headers.
std::string userWorkbook(int tireRows, int readingVehicles, int months) {
    // The name depends only on tireRows, and an existing file is returned without being rewritten,
    // so each workbook is built once per folder.
    const std::string path = (scratch() / ("register-" + std::to_string(tireRows) + ".xlsx")).string();
    if (std::filesystem::exists(path)) {
        return path;
    }
    lxw_workbook* book = workbook_new(path.c_str());
    // One shared format object marks every purchase and reading date cell below as a date.
    lxw_format* date = workbook_add_format(book);
    format_set_num_format_index(date, 14);
    lxw_worksheet* tires = workbook_add_worksheet(book, "タイヤ");
    const char* headers[] = {"タイヤNo", "メーカー", "サイズ", "種別",
                             "購入日",   "購入金額", "単価",   "交換目安"};
    // The header is row 0; data rows start at 1.
    for (lxw_col_t c = 0; c < 8; ++c) {
        worksheet_write_string(tires, 0, c, headers[c], nullptr);
    }
    for (lxw_row_t r = 1; r <= lxw_row_t(tireRows); ++r) {
        // Tire numbers run from N100001 upward, one per row, so every row's number is unique.
        worksheet_write_string(tires, r, 0, ("N" + std::to_string(100000 + r)).c_str(), nullptr);
        // Maker, size and kind cycle with r modulo 2, 3 and 4, so the sheet holds a mix of values.
        worksheet_write_string(tires, r, 1, r % 2 ? "ブリヂストン M888" : "ヨコハマ 710R", nullptr);
        worksheet_write_string(tires, r, 2, r % 3 ? "11R22.5 14PR" : "245/70R19.5", nullptr);
        worksheet_write_string(tires, r, 3, r % 4 ? "夏用" : "冬用", nullptr);
        // Purchase dates fall on the 10th of each month of 2023, cycling through the months as
        // rows go on.
        lxw_datetime bought{2023, int(r % 12) + 1, 10, 0, 0, 0};
        worksheet_write_datetime(tires, r, 4, &bought, date);
        worksheet_write_number(tires, r, 5, 42000, nullptr);
        worksheet_write_number(tires, r, 6, 45000, nullptr);
        worksheet_write_number(tires, r, 7, 80000, nullptr);
    }
    lxw_worksheet* readings = workbook_add_worksheet(book, "メーター");
    worksheet_write_string(readings, 0, 0, "号車", nullptr);
    worksheet_write_string(readings, 0, 1, "日付", nullptr);
    worksheet_write_string(readings, 0, 2, "ODO", nullptr);
    lxw_row_t row = 1;
    for (int vehicle = 1; vehicle <= readingVehicles; ++vehicle) {
        for (int month = 0; month < months; ++month) {
            // Each reading falls on the last day of a month counted from January 2023.
            const Date day = Date(2023, 1, 1).firstOfMonthPlus(month).lastOfMonth();
            lxw_datetime value{day.year(), day.month(), day.day(), 0, 0, 0};
            worksheet_write_number(readings, row, 0, vehicle, nullptr);
            worksheet_write_datetime(readings, row, 1, &value, date);
            // The odometer starts at 100,000 × vehicle and climbs 8,000 a month; for example,
            // vehicle 2 in month 3 reads 224,000.
            worksheet_write_number(readings, row, 2, 100000.0 * vehicle + 8000.0 * month, nullptr);
            ++row;
        }
    }
    // workbook_close writes the file; if that fails, the function throws instead of returning the
    // path.
    if (workbook_close(book) != LXW_NO_ERROR) {
        throw std::runtime_error("workbook not written");
    }
    return path;
}

// A store with the vehicles registered first, as the user does before importing readings.
struct EmptyRegister {
    // The static counter gives each instance its own database file, so no two iterations share a
    // store.
    EmptyRegister() {
        static int count = 0;
        database.open((scratch() / ("store-" + std::to_string(++count) + ".db")).string());
        for (int vehicle = 1; vehicle <= kVehicles; ++vehicle) {
            // Each vehicle is saved without an id and in use, with its number as text, so the
            // numbers in the reading sheet can match it.
            database.saveVehicle({std::nullopt, std::to_string(vehicle), "", "", true});
        }
    }
    AppDatabase database;
};

ImportPreview previewOf(const std::shared_ptr<const Spreadsheet>& book, ImportKind kind,
                        const ImportContext& context) {
    // Tires are on the first sheet and readings on the second, as userWorkbook writes them.
    const std::size_t sheet = kind == ImportKind::tires ? 0 : 1;
    // value() throws when no header row is found, so a workbook without one fails the benchmark
    // instead of being previewed as nothing.
    const std::size_t header = detectHeaderRow(kind, book->sheets.at(sheet)).value();
    return previewImport(kind, {book, sheet, header, matchColumns(kind, book->sheets[sheet].rows[header])},
                         context);
}

// Read once for both kinds: the reading sheet's header is its first row of texts either way.
std::shared_ptr<const Spreadsheet> readBook(const std::string& path) {
    return std::make_shared<const Spreadsheet>(
        AppController::readSpreadsheet(path, {.headerNames = knownHeaderNames(ImportKind::tires)}));
}

// `writeOnly`: the one write of every row (tires, then readings), without reading the file.
void importRegister(benchmark::State& state, bool writeOnly) {
    const std::string path = userWorkbook(kTires, kVehicles, kMonths);
    // A fixed date keeps the previews the same whatever day the benchmark runs.
    const Date today(2026, 12, 15);
    std::size_t rows = 0;
    for (auto _ : state) {
        // Making the store is never timed.
        state.PauseTiming();
        auto store = std::make_unique<EmptyRegister>();
        // The full run resumes timing before the read; the write-only run resumes only once the
        // records are built.
        if (!writeOnly) {
            state.ResumeTiming();
        }
        const auto book = readBook(path);
        const auto tires =
            previewOf(book, ImportKind::tires, ImportContext{store->database.tires(), {}, {}, today});
        const auto readings =
            previewOf(book, ImportKind::readings,
                      ImportContext{{}, store->database.vehicles(), store->database.meterRows(), today});
        const auto tiresToWrite = std::get<std::vector<Tire>>(recordsToImport(tires, {}));
        const auto readingsToWrite = std::get<std::vector<MeterRecord>>(recordsToImport(readings, {}));
        if (writeOnly) {
            state.ResumeTiming();
        }
        // The timed writes: all tires first, then all readings.
        store->database.saveTires(tiresToWrite);
        store->database.saveMeterRecords(readingsToWrite);
        // Counting rows and closing the store stay outside the timing.
        state.PauseTiming();
        // Every iteration imports the same file into a fresh store, so the last count stands for
        // all of them.
        rows = tiresToWrite.size() + readingsToWrite.size();
        store.reset();
        state.ResumeTiming();
    }
    // The row count is reported beside the timing.
    state.counters["rows"] = double(rows);
}

// A sheet of 100,000 tire rows read and previewed: what the wizard does off and on its thread.
void previewLargeSheet(benchmark::State& state) {
    const std::string path = userWorkbook(100000, 1, 1);
    // One store serves every iteration; previews only read it, so each one sees the same empty
    // tire list.
    EmptyRegister store;
    for (auto _ : state) {
        const auto tires = previewOf(readBook(path), ImportKind::tires,
                                     ImportContext{store.database.tires(), {}, {}, Date(2026, 12, 15)});
        // Keeps the preview's rows from being optimised away.
        benchmark::DoNotOptimize(tires.rows.data());
    }
}

} // namespace

// The captured flag chooses between the full import and the write alone.
BENCHMARK_CAPTURE(importRegister, read_preview_write, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(importRegister, write, true)->Unit(benchmark::kMillisecond);
BENCHMARK(previewLargeSheet)->Unit(benchmark::kMillisecond);

} // namespace rolvane::bench
