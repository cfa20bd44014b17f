#pragma once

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

// A vehicle's day: where a reading is kept.
struct VehicleDay {
    std::int64_t vehicleId = 0;
    Date date;
    auto operator<=>(const VehicleDay&) const = default;
};

// The one data store: a single SQLite file at schema version 4. Every operation on a closed store
// throws StateError("データベースが未初期化です"); refusals are StateErrors with the user's message;
// SQLite's own failures pass through as SQLite::Exception.
class AppDatabase {
public:
    static constexpr int kSchemaVersion = 4;
    // How long a connection waits for another program's write before it fails as busy.
    static constexpr int kBusyTimeoutMs = 5000;

    AppDatabase();
    ~AppDatabase();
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
    std::int64_t settingInt(const std::string& key, std::int64_t fallback);
    // The two settings; the default when missing, not a number or not one the settings screen offers.
    int averageMonths();
    int fiscalStartMonth();

    // Reads
    std::vector<Vehicle> vehicles();
    std::vector<Tire> tires();
    std::vector<std::string> tireBrandOptions();
    std::vector<MeterRow> meterRows();
    std::vector<InstallationRow> activeInstallations();
    std::vector<InstallationRow> installationRows();
    std::vector<InspectionRow> treadInspections();
    std::vector<ReplacementRow> replacementRecords();
    std::vector<DashboardRow> dashboardRows();

    // The rows of the lists above that one write changed, each as the whole list's read gives it.
    std::optional<Tire> tire(std::int64_t id);
    // The readings kept on these days (none where a day has no reading).
    std::vector<MeterRow> meterRowsOn(const std::set<VehicleDay>& days);
    // Every installation of the tire, past and present, in no particular order.
    std::vector<InstallationRow> installationRowsOfTire(std::int64_t tireId);
    std::optional<InspectionRow> treadInspection(std::int64_t tireId, const Date& date);
    std::optional<ReplacementRow> replacementRecord(std::int64_t id);

    // Vehicles, readings, brand options, settings
    std::int64_t saveVehicle(const Vehicle& vehicle);
    void deleteVehicle(std::int64_t id);
    void saveMeterRecord(const MeterRecord& record);
    // Each record checked and written exactly as saveMeterRecord does, in order, in one transaction:
    // all or nothing. Refused rows throw BatchRefusal listing every one of them.
    void saveMeterRecords(const std::vector<MeterRecord>& records);
    void deleteMeterRecord(std::int64_t id);
    void saveTireBrandOption(const std::string& name);
    int deleteTireBrandOption(const std::string& name);
    std::int64_t setSetting(const std::string& key, std::int64_t value);

    // Tires, inspections, replacements, distance accounting
    std::optional<std::int64_t> tireDistanceAt(std::int64_t tireId, const Date& date);
    std::int64_t saveTire(const Tire& tire);
    // New tires in one immediate transaction: all are saved or none.
    void saveTires(const std::vector<Tire>& tires);
    void deleteTire(std::int64_t id);
    void saveTreadInspection(std::int64_t tireId, const Date& date, double treadDepth,
                             const std::string& notes);
    std::int64_t saveReplacementRecord(std::int64_t tireId, const Date& date, const std::string& reason,
                                       std::optional<std::int64_t> actualDistance,
                                       std::int64_t plannedDistance, const std::string& notes);

    // Installation lifecycle; each one immediate transaction.
    void install(const Date& date, std::int64_t odometer, TirePosition position, std::int64_t tireId,
                 std::int64_t vehicleId);
    void move(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
              std::int64_t destinationVehicleId, TirePosition destinationPosition, std::int64_t startOdometer,
              const std::string& reason);
    void remove(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                const std::string& reason);
    void deleteInstallationHistory(std::int64_t installationId);

private:
    void upsertMeter(std::int64_t vehicleId, const Date& date, std::int64_t odometer);
    void validateNoOverlap(std::int64_t tireId, const Date& date);

    std::unique_ptr<SQLite::Database> m_db;
    std::optional<std::string> m_path;
};

} // namespace rolvane
