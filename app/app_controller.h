#pragma once

#include "domain/local_date_time.h"
#include "domain/purchase_plan.h"
#include "domain/register_operations.h"
#include "domain/server_address.h"
#include "domain/settings.h"
#include "domain/spreadsheet.h"
#include "domain/tire_costs.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rolvane {

class Store;
class StoreChoice;
struct RegisterChange;

// Removes its listener when destroyed.
class ListenerHandle {
public:
    ListenerHandle() = default;
    explicit ListenerHandle(std::function<void()> remove) : m_remove(std::move(remove)) {}
    ListenerHandle(ListenerHandle&& other) noexcept : m_remove(std::exchange(other.m_remove, {})) {}
    ListenerHandle& operator=(ListenerHandle&& other) noexcept;
    ListenerHandle(const ListenerHandle&) = delete;
    ListenerHandle& operator=(const ListenerHandle&) = delete;
    ~ListenerHandle() { reset(); }
    void reset();

private:
    std::function<void()> m_remove;
};

// Holds everything the screens show. Each operation of RegisterOperations is the store's, followed by
// a reload of the lists that call can change (or of just the rows it changed) and one notification;
// a refused call neither reloads nor notifies.
class AppController : public RegisterOperations {
public:
    explicit AppController(Store& store);
    ~AppController() override;
    // One controller per program; a copy would share the listeners' removal handles.
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;

    const std::vector<Vehicle>& vehicles() const { return m_vehicles; }
    const std::vector<Tire>& tires() const { return m_tires; }
    const std::vector<std::string>& brandOptions() const { return m_brandOptions; }
    const std::vector<MeterRow>& meterRows() const { return m_meterRows; }
    const std::vector<InstallationRow>& activeInstallations() const { return m_activeInstallations; }
    const std::vector<InstallationRow>& installationRows() const { return m_installationRows; }
    const std::vector<InspectionRow>& treadInspections() const { return m_treadInspections; }
    const std::vector<ReplacementRow>& replacementRecords() const { return m_replacementRecords; }
    int setting(Setting setting) const { return m_settings.at(setting); }

    // The lists the replacement plans are made from.
    PlanInputs planInputs() const;
    // The dated plans as orders: stock from the stored tires, order months from the lead time.
    std::vector<PurchaseItem> purchaseItems(const std::vector<ReplacementPlan>& plans) const;
    // The cost per 1,000 km by brand, size and kind, without the list of tires; `plans` give the
    // running tires' distances.
    CostTable costGroups(const std::vector<ReplacementPlan>& plans) const;

    // Reads every list and both settings in order; notifies once when all are in. A failing read
    // keeps the fields read before it, notifies nobody and throws.
    void load();
    // Reads everything from another store, which replaces this one's.
    void switchTo(Store& store);
    // Reads only what the program's first screen shows (vehicles, tires, the mounted tires, brand
    // options and the settings) the same way; load() then reads the rest.
    void loadStartLists();
    // Whether every list has been read: after loadStartLists() alone, a screen that counts from the
    // other lists (the inspections) waits for load().
    bool isFullyLoaded() const;

    [[nodiscard]] ListenerHandle addListener(std::function<void()> listener);

    std::int64_t saveVehicle(const Vehicle& vehicle) override;
    void deleteVehicle(std::int64_t id) override;
    void saveMeterRecord(const MeterRecord& record) override;
    void saveMeterRecords(const std::vector<MeterRecord>& records) override;
    void deleteMeterRecord(std::int64_t id) override;
    int deleteTireBrandOption(const std::string& name) override;
    void saveTireBrandOption(const std::string& name) override;
    void setSetting(Setting setting, int value) override;
    std::int64_t saveTire(const Tire& tire) override;
    void saveTires(const std::vector<Tire>& tires) override;
    void deleteTire(std::int64_t id) override;
    std::int64_t saveReplacementRecord(std::int64_t tireId, const Date& date, const std::string& reason,
                                       std::optional<std::int64_t> actualDistance,
                                       std::int64_t plannedDistance, const std::string& notes) override;
    void saveTreadInspection(std::int64_t tireId, const Date& date, double treadDepth,
                             const std::string& notes) override;
    void saveTreadInspections(const std::vector<InspectionRecord>& records) override;
    void deleteInstallationHistory(std::int64_t installationId) override;
    void install(const Date& date, std::int64_t odometer, TirePosition position, std::int64_t tireId,
                 std::int64_t vehicleId) override;
    void move(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
              std::int64_t destinationVehicleId, TirePosition destinationPosition, std::int64_t startOdometer,
              const std::string& reason) override;
    void remove(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                const std::string& reason) override;
    // Reads the store; reloads nothing.
    std::optional<std::int64_t> tireDistanceAt(std::int64_t tireId, const Date& date) override;

