// Performs random store writes on a database until it is killed. The crash-safety test kills it at
// random moments and checks that every interrupted write left all or nothing behind.
#include "data/app_database.h"
#include "data/backup_restore.h"
#include "domain/errors.h"

#include <SQLiteCpp/Exception.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

using namespace rolvane;

namespace {

constexpr int kVehicles = 3;
constexpr int kTires = 12;

void seedFleet(AppDatabase& db) {
    if (!db.vehicles().empty()) {
        return;
    }
    for (int v = 1; v <= kVehicles; ++v) {
        db.saveVehicle({std::nullopt, std::to_string(v), "品川 100 あ " + std::to_string(v), "", true});
    }
    for (int t = 1; t <= kTires; ++t) {
        Tire tire;
        tire.number = "S" + std::to_string(t);
        tire.replacementDistance = 80000;
        tire.initialDistance = 0;
        tire.managementStartDate = Date(2020, 1, 1);
        db.saveTire(tire);
    }
}

// The day after the newest reading of any vehicle, so that new writes always move forward.
Date nextDay(AppDatabase& db) {
    const auto rows = db.meterRows();
    return rows.empty() ? Date(2020, 1, 1) : Date::parse(rows.front().recordDate).addDays(1);
}

std::int64_t latestOdometer(AppDatabase& db, std::int64_t vehicleId) {
    for (const MeterRow& row : db.meterRows()) {
        if (row.vehicleId == vehicleId) {
            return row.odometer;
        }
    }
    return 0;
}

// Restores write safety backups named by the time given; a per-run counter keeps the names apart.
LocalDateTime nextRestoreTime(unsigned seed) {
    static int counter = 0;
    const int n = counter++;
    return {Date(2030, 1, 1).addDays(long(seed % 3000)), (n / 3600) % 24, (n / 60) % 60, n % 60};
}

void randomWrite(AppDatabase& db, std::mt19937& random, const std::string& snapshot, unsigned seed) {
    const auto tires = db.tires();
    const auto open = db.activeInstallations();
    const Date day = nextDay(db);
    const auto pick = [&](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    const auto vehicleId = std::int64_t(pick(kVehicles) + 1);
    const auto position = kAllTirePositions[pick(kAllTirePositions.size())];
    switch (pick(5)) {
    case 0: {
        const Tire& tire = tires[pick(tires.size())];
        db.install(day, latestOdometer(db, vehicleId) + 100, position, *tire.id, vehicleId);
        break;
    }
    case 1:
        if (!open.empty()) {
            const InstallationRow& row = open[pick(open.size())];
            const std::int64_t end = latestOdometer(db, row.vehicleId) + 250;
            const std::int64_t start = row.vehicleId == vehicleId ? end : latestOdometer(db, vehicleId) + 250;
            db.move(day, row.id, end, vehicleId, position, start, "車両移動");
        }
        break;
    case 2:
        if (!open.empty()) {
            const InstallationRow& row = open[pick(open.size())];
            db.remove(day, row.id, latestOdometer(db, row.vehicleId) + 300, "季節交換");
        }
        break;
    case 3:
        // A whole restore of an earlier state, now and then.
        if (pick(10) == 0) {
            restoreDatabase(db, snapshot, nextRestoreTime(seed));
        }
        break;
    default: {
        // Correct a reading that installations use: the store moves their ends with it.
        const auto rows = db.meterRows();
        if (!rows.empty()) {
            const MeterRow& row = rows[pick(rows.size())];
            db.saveMeterRecord({row.vehicleId, Date::parse(row.recordDate), row.odometer + 1, false});
        }
        break;
    }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATABASE SEED\n", argv[0]);
        return 2;
    }
    AppDatabase db;
    db.open(std::string(argv[1]));
    seedFleet(db);
    const unsigned seed = unsigned(std::stoul(argv[2]));
    std::mt19937 random(seed);
    // A consistent earlier state to restore, kept beside the database.
    const std::filesystem::path snapshots = std::string(argv[1]) + "-snapshots";
    std::filesystem::create_directories(snapshots);
    const std::string snapshot = (snapshots / "Rolvane_backup_2029-01-01T00-00-00.db").string();
    if (!std::filesystem::exists(snapshot)) {
        backupDatabase(db, snapshots.string(), {Date(2029, 1, 1), 0, 0, 0});
    }
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        try {
            randomWrite(db, random, snapshot, seed);
        } catch (const StateError&) {
            // Refusals are part of the workload.
        } catch (const SQLite::Exception&) {
            // Occupied positions fail on the unique index; also part of the workload.
        } catch (const std::filesystem::filesystem_error&) {
        }
    }
}
