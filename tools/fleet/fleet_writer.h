#pragma once

#include "data/sql_store.h"
#include "domain/date.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace rolvane::fleet {

// Writes a fleet's history through the store's public writes, month by month from a first
// month-end. Keeps each vehicle's odometer per month so that every write of one month-end agrees
// with the reading of that day.
class FleetWriter {
public:
    FleetWriter(SqlStore& database, const Date& firstMonthEnd)
        : m_db(database), m_firstMonthEnd(firstMonthEnd) {}

    SqlStore& database() const { return m_db; }
    const Date& firstMonthEnd() const { return m_firstMonthEnd; }
    // Month-end date `month` months after the first reading.
    Date monthEnd(int month) const { return m_firstMonthEnd.firstOfMonthPlus(month).lastOfMonth(); }

    void setOdometer(std::size_t vehicle, int month, std::int64_t value) {
        m_odometers[{vehicle, month}] = value;
    }
    std::int64_t odometer(std::size_t vehicle, int month) const { return m_odometers.at({vehicle, month}); }

    // Saves a new stored tire numbered after the previous one, with `prefix` and `digits` digits.
    std::int64_t addTire(Tire tire);
    int tiresAdded() const { return m_serial; }
    void setNumbering(std::string prefix, int digits) {
        m_prefix = std::move(prefix);
        m_digits = digits;
    }

    // The tire as stored.
    Tire tire(std::int64_t id) const;
    void dispose(std::int64_t id);

    void install(std::size_t vehicle, std::int64_t vehicleId, int month, TirePosition position,
                 std::int64_t tireId);
    void remove(std::size_t vehicle, int month, std::int64_t tireId, const std::string& reason);
    // Within one vehicle, at the month's reading.
    void move(std::size_t vehicle, std::int64_t vehicleId, int month, std::int64_t tireId,
              TirePosition position);
    // From one vehicle to another, each at its own reading of the month.
    void moveBetween(std::size_t from, std::size_t to, std::int64_t toVehicleId, int month,
                     std::int64_t tireId, TirePosition position, const std::string& reason);

private:
    std::int64_t openInstallation(std::int64_t tireId) const;

    SqlStore& m_db;
    Date m_firstMonthEnd;
    std::map<std::pair<std::size_t, int>, std::int64_t> m_odometers;
    int m_serial = 0;
    std::string m_prefix = "T";
    int m_digits = 3;
};

} // namespace rolvane::fleet