    // Brings the lists up to date with what other programs on a shared register announced they
    // changed; notifies once when anything came.
    void applyAnnouncements();
    // The socket to watch for those announcements; -1 for a register nobody else writes.
    int announcementSocket() const;
    // Whether the connection to a shared register was lost; reconnect() connects anew and reads
    // everything, or throws as opening does.
    bool connectionLost() const;
    void reconnect();

    // The settings screen's files. Backup and export change nothing and do not reload; a restore
    // reloads everything. Each returns the written file's path where there is one.
    std::string backup(const std::string& folder, const LocalDateTime& now);
    void restore(const std::string& file, const LocalDateTime& now);
    std::string exportExcel(const std::string& folder, const Date& today);
    // A user's spreadsheet for an import (nothing in the store changes). Reads no state, so it may
    // run on another thread.
    static Spreadsheet readSpreadsheet(const std::string& path, const SpreadsheetReading& reading);
    // The purchase plan of `year` as the plan screen shows it on `today`, counted by `month`.
    std::string exportPurchasePlan(const std::string& folder, int year, PurchaseMonth month,
                                   const Date& today);
    // The cost table as the plan screen shows it on `today`.
    std::string exportTireCosts(const std::string& folder, const Date& today);
    // Where the register lies, as the settings screen shows it.
    std::string storeLocation() const;

    // Where the register may lie, as the settings screen chooses it: the program's file or a shared
    // register on a server. Without a choice (a controller given one store) only the open store is
    // offered. Each switch reads everything from the new store; a failed one changes nothing.
    void setStoreChoice(StoreChoice& choice);
    bool offersStoreChoice() const { return m_choice != nullptr; }
    StoreConfig storeConfig() const;
    void switchToServer(const ServerAddress& address, const std::optional<std::string>& password);
    void switchToFile();
    // The file's register copied onto an empty register on the server, which is then opened.
    void moveFileToServer(const ServerAddress& address, const std::optional<std::string>& password);
    // Connects to the server and disconnects; throws naming the cause.
    static void testServerConnection(const ServerAddress& address,
                                     const std::optional<std::string>& password);
    // The text shown for a caught failure (presentation/error_text.h), with the store's wording of
    // its engine's failures.
    static std::string failureText(const std::exception& failure);
    static std::string failureText(const std::exception_ptr& failure);

private:
    // Reads the lists whose bits are set (RegisterList) in load's order, then notifies once.
    void reload(unsigned lists);
    // The same without the notification.
    void readLists(unsigned lists);
    void notifyListeners();
    bool isLoaded(unsigned lists) const;
    // The lists the replacement plans are made from, with these readings.
    PlanInputs planInputs(const std::vector<MeterRow>& meterRows) const;

    // Brings the lists up to date with a write's change: the lists it names are read whole, its rows
    // are put in their places (a list not read yet is read whole instead). Does not notify.
    void apply(const RegisterChange& change);
    // What the other programs announced since the last call, together; nothing when none came.
    std::optional<RegisterChange> announcedChange();
    // After this program's write: applies the change, announces it to the other programs on the
    // register and notifies.
    void commit(const RegisterChange& change);
    // The rows of `rows` that `stale` selects give way to `fresh()`, each placed by the list's order
    // `before`; a list not read yet is read whole instead.
    template <class Row, class Stale, class Fresh, class Before>
    void refreshList(unsigned list, std::vector<Row>& rows, Stale stale, Fresh fresh, Before before);
    // Every installation of the tire, in both installation lists.
    void refreshInstallationsOf(std::int64_t tireId);
    // Whether saving `records` edits a reading rather than adding new ones; unknown counts as an edit.
    bool editsAReading(const std::vector<MeterRecord>& records) const;
    // What saving readings changes: whole lists after an edit, the readings of their days otherwise.
    static RegisterChange readingsChange(const std::vector<MeterRecord>& records, bool edits);
    // The mounted tire's row of the loaded list.
    std::optional<InstallationRow> mountedRow(std::int64_t installationId) const;

    Store* m_store;
    StoreChoice* m_choice = nullptr;
    std::vector<Vehicle> m_vehicles;
    std::vector<Tire> m_tires;
    std::vector<std::string> m_brandOptions;
    std::vector<MeterRow> m_meterRows;
    std::vector<InstallationRow> m_activeInstallations;
    std::vector<InstallationRow> m_installationRows;
    std::vector<InspectionRow> m_treadInspections;
    std::vector<ReplacementRow> m_replacementRecords;
    std::map<Setting, int> m_settings;
    // The lists read at least once, as the bits app_controller.cpp names.
    unsigned m_loadedLists = 0;

    std::map<int, std::function<void()>> m_listeners;
    int m_nextListenerId = 0;
    // Shared with handles so that a handle outliving the controller does nothing.
    std::shared_ptr<AppController*> m_self;
};

} // namespace rolvane
