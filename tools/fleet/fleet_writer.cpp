/*
 * Implements FleetWriter's writes as thin calls into SqlStore: every event is dated at the
 * month-end and carries the odometer set for that vehicle and month. odometer uses at(), so a
 * missing (vehicle, month) pair throws std::out_of_range. Removals and moves first look up the
 * tire's open installation; when none is open, id 0 is passed on.
 */
#include "fleet/fleet_writer.h"

#include <cstdio>

namespace rolvane::fleet {

std::int64_t FleetWriter::addTire(Tire tire) {
    char number[32];
    // The serial is incremented first, so numbering starts at 1: with prefix "T" and 3 digits the
    // first tire is T001. A serial wider than the digits simply prints more digits.
    std::snprintf(number, sizeof number, "%s%0*d", m_prefix.c_str(), m_digits, ++m_serial);
    tire.number = number;
    return m_db.saveTire(tire);
}

Tire FleetWriter::tire(std::int64_t id) const {
    // value() throws std::bad_optional_access when no tire has this id.
    return m_db.tire(id).value();
}

void FleetWriter::dispose(std::int64_t id) {
    // Re-reads the stored tire so that only its status changes when it is saved back.
    Tire scrapped = tire(id);
    scrapped.status = TireStatus::disposed;
    m_db.saveTire(scrapped);
}

std::int64_t FleetWriter::openInstallation(std::int64_t tireId) const {
    // An open installation is the row for this tire with no end date.
    return sql::firstInt(m_db.connection(),
                         "SELECT id FROM installations WHERE tire_id=? AND end_date IS NULL", {tireId})
        .value_or(0);
}

void FleetWriter::install(std::size_t vehicle, std::int64_t vehicleId, int month, TirePosition position,
                          std::int64_t tireId) {
    m_db.install(monthEnd(month), odometer(vehicle, month), position, tireId, vehicleId);
}

void FleetWriter::remove(std::size_t vehicle, int month, std::int64_t tireId, const std::string& reason) {
    m_db.remove(monthEnd(month), openInstallation(tireId), odometer(vehicle, month), reason);
}

void FleetWriter::move(std::size_t vehicle, std::int64_t vehicleId, int month, std::int64_t tireId,
                       TirePosition position) {
    moveBetween(vehicle, vehicle, vehicleId, month, tireId, position, "ローテーション");
}

void FleetWriter::moveBetween(std::size_t from, std::size_t to, std::int64_t toVehicleId, int month,
                              std::int64_t tireId, TirePosition position, const std::string& reason) {
    m_db.move(monthEnd(month), openInstallation(tireId), odometer(from, month), toVehicleId, position,
              odometer(to, month), reason);
}

} // namespace rolvane::fleet
