/*
 * Holds the tire movement board's data: the vehicles, the tires that can appear, the active
 * installations, and the history of those tires. The constructor builds lookup tables by id and by
 * place once. Queries return pointers into the board's own vectors, so those vectors must not
 * change afterwards and the board must outlive what it returns. Card and storage contents pair a
 * tire with details and a summary from the history. dragData checks that a drag is still current,
 * and decideDrop turns it into occupied, install, rotation or vehicle move.
 */
#include "presentation/movement_board.h"

#include "presentation/movement_texts.h"
#include "presentation/tire_history_texts.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace rolvane {

namespace {

// The tires that are stored or mounted and `alsoTire`, in the list's order.
std::vector<Tire> tiresOnTheBoard(const std::vector<Tire>& tires,
                                  const std::vector<InstallationRow>& activeInstallations,
                                  std::optional<std::int64_t> alsoTire) {
    std::unordered_set<std::int64_t> mounted;
    for (const InstallationRow& row : activeInstallations) {
        mounted.insert(row.tireId);
    }
    std::vector<Tire> onTheBoard;
    std::copy_if(tires.begin(), tires.end(), std::back_inserter(onTheBoard), [&](const Tire& tire) {
        // Disposed tires are left out unless they are still mounted or are alsoTire. A tire
        // without an id is looked up as -1.
        return tire.status != TireStatus::disposed || mounted.count(tire.id.value_or(-1)) != 0 ||
               (alsoTire && tire.id == alsoTire);
    });
    return onTheBoard;
}

std::vector<InstallationRow> installationsOf(const std::vector<Tire>& tires,
                                             const std::vector<InstallationRow>& installationRows) {
    std::unordered_set<std::int64_t> ids;
    for (const Tire& tire : tires) {
        ids.insert(tire.id.value_or(-1));
    }
    std::vector<InstallationRow> rows;
    // Only the installation rows of tires on the board reach the history.
    std::copy_if(installationRows.begin(), installationRows.end(), std::back_inserter(rows),
                 [&](const InstallationRow& row) { return ids.count(row.tireId) != 0; });
    return rows;
}

} // namespace

// m_installationRows is built from m_tires, and m_history from m_installationRows. Members are
// initialised in the order they are declared, so each must stay declared after the member it
// reads.
MovementBoard::MovementBoard(std::vector<Vehicle> vehicles, const std::vector<Tire>& tires,
                             std::vector<InstallationRow> activeInstallations,
                             const std::vector<InstallationRow>& installationRows,
                             const std::vector<MeterRow>& meterRows, std::optional<std::int64_t> alsoTire)
    : m_vehicles(std::move(vehicles)), m_tires(tiresOnTheBoard(tires, activeInstallations, alsoTire)),
      m_activeInstallations(std::move(activeInstallations)),
      m_installationRows(installationsOf(m_tires, installationRows)),
      m_history(m_installationRows, meterRows) {
    for (const Vehicle& vehicle : m_vehicles) {
        if (vehicle.active) {
            m_activeVehicles.push_back(&vehicle);
        }
        // try_emplace keeps the first vehicle when ids repeat. All vehicles without an id share
        // key -1, so only the first of them can be found.
        m_vehicleById.try_emplace(vehicle.id.value_or(-1), &vehicle);
    }
    for (const Tire& tire : m_tires) {
        if (tire.status == TireStatus::stored) {
            m_storedTires.push_back(&tire);
        }
        m_tireById.try_emplace(tire.id.value_or(-1), &tire);
    }
    for (const InstallationRow& row : m_activeInstallations) {
        m_installationByTire.try_emplace(row.tireId, &row);
        // The place key is the vehicle id plus the position's name text, which matches the key
        // built from name(position) in installation().
        m_installationByPlace.try_emplace({row.vehicleId, row.position}, &row);
    }
}

const Vehicle* MovementBoard::vehicle(std::int64_t id) const {
    const auto it = m_vehicleById.find(id);
    return it == m_vehicleById.end() ? nullptr : it->second;
}

const Tire* MovementBoard::tire(std::int64_t id) const {
    const auto it = m_tireById.find(id);
    return it == m_tireById.end() ? nullptr : it->second;
}

const InstallationRow* MovementBoard::installation(std::int64_t vehicleId, TirePosition position) const {
    const auto it = m_installationByPlace.find({vehicleId, std::string(name(position))});
    return it == m_installationByPlace.end() ? nullptr : it->second;
}

const InstallationRow* MovementBoard::installationOf(std::int64_t tireId) const {
    const auto it = m_installationByTire.find(tireId);
    return it == m_installationByTire.end() ? nullptr : it->second;
}

std::optional<std::int64_t> MovementBoard::latestMeter(std::int64_t vehicleId) const {
    return m_history.latestOdometer(vehicleId);
}

std::vector<InstallationRow> MovementBoard::finishedRowsOf(std::int64_t tireId) const {
    std::vector<InstallationRow> rows;
    for (const InstallationRow* row : m_history.finishedRowsOf(tireId)) {
        rows.push_back(*row);
    }
    return rows;
}

VehicleCardContent MovementBoard::cardContent(const Vehicle& vehicle) const {
    VehicleCardContent content{vehicle, {}};
    // There is exactly one entry per entry of kAllTirePositions, with none for an empty place, so
    // the entries line up with that list.
    for (const TirePosition position : kAllTirePositions) {
        const InstallationRow* row = installation(vehicle.id.value_or(-1), position);
        const Tire* mounted = row ? tire(row->tireId) : nullptr;
        if (mounted) {
            content.positions.push_back(ChipContent{
                {*mounted, *row}, tireDetails(m_history, *mounted), tireSummary(m_history, *mounted)});
        } else {
            content.positions.push_back(std::nullopt);
        }
    }
    return content;
}

std::vector<ChipContent> MovementBoard::storageContent() const {
    std::vector<ChipContent> chips;
    chips.reserve(m_storedTires.size());
    for (const Tire* stored : m_storedTires) {
        chips.push_back(
            {{*stored, std::nullopt}, tireDetails(m_history, *stored), tireSummary(m_history, *stored)});
    }
    return chips;
}

std::optional<TireDragData> MovementBoard::dragData(std::int64_t tireId,
                                                    std::optional<std::int64_t> installationId) const {
    const Tire* found = tire(tireId);
    if (!found) {
        return std::nullopt;
    }
    TireDragData data{*found, std::nullopt};
    if (installationId) {
        const InstallationRow* row = installationOf(tireId);
        // A drag whose tire is no longer mounted under that installation id is stale and yields
        // none.
        if (!row || row->id != *installationId) {
            return std::nullopt;
        }
        data.installation = *row;
    }
    return data;
}

DropDecision MovementBoard::decideDrop(const TireDragData& data, const Vehicle& target,
                                       TirePosition position) const {
    // An occupied place is checked first, so dropping a tire back onto its own place also reports
    // it as occupied.
    if (const InstallationRow* occupant = installation(target.id.value_or(-1), position)) {
        return {DropDecision::Kind::occupied,
                occupiedPositionMessage(target.unitName, position, occupant->tireNumber)};
    }
    if (!data.installation) {
        return {DropDecision::Kind::install, {}};
    }
    // A target without an id never matches, so the drop counts as a vehicle move.
    const bool sameVehicle = data.installation->vehicleId == target.id;
    return {sameVehicle ? DropDecision::Kind::rotation : DropDecision::Kind::vehicleMove, {}};
}

bool opensRemoval(const TireDragData& data) {
    // Only a tire dragged from a mounted place has an installation to remove.
    return data.installation.has_value();
}

} // namespace rolvane
