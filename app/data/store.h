#pragma once

// The register's store as the controller sees it: reads in domain records, the writes of
// RegisterOperations, and the files of the settings screen. Every operation on a closed store throws
// StateError("データベースが未初期化です"); the engine's own failures pass through as its exceptions.

#include "domain/local_date_time.h"
#include "domain/records.h"
#include "domain/register_operations.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rolvane {

class Store : public RegisterOperations {
public:
    // The whole lists, each in its store order.
    virtual std::vector<Vehicle> vehicles() = 0;
    virtual std::vector<Tire> tires() = 0;
    virtual std::vector<std::string> tireBrandOptions() = 0;
    virtual std::vector<MeterRow> meterRows() = 0;
    virtual std::vector<InstallationRow> activeInstallations() = 0;
    virtual std::vector<InstallationRow> installationRows() = 0;
    virtual std::vector<InspectionRow> treadInspections() = 0;
    virtual std::vector<ReplacementRow> replacementRecords() = 0;
    virtual std::vector<DashboardRow> dashboardRows() = 0;
    // The setting's value; its default when missing or not one the settings screen offers.
    virtual int setting(Setting setting) = 0;

    // The rows of the lists above that one write changed, each as the whole list's read gives it.
    virtual std::optional<Tire> tire(std::int64_t id) = 0;
    // The readings kept on these days (none where a day has no reading).
    virtual std::vector<MeterRow> meterRowsOn(const std::set<VehicleDay>& days) = 0;
    // Every installation of the tire, past and present, in no particular order.
    virtual std::vector<InstallationRow> installationRowsOfTire(std::int64_t tireId) = 0;
    virtual std::optional<InspectionRow> treadInspection(std::int64_t tireId, const Date& date) = 0;
    // Every tire's inspections dated on these days, in the list's order day by day.
    virtual std::vector<InspectionRow> treadInspectionsOn(const std::set<Date>& dates) = 0;
    virtual std::optional<ReplacementRow> replacementRecord(std::int64_t id) = 0;

    // Writes a complete backup file into `folder` and returns its path.
    virtual std::string backup(const std::string& folder, const LocalDateTime& now) = 0;
    // Replaces the register's content by a checked backup file's.
    virtual void restore(const std::string& file, const LocalDateTime& now) = 0;
    // Where the register lies, as the settings screen shows it.
    virtual std::string location() const = 0;

    // A register shared with other programs (the file is not): tells them what a committed write
    // changed, as announcementOf (domain/register_change.h) writes it.
    virtual void announce(const std::string& /*announcement*/) {}
    // What the other programs announced since the last call.
    virtual std::vector<std::string> takeAnnouncements() { return {}; }
    // A socket that becomes readable when another program announces a change; -1 for none.
    virtual int announcementSocket() const { return -1; }
    // Whether the connection to a shared register was lost; reconnect() connects anew and throws as
    // opening does.
    virtual bool connectionLost() const { return false; }
    virtual void reconnect() {}
};

} // namespace rolvane
