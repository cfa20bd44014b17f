#include "app_controller.h"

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
    m_averageMonths = int(m_database.settingInt("average_months", 3));
    m_fiscalStartMonth = int(m_database.settingInt("fiscal_start_month", 4));
    notifyListeners();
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

std::int64_t AppController::saveTire(const Tire& tire) {
    const std::int64_t id = m_database.saveTire(tire);
    load();
    return id;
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

} // namespace rolvane
