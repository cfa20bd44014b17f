#pragma once

#include "data/sql/connection.h"
#include "data/sql/dialect.h"
#include "data/store.h"

namespace rolvane {

// An edit of a row that is gone: another program (another desk on a shared register) deleted it
// since it was read.
inline const char* const kRowGoneMessage =
    "この項目はほかの画面または端末で削除されています。一覧を確認してからやり直してください。";

// The register's reads and writes, written once in SQL for both engines: the SQLite file
// (AppDatabase) and the shared server (ServerStore). Each write that reads before it writes, or
// writes several rows, is one write transaction.
class SqlStore : public Store {
public:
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
    // The setting's stored text, when the settings table has a row for it.
    std::optional<std::string> storedSetting(const SettingDefinition& definition);

    std::optional<Tire> tire(std::int64_t id) override;
    std::vector<MeterRow> meterRowsOn(const std::set<VehicleDay>& days) override;
    std::vector<InstallationRow> installationRowsOfTire(std::int64_t tireId) override;
    std::optional<InspectionRow> treadInspection(std::int64_t tireId, const Date& date) override;
    std::vector<InspectionRow> treadInspectionsOn(const std::set<Date>& dates) override;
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
    void saveTreadInspections(const std::vector<InspectionRecord>& records) override;
    std::int64_t saveReplacementRecord(std::int64_t tireId, const Date& date, const std::string& reason,
                                       std::optional<std::int64_t> actualDistance,
                                       std::int64_t plannedDistance, const std::string& notes) override;

    void install(const Date& date, std::int64_t odometer, TirePosition position, std::int64_t tireId,
                 std::int64_t vehicleId) override;
    void move(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
              std::int64_t destinationVehicleId, TirePosition destinationPosition, std::int64_t startOdometer,
              const std::string& reason) override;
    void remove(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                const std::string& reason) override;
    void deleteInstallationHistory(std::int64_t installationId) override;

    // The open connection; StateError(kDatabaseClosedMessage) when the store is closed.
    virtual sql::Connection& connection() = 0;

protected:
    explicit SqlStore(const sql::Dialect& dialect) : m_dialect(dialect) {}
    const sql::Dialect& dialect() const { return m_dialect; }

private:
    std::int64_t writeTire(sql::Connection& connection, const Tire& tire);
    // One inspection inside the caller's write transaction.
    void writeTreadInspection(sql::Connection& connection, const InspectionRecord& record);

    const sql::Dialect& m_dialect;
};

} // namespace rolvane
