#include "app_controller.h"

#include "data/list_order.h"
#include "data/store.h"
#include "data/store_failures.h"
#include "domain/natural_order.h"
#include "domain/register_change.h"
#include "domain/sorted_rows.h"
#include "presentation/error_text.h"
#include "services/cost_export.h"
#include "services/excel_export.h"
#include "services/purchase_export.h"
#include "services/spreadsheet_reader.h"
#include "services/store_choice.h"

#include <algorithm>
#include <map>
#include <set>

namespace rolvane {

namespace {

// What the program's first screen shows: the tires and where they are mounted.
constexpr unsigned kStartLists = vehicleList | tireList | brandList | mountedList | settingValues;

// Which lists each write can change, for the writes that read whole lists again. A list is stale when
// a table it reads was written: the readings show unit names and the numbers of the tires installed
// or removed at them, the installations show tire numbers and unit names, inspections and
// replacements show tire numbers. Nothing refers to a new vehicle or tire yet, and a vehicle or tire
// that something refers to is never deleted. New readings, new tires, inspections, replacements and
// changes of wheel name their changed rows instead.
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

RegisterChange wholeLists(unsigned lists) {
    RegisterChange change;
    change.lists = lists;
    return change;
}

// A tire mounted, moved or taken off: its row, all its installations, and the readings of the days
// the change wrote.
RegisterChange wheelChange(std::int64_t tireId, std::set<VehicleDay> days) {
    RegisterChange change;
    change.tires = {tireId};
    change.tireInstallations = {tireId};
    change.readingDays = std::move(days);
    return change;
}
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

AppController::AppController(Store& store) : m_store(&store), m_self(std::make_shared<AppController*>(this)) {
    for (const SettingDefinition& definition : settingDefinitions()) {
        m_settings[definition.setting] = definition.defaultValue;
    }
}

AppController::~AppController() {
    *m_self = nullptr;
}

void AppController::load() {
    // Everything is read anew: what other programs announced until now is in it.
    m_store->takeAnnouncements();
    reload(everyList);
}

void AppController::switchTo(Store& store) {
    m_store = &store;
    m_loadedLists = 0;
    load();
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
        m_vehicles = m_store->vehicles();
        putInVehicleOrder(m_vehicles);
    }
    if (lists & tireList) {
        m_tires = m_store->tires();
    }
    if (lists & brandList) {
        m_brandOptions = m_store->tireBrandOptions();
    }
    if (lists & readingList) {
        m_meterRows = m_store->meterRows();
        putInVehicleOrder(m_meterRows);
    }
    if (lists & mountedList) {
        m_activeInstallations = m_store->activeInstallations();
        putInVehicleOrder(m_activeInstallations);
    }
    if (lists & installationList) {
        m_installationRows = m_store->installationRows();
    }
    if (lists & inspectionList) {
        m_treadInspections = m_store->treadInspections();
    }
    if (lists & replacementList) {
        m_replacementRecords = m_store->replacementRecords();
    }
    if (lists & settingValues) {
        for (const SettingDefinition& definition : settingDefinitions()) {
            m_settings[definition.setting] = m_store->setting(definition.setting);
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

void AppController::apply(const RegisterChange& change) {
    readLists(change.lists);
    // Rows of a list read whole just now are in it already.
    const auto rowsOf = [&](unsigned list) { return (change.lists & list) == 0; };
    if (rowsOf(tireList)) {
        for (const std::int64_t id : change.tires) {
            refreshList(
                tireList, m_tires, [&](const Tire& tire) { return tire.id == id; },
                [&] { return asList(m_store->tire(id)); }, inStoreOrder);
        }
    }
    if (rowsOf(readingList) && !change.readingDays.empty()) {
        const DaysByDate stale = byDate(change.readingDays);
        refreshList(
            readingList, m_meterRows, [&](const MeterRow& row) { return isOnADay(row, stale); },
            [&] { return m_store->meterRowsOn(change.readingDays); }, inShownOrder);
    }
    if (rowsOf(installationLists)) {
        for (const std::int64_t tireId : change.tireInstallations) {
            refreshInstallationsOf(tireId);
        }
    }
    if (rowsOf(inspectionList)) {
        for (const auto& [tireId, date] : change.inspections) {
            // A second inspection of the tire on one day replaces the first.
            const std::string day = date.text();
            refreshList(
                inspectionList, m_treadInspections,
                [&](const InspectionRow& row) { return row.tireId == tireId && row.inspectionDate == day; },
                [&] { return asList(m_store->treadInspection(tireId, date)); }, inStoreOrder);
        }
    }
    if (rowsOf(inspectionList) && !change.inspectionDays.empty()) {
        std::set<std::string, std::less<>> days;
        for (const Date& date : change.inspectionDays) {
            days.insert(date.text());
        }
        refreshList(
            inspectionList, m_treadInspections,
            [&](const InspectionRow& row) { return days.count(row.inspectionDate) != 0; },
            [&] { return m_store->treadInspectionsOn(change.inspectionDays); }, inStoreOrder);
    }
    if (rowsOf(replacementList)) {
        for (const std::int64_t id : change.replacements) {
            refreshList(
                replacementList, m_replacementRecords,
                [&](const ReplacementRow& row) { return row.id == id; },
                [&] { return asList(m_store->replacementRecord(id)); }, inStoreOrder);
        }
    }
}

void AppController::refreshInstallationsOf(std::int64_t tireId) {
    const std::vector<InstallationRow> installations = m_store->installationRowsOfTire(tireId);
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
}

void AppController::commit(const RegisterChange& change) {
    apply(change);
    try {
        m_store->announce(announcementOf(change));
    } catch (const std::exception&) {
        // The write is stored; a program that misses the announcement reads everything again when it
        // connects anew.
    }
    // The store's connection takes in other programs' announcements while it runs our statements:
    // those would otherwise wait for the next one.
    if (const auto remote = announcedChange()) {
        apply(*remote);
    }
    notifyListeners();
}

std::optional<RegisterChange> AppController::announcedChange() {
    const std::vector<std::string> announcements = m_store->takeAnnouncements();
    if (announcements.empty()) {
        return std::nullopt;
    }
    RegisterChange remote;
    for (const std::string& announcement : announcements) {
        // A text this program cannot read names no rows it knows: read everything.
        remote.include(changeOf(announcement).value_or(wholeLists(everyList)));
    }
    return remote;
}

void AppController::applyAnnouncements() {
    if (const auto remote = announcedChange()) {
        apply(*remote);
        notifyListeners();
    }
}

int AppController::announcementSocket() const {
    return m_store->announcementSocket();
}

bool AppController::connectionLost() const {
    return m_store->connectionLost();
}

void AppController::reconnect() {
    m_store->reconnect();
    load();
}

bool AppController::editsAReading(const std::vector<MeterRecord>& records) const {
    if (!isLoaded(readingList)) {
        return true;
    }
    const DaysByDate days = byDate(daysOf(records));
    return std::any_of(m_meterRows.begin(), m_meterRows.end(),
                       [&](const MeterRow& row) { return isOnADay(row, days); });
}

RegisterChange AppController::readingsChange(const std::vector<MeterRecord>& records, bool edits) {
    // An edit moves the installations that start or end at the reading; a new reading is one row.
    if (edits) {
        return wholeLists(kReadingEdit);
    }
    RegisterChange change;
    change.readingDays = daysOf(records);
    return change;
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

CostTable AppController::costGroups(const std::vector<ReplacementPlan>& plans) const {
    return rolvane::costGroups({m_tires, m_replacementRecords, m_installationRows, plans});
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
    const std::int64_t id = m_store->saveVehicle(vehicle);
    commit(wholeLists(vehicle.id ? kVehicleEdit : kNewVehicle));
    return id;
}

void AppController::deleteVehicle(std::int64_t id) {
    m_store->deleteVehicle(id);
    commit(wholeLists(kVehicleDelete));
}

void AppController::saveMeterRecord(const MeterRecord& record) {
    const bool edits = editsAReading({record});
    m_store->saveMeterRecord(record);
    commit(readingsChange({record}, edits));
}

void AppController::saveMeterRecords(const std::vector<MeterRecord>& records) {
    const bool edits = editsAReading(records);
    m_store->saveMeterRecords(records);
    commit(readingsChange(records, edits));
}

void AppController::deleteMeterRecord(std::int64_t id) {
    m_store->deleteMeterRecord(id);
    commit(wholeLists(kReadingDelete));
}

void AppController::saveTireBrandOption(const std::string& name) {
    m_store->saveTireBrandOption(name);
    commit(wholeLists(kBrandWrite));
}

int AppController::deleteTireBrandOption(const std::string& name) {
    const int removed = m_store->deleteTireBrandOption(name);
    commit(wholeLists(kBrandWrite));
    return removed;
}

void AppController::setSetting(Setting setting, int value) {
    m_store->setSetting(setting, value);
    commit(wholeLists(kSettingWrite));
}

std::int64_t AppController::saveTire(const Tire& tire) {
    const std::int64_t id = m_store->saveTire(tire);
    RegisterChange change = wholeLists(tire.id ? kTireEdit : 0);
    if (!tire.id) {
        change.tires = {id};
    }
    commit(change);
    return id;
}

void AppController::saveTires(const std::vector<Tire>& tires) {
    m_store->saveTires(tires);
    commit(wholeLists(kNewTires));
}

void AppController::deleteTire(std::int64_t id) {
    m_store->deleteTire(id);
    commit(wholeLists(kTireDelete));
}

std::int64_t AppController::saveReplacementRecord(std::int64_t tireId, const Date& date,
                                                  const std::string& reason,
                                                  std::optional<std::int64_t> actualDistance,
                                                  std::int64_t plannedDistance, const std::string& notes) {
    const std::int64_t id =
        m_store->saveReplacementRecord(tireId, date, reason, actualDistance, plannedDistance, notes);
    RegisterChange change;
    change.replacements = {id};
    commit(change);
    return id;
}

void AppController::saveTreadInspection(std::int64_t tireId, const Date& date, double treadDepth,
                                        const std::string& notes) {
    m_store->saveTreadInspection(tireId, date, treadDepth, notes);
    RegisterChange change;
    change.inspections = {{tireId, date}};
    commit(change);
}

void AppController::saveTreadInspections(const std::vector<InspectionRecord>& records) {
    m_store->saveTreadInspections(records);
    // The inspections of the round's days, read in one go: a round writes hundreds of rows.
    RegisterChange change;
    for (const InspectionRecord& record : records) {
        change.inspectionDays.insert(record.date);
    }
    commit(change);
}

void AppController::deleteInstallationHistory(std::int64_t installationId) {
    m_store->deleteInstallationHistory(installationId);
    commit(wholeLists(kInstallationDelete));
}

void AppController::install(const Date& date, std::int64_t odometer, TirePosition position,
                            std::int64_t tireId, std::int64_t vehicleId) {
    m_store->install(date, odometer, position, tireId, vehicleId);
    commit(wheelChange(tireId, {{vehicleId, date}}));
}

void AppController::move(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                         std::int64_t destinationVehicleId, TirePosition destinationPosition,
                         std::int64_t startOdometer, const std::string& reason) {
    const std::optional<InstallationRow> mounted = mountedRow(installationId);
    m_store->move(date, installationId, endOdometer, destinationVehicleId, destinationPosition, startOdometer,
                  reason);
    commit(mounted ? wheelChange(mounted->tireId, {{mounted->vehicleId, date}, {destinationVehicleId, date}})
                   : wholeLists(kWheelChange));
}

void AppController::remove(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                           const std::string& reason) {
    const std::optional<InstallationRow> mounted = mountedRow(installationId);
    m_store->remove(date, installationId, endOdometer, reason);
    commit(mounted ? wheelChange(mounted->tireId, {{mounted->vehicleId, date}}) : wholeLists(kWheelChange));
}

std::optional<std::int64_t> AppController::tireDistanceAt(std::int64_t tireId, const Date& date) {
    return m_store->tireDistanceAt(tireId, date);
}

std::string AppController::backup(const std::string& folder, const LocalDateTime& now) {
    return m_store->backup(folder, now);
}

void AppController::restore(const std::string& file, const LocalDateTime& now) {
    m_store->restore(file, now);
    commit(wholeLists(everyList));
}

std::string AppController::exportExcel(const std::string& folder, const Date& today) {
    // The register is written from the loaded lists, which every write keeps current; until all of them
    // have been read (a start whose later reads failed), from the store.
    if (m_loadedLists != everyList) {
        return rolvane::exportExcel(*m_store, folder, today);
    }
    // The readings sheet lists readings in the store's order, not in the screens' vehicle order.
    std::vector<MeterRow> storeOrderedReadings = m_meterRows;
    std::sort(storeOrderedReadings.begin(), storeOrderedReadings.end(), inStoreOrder);
    return rolvane::exportExcel(*m_store, {planInputs(storeOrderedReadings), m_replacementRecords}, folder,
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

std::string AppController::exportTireCosts(const std::string& folder, const Date& today) {
    const std::vector<ReplacementPlan> plans = createPlans(planInputs(), today);
    return rolvane::exportTireCosts(
        rolvane::tireCosts({m_tires, m_replacementRecords, m_installationRows, plans}), folder, today);
}

std::string AppController::storeLocation() const {
    return m_store->location();
}

void AppController::setStoreChoice(StoreChoice& choice) {
    m_choice = &choice;
}

StoreConfig AppController::storeConfig() const {
    return m_choice ? m_choice->config() : StoreConfig{};
}

void AppController::switchToServer(const ServerAddress& address, const std::optional<std::string>& password) {
    switchTo(m_choice->switchToServer(address, password));
}

void AppController::switchToFile() {
    switchTo(m_choice->switchToFile());
}

void AppController::moveFileToServer(const ServerAddress& address,
                                     const std::optional<std::string>& password) {
    switchTo(m_choice->moveFileToServer(address, password));
}

void AppController::testServerConnection(const ServerAddress& address,
                                         const std::optional<std::string>& password) {
    StoreChoice::testConnection(address, password);
}

std::string AppController::failureText(const std::exception& failure) {
    return errorText(failure, storeFailureExplanation);
}

std::string AppController::failureText(const std::exception_ptr& failure) {
    return errorText(failure, storeFailureExplanation);
}

} // namespace rolvane
