#include "app_controller.h"

#include "services/backup_restore.h"
#include "services/excel_export.h"
#include "services/purchase_export.h"
#include "services/spreadsheet_reader.h"

namespace rolvane {

ListenerHandle& ListenerHandle::operator=(ListenerHandle&& other) noexcept {
    if (this != &other) {
        reset();
        m_remove = std::exchange(other.m_remove, {});
    }
    return *this;
}

void ListenerHandle::reset() {
    if (m_remove) {
        std::exchange(m_remove, {})();
    }
}

AppController::AppController(AppDatabase& database)
    : m_database(database), m_self(std::make_shared<AppController*>(this)) {}

AppController::~AppController() {
    *m_self = nullptr;
}

void AppController::load() {
    m_vehicles = m_database.vehicles();
    m_tires = m_database.tires();
    m_brandOptions = m_database.tireBrandOptions();
    m_meterRows = m_database.meterRows();
    m_activeInstallations = m_database.activeInstallations();
    m_installationRows = m_database.installationRows();
    m_treadInspections = m_database.treadInspections();
    m_replacementRecords = m_database.replacementRecords();
    m_averageMonths = m_database.averageMonths();
    m_fiscalStartMonth = m_database.fiscalStartMonth();
    m_leadTimeMonths = leadTimeOrDefault(m_database.settingInt(kLeadTimeSettingKey, kDefaultLeadTimeMonths));
    notifyListeners();
}

PlanInputs AppController::planInputs() const {
    return {m_tires,     m_activeInstallations, m_installationRows,
            m_meterRows, m_treadInspections,    m_averageMonths};
}

std::vector<PurchaseItem> AppController::purchaseItems(const std::vector<ReplacementPlan>& plans) const {
    return rolvane::purchaseItems(plans, {m_tires, m_installationRows, m_treadInspections}, m_leadTimeMonths);
}

ListenerHandle AppController::addListener(std::function<void()> listener) {
    const int id = m_nextListenerId++;
    m_listeners.emplace(id, std::move(listener));
    std::weak_ptr<AppController*> self = m_self;
    return ListenerHandle([self, id] {
        if (const auto alive = self.lock(); alive && *alive) {
            (*alive)->m_listeners.erase(id);
        }
    });
}

void AppController::notifyListeners() {
    // A listener may remove itself or others while being notified: walk a copy.
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners) {
        if (m_listeners.count(id)) {
            listener();
        }
    }
}

std::int64_t AppController::saveVehicle(const Vehicle& vehicle) {
    const std::int64_t id = m_database.saveVehicle(vehicle);
    load();
    return id;
}

void AppController::deleteVehicle(std::int64_t id) {
    m_database.deleteVehicle(id);
    load();
}

void AppController::saveMeter(const MeterRecord& record) {
    m_database.saveMeterRecord(record);
    load();
}

void AppController::saveMeters(const std::vector<MeterRecord>& records) {
    m_database.saveMeterRecords(records);
    load();
}

void AppController::deleteMeter(std::int64_t id) {
    m_database.deleteMeterRecord(id);
    load();
}

void AppController::saveTireBrandOption(const std::string& name) {
    m_database.saveTireBrandOption(name);
    load();
}

void AppController::deleteTireBrandOption(const std::string& name) {
    m_database.deleteTireBrandOption(name);
    load();
}

void AppController::setAverageMonths(int months) {
    m_database.setSetting("average_months", months);
    load();
}

void AppController::setFiscalStartMonth(int month) {
    m_database.setSetting("fiscal_start_month", month);
    load();
}

void AppController::setLeadTimeMonths(int months) {
    m_database.setSetting(kLeadTimeSettingKey, months);
    load();
}

std::int64_t AppController::saveTire(const Tire& tire) {
    const std::int64_t id = m_database.saveTire(tire);
    load();
    return id;
}

void AppController::importTires(const std::vector<Tire>& tires) {
    m_database.saveTires(tires);
    load();
}

void AppController::deleteTire(std::int64_t id) {
    m_database.deleteTire(id);
    load();
}

void AppController::saveReplacementRecord(std::int64_t tireId, const Date& date, const std::string& reason,
                                          std::optional<std::int64_t> actualDistance,
                                          std::int64_t plannedDistance, const std::string& notes) {
    m_database.saveReplacementRecord(tireId, date, reason, actualDistance, plannedDistance, notes);
    load();
}

void AppController::saveTreadInspection(std::int64_t tireId, const Date& date, double treadDepth,
                                        const std::string& notes) {
    m_database.saveTreadInspection(tireId, date, treadDepth, notes);
    load();
}

void AppController::deleteInstallationHistory(std::int64_t installationId) {
    m_database.deleteInstallationHistory(installationId);
    load();
}

void AppController::install(const Date& date, std::int64_t odometer, TirePosition position,
                            std::int64_t tireId, std::int64_t vehicleId) {
    m_database.install(date, odometer, position, tireId, vehicleId);
    load();
}

void AppController::move(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                         std::int64_t destinationVehicleId, TirePosition destinationPosition,
                         std::int64_t startOdometer, const std::string& reason) {
    m_database.move(date, installationId, endOdometer, destinationVehicleId, destinationPosition,
                    startOdometer, reason);
    load();
}

void AppController::remove(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                           const std::string& reason) {
    m_database.remove(date, installationId, endOdometer, reason);
    load();
}

std::optional<std::int64_t> AppController::tireDistanceAt(std::int64_t tireId, const Date& date) {
    return m_database.tireDistanceAt(tireId, date);
}

std::string AppController::backup(const std::string& folder, const LocalDateTime& now) {
    return backupDatabase(m_database, folder, now);
}

void AppController::restore(const std::string& file, const LocalDateTime& now) {
    restoreDatabase(m_database, file, now);
    load();
}

std::string AppController::exportExcel(const std::string& folder, const Date& today) {
    return rolvane::exportExcel(m_database, folder, today);
}

Spreadsheet AppController::readSpreadsheet(const std::string& path, TextEncoding encoding) {
    return rolvane::readSpreadsheet(path, encoding);
}

std::string AppController::exportPurchasePlan(const std::string& folder, int year, PurchaseMonth month,
                                              const Date& today) {
    const auto items = purchaseItems(createPlans(planInputs(), today));
    return rolvane::exportPurchasePlan(purchaseYear(items, year, month), folder, today);
}

std::string AppController::databasePath() const {
    return m_database.path().value_or(std::string());
}

} // namespace rolvane
