#pragma once

// What the screens can ask of the register: every write and the one query that reads the store
// directly. The store performs them; the controller performs them through the store and then brings
// its lists up to date. Refusals are StateErrors whose text is the user's message; a refused
// operation changes nothing.

#include "domain/date.h"
#include "domain/records.h"
#include "domain/settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

class RegisterOperations {
public:
    virtual ~RegisterOperations() = default;

    // Vehicles, readings, brand options, settings. A new vehicle or tire returns its id.
    virtual std::int64_t saveVehicle(const Vehicle& vehicle) = 0;
    virtual void deleteVehicle(std::int64_t id) = 0;
    virtual void saveMeterRecord(const MeterRecord& record) = 0;
    // Each record checked and written exactly as saveMeterRecord does, in order, in one write: all or
    // nothing. Refused rows throw BatchRefusal listing every one of them.
    virtual void saveMeterRecords(const std::vector<MeterRecord>& records) = 0;
    virtual void deleteMeterRecord(std::int64_t id) = 0;
    virtual void saveTireBrandOption(const std::string& name) = 0;
    // Returns how many options it removed (0 or 1).
    virtual int deleteTireBrandOption(const std::string& name) = 0;
    virtual void setSetting(Setting setting, int value) = 0;

    // Tires, inspections, replacements.
    virtual std::int64_t saveTire(const Tire& tire) = 0;
    // New tires in one write: all are saved or none.
    virtual void saveTires(const std::vector<Tire>& tires) = 0;
    virtual void deleteTire(std::int64_t id) = 0;
    virtual void saveTreadInspection(std::int64_t tireId, const Date& date, double treadDepth,
                                     const std::string& notes) = 0;
    // The inspection round: each record checked by treadMeasurementRefusal (domain/tread_rules.h)
    // against its tire as stored, then written exactly as saveTreadInspection writes it, in order, in
    // one write: all or nothing. Refused rows throw BatchRefusal listing every one of them.
    virtual void saveTreadInspections(const std::vector<InspectionRecord>& records) = 0;
    virtual std::int64_t saveReplacementRecord(std::int64_t tireId, const Date& date,
                                               const std::string& reason,
                                               std::optional<std::int64_t> actualDistance,
                                               std::int64_t plannedDistance, const std::string& notes) = 0;

    // The installation lifecycle of the movement dialogs, each one write.
    virtual void install(const Date& date, std::int64_t odometer, TirePosition position, std::int64_t tireId,
                         std::int64_t vehicleId) = 0;
    virtual void move(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                      std::int64_t destinationVehicleId, TirePosition destinationPosition,
                      std::int64_t startOdometer, const std::string& reason) = 0;
    virtual void remove(const Date& date, std::int64_t installationId, std::int64_t endOdometer,
                        const std::string& reason) = 0;
    virtual void deleteInstallationHistory(std::int64_t installationId) = 0;

    // The tire's distance at the end of `date`, read from the store; absent without an initial distance.
    virtual std::optional<std::int64_t> tireDistanceAt(std::int64_t tireId, const Date& date) = 0;
};

} // namespace rolvane
