#pragma once

#include "domain/records.h"
#include "domain/tire_history.h"
#include "presentation/tire_drag_data.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rolvane {

// A tire chip as the screen shows it: what its drag carries, its details text and the short form a
// screen reader reads.
struct ChipContent {
    TireDragData data;
    std::string details;
    std::string summary;
    bool operator==(const ChipContent&) const = default;
};

// Everything one vehicle's card shows, so that a refresh rebuilds only the cards that changed.
struct VehicleCardContent {
    Vehicle vehicle;
    // One per position in the order of kAllTirePositions; nothing where the position is empty.
    std::vector<std::optional<ChipContent>> positions;
    bool operator==(const VehicleCardContent&) const = default;
};

// What a drop of a chip on a position of a vehicle leads to.
struct DropDecision {
    enum class Kind {
        // The position holds a tire: nothing opens, `message` says which.
        occupied,
        install,
        // A mounted tire to another position of its own vehicle.
        rotation,
        // A mounted tire to another vehicle.
        vehicleMove
    };
    Kind kind;
    std::string message;
};

// The movement screen's view of the loaded lists, taken once per refresh. It keeps its own copies,
// so dialogs opened from it stay valid across reloads. Only the tires that can be on the screen are
// copied (stored or mounted ones, with their installations), and `alsoTire` where one is named: a
// disposed tire never shows, and a large fleet's register is mostly disposed tires.
class MovementBoard {
public:
    MovementBoard(std::vector<Vehicle> vehicles, const std::vector<Tire>& tires,
                  std::vector<InstallationRow> activeInstallations,
                  const std::vector<InstallationRow>& installationRows,
                  const std::vector<MeterRow>& meterRows,
                  std::optional<std::int64_t> alsoTire = std::nullopt);
    MovementBoard(const MovementBoard&) = delete;
    MovementBoard& operator=(const MovementBoard&) = delete;

    // Vehicles in use, in the controller's order.
    const std::vector<const Vehicle*>& activeVehicles() const { return m_activeVehicles; }
    // Tires in storage, in the controller's order.
    const std::vector<const Tire*>& storedTires() const { return m_storedTires; }
    const TireHistory& history() const { return m_history; }

    const Vehicle* vehicle(std::int64_t id) const;
    const Tire* tire(std::int64_t id) const;
    // The open installation at a vehicle's position.
    const InstallationRow* installation(std::int64_t vehicleId, TirePosition position) const;
    // The tire's open installation.
    const InstallationRow* installationOf(std::int64_t tireId) const;
    std::optional<std::int64_t> latestMeter(std::int64_t vehicleId) const;
    // The finished installations of the tire, newest start first.
    std::vector<InstallationRow> finishedRowsOf(std::int64_t tireId) const;

    VehicleCardContent cardContent(const Vehicle& vehicle) const;
    // The chips of the stored tires, in the controller's order.
    std::vector<ChipContent> storageContent() const;

    // The drag data of a tire (with the installation, when one is named and still open), or none
    // when the tire or the installation is gone.
    std::optional<TireDragData> dragData(std::int64_t tireId,
                                         std::optional<std::int64_t> installationId) const;
    DropDecision decideDrop(const TireDragData& data, const Vehicle& target, TirePosition position) const;

private:
    std::vector<Vehicle> m_vehicles;
    std::vector<Tire> m_tires;
    std::vector<InstallationRow> m_activeInstallations;
    std::vector<InstallationRow> m_installationRows;
    TireHistory m_history;
    std::vector<const Vehicle*> m_activeVehicles;
    std::vector<const Tire*> m_storedTires;
    std::unordered_map<std::int64_t, const Vehicle*> m_vehicleById;
    std::unordered_map<std::int64_t, const Tire*> m_tireById;
    std::unordered_map<std::int64_t, const InstallationRow*> m_installationByTire;
    std::map<std::pair<std::int64_t, std::string>, const InstallationRow*> m_installationByPlace;
};

// A drop on the storage strip opens the removal only for a mounted tire.
bool opensRemoval(const TireDragData& data);

} // namespace rolvane
