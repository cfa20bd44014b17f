#include "app_controller.h"

#include "data/list_order.h"
#include "data/store.h"
#include "data/store_failures.h"
#include "domain/natural_order.h"
#include "domain/sorted_rows.h"
#include "presentation/error_text.h"
#include "services/excel_export.h"
#include "services/purchase_export.h"
#include "services/spreadsheet_reader.h"

#include <algorithm>
#include <map>
#include <set>

namespace rolvane {

namespace {

// The loaded lists, as bits of a reload.
enum List : unsigned {
    vehicleList = 1u << 0,
    tireList = 1u << 1,
    brandList = 1u << 2,
    readingList = 1u << 3,
    mountedList = 1u << 4,
    installationList = 1u << 5,
    inspectionList = 1u << 6,
    replacementList = 1u << 7,
    settingValues = 1u << 8,
    everyList = (1u << 9) - 1,
    installationLists = mountedList | installationList,
};

// What the program's first screen shows: the tires and where they are mounted.
constexpr unsigned kStartLists = vehicleList | tireList | brandList | mountedList | settingValues;

// Which lists each write can change, for the writes that reload whole lists. A list is stale when a
// table it reads was written: the readings show unit names and the numbers of the tires installed or
// removed at them, the installations show tire numbers and unit names, inspections and replacements
// show tire numbers. Nothing refers to a new vehicle or tire yet, and a vehicle or tire that something
// refers to is never deleted. New readings, new tires, inspections, replacements and changes of wheel
// put their changed rows in place instead (the refresh functions below).
constexpr unsigned kNewVehicle = vehicleList;
constexpr unsigned kVehicleEdit = vehicleList | readingList | installationLists;
constexpr unsigned kVehicleDelete = vehicleList;
// An edited reading moves the installations that start or end at it.
constexpr unsigned kReadingEdit = readingList | installationLists;
constexpr unsigned kReadingDelete = readingList;
constexpr unsigned kBrandWrite = brandList;
constexpr unsigned kSettingWrite = settingValues;
constexpr unsigned kNewTires = tireList;
constexpr unsigned kTireEdit = tireList | readingList | installationLists | inspectionList | replacementList;
// A deleted tire takes its inspections along.
constexpr unsigned kTireDelete = tireList | inspectionList | replacementList;
// A change of wheel sets the tire's status and writes the vehicle's reading of that day; read whole
// when the mounted row it starts from is not in the loaded list.
constexpr unsigned kWheelChange = tireList | readingList | installationLists;
constexpr unsigned kInstallationDelete = readingList | installationLists;

std::set<VehicleDay> daysOf(const std::vector<MeterRecord>& records) {
    std::set<VehicleDay> days;
    for (const MeterRecord& record : records) {
        days.insert({record.vehicleId, record.recordDate});
    }
    return days;
}

// The vehicles of each day, by the date text that the readings list holds.
using DaysByDate = std::map<std::string, std::set<std::int64_t>, std::less<>>;

DaysByDate byDate(const std::set<VehicleDay>& days) {
    DaysByDate dates;
    for (const VehicleDay& day : days) {
        dates[day.date.text()].insert(day.vehicleId);
    }
    return dates;
}

bool isOnADay(const MeterRow& row, const DaysByDate& days) {
    const auto date = days.find(row.recordDate);
    return date != days.end() && date->second.count(row.vehicleId) != 0;
}

constexpr auto inStoreOrder = [](const auto& left, const auto& right) {
    return storeOrderBefore(left, right);
};
constexpr auto inShownOrder = [](const auto& left, const auto& right) { return shownBefore(left, right); };

template <class Row> std::vector<Row> asList(std::optional<Row> row) {
    return row ? std::vector<Row>{std::move(*row)} : std::vector<Row>{};
}

} // namespace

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

AppController::AppController(Store& store) : m_store(store), m_self(std::make_shared<AppController*>(this)) {
    for (const SettingDefinition& definition : settingDefinitions()) {
        m_settings[definition.setting] = definition.defaultValue;
    }
}

AppController::~AppController() {
    *m_self = nullptr;
}

void AppController::load() {
    reload(everyList);
}

void AppController::loadStartLists() {
    reload(kStartLists);
}

void AppController::reload(unsigned lists) {
    readLists(lists);
    notifyListeners();
}

void AppController::readLists(unsigned lists) {
    // Screens list vehicles as people count them (2号車 before 10号車); the export keeps the store's order.
    if (lists & vehicleList) {
        m_vehicles = m_store.vehicles();
        putInVehicleOrder(m_vehicles);
    }
    if (lists & tireList) {
        m_tires = m_store.tires();
    }
    if (lists & brandList) {
        m_brandOptions = m_store.tireBrandOptions();
    }
    if (lists & readingList) {
        m_meterRows = m_store.meterRows();
        putInVehicleOrder(m_meterRows);
    }
    if (lists & mountedList) {
        m_activeInstallations = m_store.activeInstallations();
        putInVehicleOrder(m_activeInstallations);
    }
    if (lists & installationList) {
        m_installationRows = m_store.installationRows();
    }
    if (lists & inspectionList) {
        m_treadInspections = m_store.treadInspections();
    }
    if (lists & replacementList) {
        m_replacementRecords = m_store.replacementRecords();
    }
    if (lists & settingValues) {
        for (const SettingDefinition& definition : settingDefinitions()) {
            m_settings[definition.setting] = m_store.setting(definition.setting);
        }
    }
    m_loadedLists |= lists;
}

bool AppController::isFullyLoaded() const {
    return isLoaded(everyList);
}

bool AppController::isLoaded(unsigned lists) const {
    return (m_loadedLists & lists) == lists;
}

template <class Row, class Stale, class Fresh, class Before>
void AppController::refreshList(unsigned list, std::vector<Row>& rows, Stale stale, Fresh fresh,
                                Before before) {
    if (!isLoaded(list)) {
        readLists(list);
        return;
    }
    replaceSortedRows(rows, stale, fresh(), before);
}

void AppController::refreshTire(std::int64_t id) {
    refreshList(
        tireList, m_tires, [&](const Tire& tire) { return tire.id == id; },
        [&] { return asList(m_store.tire(id)); }, inStoreOrder);
}

void AppController::refreshReadings(const std::set<VehicleDay>& days) {
    const DaysByDate stale = byDate(days);
    refreshList(
        readingList, m_meterRows, [&](const MeterRow& row) { return isOnADay(row, stale); },
        [&] { return m_store.meterRowsOn(days); }, inShownOrder);
}

bool AppController::editsAReading(const std::vector<MeterRecord>& records) const {
    if (!isLoaded(readingList)) {
        return true;
    }
    const DaysByDate days = byDate(daysOf(records));
    return std::any_of(m_meterRows.begin(), m_meterRows.end(),
                       [&](const MeterRow& row) { return isOnADay(row, days); });
}

void AppController::refreshAfterSaving(const std::vector<MeterRecord>& records, bool edits) {
    // An edit moves the installations that start or end at the reading; a new reading is one row.
    if (edits) {
        reload(kReadingEdit);
        return;
    }
    refreshReadings(daysOf(records));
    notifyListeners();
}

void AppController::refreshWheelChange(std::int64_t tireId, const std::set<VehicleDay>& days) {
    refreshTire(tireId);
    refreshReadings(days);
    // Every installation row a change of wheel writes is one of the tire's.
    const std::vector<InstallationRow> installations = m_store.installationRowsOfTire(tireId);
    const auto ofTheTire = [&](const InstallationRow& row) { return row.tireId == tireId; };
    refreshList(
        installationList, m_installationRows, ofTheTire, [&] { return installations; }, inStoreOrder);
    const auto mounted = [&] {
        std::vector<InstallationRow> rows;
        std::copy_if(installations.begin(), installations.end(), std::back_inserter(rows),
                     [](const InstallationRow& row) { return !row.endDate; });
        return rows;
    };
    refreshList(mountedList, m_activeInstallations, ofTheTire, mounted, inShownOrder);
    notifyListeners();
}

std::optional<InstallationRow> AppController::mountedRow(std::int64_t installationId) const {
    const auto found = std::find_if(m_activeInstallations.begin(), m_activeInstallations.end(),
                                    [&](const InstallationRow& row) { return row.id == installationId; });
    if (found == m_activeInstallations.end()) {
        return std::nullopt;
    }
    return *found;
}

PlanInputs AppController::planInputs() const {
    return planInputs(m_meterRows);
}

PlanInputs AppController::planInputs(const std::vector<MeterRow>& meterRows) const {
    return {m_tires,   m_activeInstallations, m_installationRows,
            meterRows, m_treadInspections,    setting(Setting::averageMonths)};
}

std::vector<PurchaseItem> AppController::purchaseItems(const std::vector<ReplacementPlan>& plans) const {
    return rolvane::purchaseItems(plans, {m_tires, m_installationRows, m_treadInspections},
                                  setting(Setting::orderLeadMonths));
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
    const std::int64_t id = m_store.saveVehicle(vehicle);
    reload(vehicle.id ? kVehicleEdit : kNewVehicle);
    return id;
}

void AppController::deleteVehicle(std::int64_t id) {
    m_store.deleteVehicle(id);
    reload(kVehicleDelete);
}

void AppController::saveMeterRecord(const MeterRecord& record) {
    const bool edits = editsAReading({record});
    m_store.saveMeterRecord(record);
    refreshAfterSaving({record}, edits);
}

void AppController::saveMeterRecords(const std::vector<MeterRecord>& records) {
    const bool edits = editsAReading(records);
    m_store.saveMeterRecords(records);
    refreshAfterSaving(records, edits);
}

void AppController::deleteMeterRecord(std::int64_t id) {
    m_store.deleteMeterRecord(id);
    reload(kReadingDelete);
}

void AppController::saveTireBrandOption(const std::string& name) {
    m_store.saveTireBrandOption(name);
    reload(kBrandWrite);
}

int AppController::deleteTireBrandOption(const std::string& name) {
    const int removed = m_store.deleteTireBrandOption(name);
    reload(kBrandWrite);
    return removed;
}

void AppController::setSetting(Setting setting, int value) {
    m_store.setSetting(setting, value);
    reload(kSettingWrite);
}

std::int64_t AppController::saveTire(const Tire& tire) {
    const std::int64_t id = m_store.saveTire(tire);
    if (tire.id) {
        reload(kTireEdit);
    } else {
        refreshTire(id);
        notifyListeners();
    }
    return id;
}

void AppController::saveTires(const std::vector<Tire>& tires) {
    m_store.saveTires(tires);
    reload(kNewTires);
}

void AppController::deleteTire(std::int64_t id) {
    m_store.deleteTire(id);
    reload(kTireDelete);
}

std::int64_t AppController::saveReplacementRecord(std::int64_t tireId, const Date& date,
                                                  const std::string& reason,
                                                  std::optional<std::int64_t> actualDistance,
                                                  std::int64_t plannedDistance, const std::string& notes) {
    const std::int64_t id =
        m_store.saveReplacementRecord(tireId, date, reason, actualDistance, plannedDistance, notes);
    refreshList(
        replacementList, m_replacementRecords, [](const ReplacementRow&) { return false; },
        [&] { return asList(m_store.replacementRecord(id)); }, inStoreOrder);
    notifyListeners();
    return id;
}

void AppController::saveTreadInspection(std::int64_t tireId, const Date& date, double treadDepth,
                                        const std::string& notes) {
    m_store.saveTreadInspection(tireId, date, treadDepth, notes);
    // A second inspection of the tire on one day replaces the first.
    const std::string day = date.text();
    refreshList(
        inspectionList, m_treadInspections,
        [&](const InspectionRow& row) { return row.tireId == tireId && row.inspectionDate == day; },
        [&] { return asList(m_store.treadInspection(tireId, date)); }, inStoreOrder);
    notifyListeners();
}

void AppController::saveTreadInspections(const std::vector<InspectionRecord>& records) {
    m_store.saveTreadInspections(records);
    // The inspections of the round's days, read in one go: a round writes hundreds of rows.
    std::set<Date> dates;
    std::set<std::string, std::less<>> days;
    for (const InspectionRecord& record : records) {
        dates.insert(record.date);
        days.insert(record.date.text());
    }
    refreshList(
        inspectionList, m_treadInspections,
        [&](const InspectionRow& row) { return days.count(row.inspectionDate) != 0; },
        [&] { return m_store.treadInspectionsOn(dates); }, inStoreOrder);
    notifyListeners();
}

void AppController::deleteInstallationHistory(std::int64_t installationId) {
    m_store.deleteInstallationHistory(installationId);
    reload(kInstallationDelete);
}

void AppController::install(const Date& date, std::int64_t odometer, TirePosition position,
                            std::int64_t tireId, std::int64_t vehicleId) {
    m_store.install(date, odometer, position, tireId, vehicleId);
    refreshWheelChange(tireId, {{vehicleId, date}});
}

void AppController::move(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                         std::int64_t destinationVehicleId, TirePosition destinationPosition,
                         std::int64_t startOdometer, const std::string& reason) {
    const std::optional<InstallationRow> mounted = mountedRow(installationId);
    m_store.move(date, installationId, endOdometer, destinationVehicleId, destinationPosition, startOdometer,
                 reason);
    if (mounted) {
        refreshWheelChange(mounted->tireId, {{mounted->vehicleId, date}, {destinationVehicleId, date}});
    } else {
        reload(kWheelChange);
    }
}

void AppController::remove(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                           const std::string& reason) {
    const std::optional<InstallationRow> mounted = mountedRow(installationId);
    m_store.remove(date, installationId, endOdometer, reason);
    if (mounted) {
        refreshWheelChange(mounted->tireId, {{mounted->vehicleId, date}});
    } else {
        reload(kWheelChange);
    }
}

std::optional<std::int64_t> AppController::tireDistanceAt(std::int64_t tireId, const Date& date) {
    return m_store.tireDistanceAt(tireId, date);
}

std::string AppController::backup(const std::string& folder, const LocalDateTime& now) {
    return m_store.backup(folder, now);
}

void AppController::restore(const std::string& file, const LocalDateTime& now) {
    m_store.restore(file, now);
    load();
}

std::string AppController::exportExcel(const std::string& folder, const Date& today) {
    // The register is written from the loaded lists, which every write keeps current; until all of them
    // have been read (a start whose later reads failed), from the store.
    if (m_loadedLists != everyList) {
        return rolvane::exportExcel(m_store, folder, today);
    }
    // The readings sheet lists readings in the store's order, not in the screens' vehicle order.
    std::vector<MeterRow> storeOrderedReadings = m_meterRows;
    std::sort(storeOrderedReadings.begin(), storeOrderedReadings.end(), inStoreOrder);
    return rolvane::exportExcel(m_store, {planInputs(storeOrderedReadings), m_replacementRecords}, folder,
                                today);
}

Spreadsheet AppController::readSpreadsheet(const std::string& path, const SpreadsheetReading& reading) {
    return rolvane::readSpreadsheet(path, reading);
}

std::string AppController::exportPurchasePlan(const std::string& folder, int year, PurchaseMonth month,
                                              const Date& today) {
    const auto items = purchaseItems(createPlans(planInputs(), today));
    return rolvane::exportPurchasePlan(purchaseYear(items, year, month), folder, today);
}

std::string AppController::storeLocation() const {
    return m_store.location();
}

std::string AppController::failureText(const std::exception& failure) {
    return errorText(failure, storeFailureExplanation);
}

std::string AppController::failureText(const std::exception_ptr& failure) {
    return errorText(failure, storeFailureExplanation);
}

} // namespace rolvane
