#pragma once

#include "data/store.h"
#include "domain/date.h"
#include "domain/records.h"

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rolvane {

// The register in a single SQLite file at schema version 4. SQLite's own failures pass through as
// SQLite::Exception.
class AppDatabase : public Store {
public:
    static constexpr int kSchemaVersion = 4;
    // How long a connection waits for another program's write before it fails as busy.
    static constexpr int kBusyTimeoutMs = 5000;

    AppDatabase();
    ~AppDatabase() override;
    AppDatabase(const AppDatabase&) = delete;
    AppDatabase& operator=(const AppDatabase&) = delete;

    // The shared store of the program, created closed.
    static AppDatabase& instance();

    // The per-user application-support folder, registered by the program at start-up.
    static void setSupportFolderProvider(std::function<std::string()> provider);
    // <support folder>/Rolvane/rolvane.db
    static std::string defaultPath();

    // Opens (creating folder and file as needed) and brings the file to version 4 inside one
    // exclusive transaction. On failure the connection is closed and the file keeps its content.
    void open(const std::optional<std::string>& overridePath = std::nullopt);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    // The file's path, set by open and kept after close.
    const std::optional<std::string>& path() const { return m_path; }
    SQLite::Database& db();

    // The stored date text.
    static std::string dateText(const Date& date) { return date.text(); }
    // First column of the first row, when it is an integer.
    static std::optional<std::int64_t> firstIntValue(SQLite::Statement& query);
    // The setting's stored text, when the settings table has a row for it.
    std::optional<std::string> storedSetting(const SettingDefinition& definition);

    std::vector<Vehicle> vehicles() override;
    std::vector<Tire> tires() override;
    std::vector<std::string> tireBrandOptions() override;
    std::vector<MeterRow> meterRows() override;
    std::vector<InstallationRow> activeInstallations() override;
    std::vector<InstallationRow> installationRows() override;
    std::vector<InspectionRow> treadInspections() override;
    std::vector<ReplacementRow> replacementRecords() override;
    std::vector<DashboardRow> dashboardRows() override;
    int setting(Setting setting) override;

    std::optional<Tire> tire(std::int64_t id) override;
    std::vector<MeterRow> meterRowsOn(const std::set<VehicleDay>& days) override;
    std::vector<InstallationRow> installationRowsOfTire(std::int64_t tireId) override;
    std::optional<InspectionRow> treadInspection(std::int64_t tireId, const Date& date) override;
    std::optional<ReplacementRow> replacementRecord(std::int64_t id) override;

    std::int64_t saveVehicle(const Vehicle& vehicle) override;
    void deleteVehicle(std::int64_t id) override;
    void saveMeterRecord(const MeterRecord& record) override;
    void saveMeterRecords(const std::vector<MeterRecord>& records) override;
    void deleteMeterRecord(std::int64_t id) override;
    void saveTireBrandOption(const std::string& name) override;
    int deleteTireBrandOption(const std::string& name) override;
    void setSetting(Setting setting, int value) override;

    std::optional<std::int64_t> tireDistanceAt(std::int64_t tireId, const Date& date) override;
    std::int64_t saveTire(const Tire& tire) override;
    void saveTires(const std::vector<Tire>& tires) override;
    void deleteTire(std::int64_t id) override;
    void saveTreadInspection(std::int64_t tireId, const Date& date, double treadDepth,
                             const std::string& notes) override;
    std::int64_t saveReplacementRecord(std::int64_t tireId, const Date& date, const std::string& reason,
                                       std::optional<std::int64_t> actualDistance,
                                       std::int64_t plannedDistance, const std::string& notes) override;

    // Each one immediate transaction.
    void install(const Date& date, std::int64_t odometer, TirePosition position, std::int64_t tireId,
                 std::int64_t vehicleId) override;
    void move(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
              std::int64_t destinationVehicleId, TirePosition destinationPosition, std::int64_t startOdometer,
              const std::string& reason) override;
    void remove(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                const std::string& reason) override;
    void deleteInstallationHistory(std::int64_t installationId) override;

    // A compacted copy written with VACUUM INTO (backup_restore.h).
    std::string backup(const std::string& folder, const LocalDateTime& now) override;
    // The checked file copied in with SQLite's online backup, the current data saved next to the file
    // first (backup_restore.h).
    void restore(const std::string& file, const LocalDateTime& now) override;
    // The file's path; empty before the store was ever opened.
    std::string location() const override;

private:
    void upsertMeter(std::int64_t vehicleId, const Date& date, std::int64_t odometer);
    void validateNoOverlap(std::int64_t tireId, const Date& date);

    std::unique_ptr<SQLite::Database> m_db;
    std::optional<std::string> m_path;
};

} // namespace rolvane
