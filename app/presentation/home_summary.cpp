/*
 * Counts the home screen's four figures from the tire list and the open installations.
 */
#include "presentation/home_summary.h"

#include <algorithm>

namespace rolvane {

HomeSummary homeSummary(const std::vector<Tire>& tires,
                        const std::vector<InstallationRow>& activeInstallations) {
    const std::string_view spare = name(TirePosition::spare);
    HomeSummary summary;
    // The spare position is recognised by its name text, so installations stored under that name
    // are left out.
    summary.tiresInUse = std::count_if(activeInstallations.begin(), activeInstallations.end(),
                                       [&](const InstallationRow& row) { return row.position != spare; });
    summary.registeredTires = std::int64_t(tires.size());
    summary.unknownInitialDistance = std::count_if(
        tires.begin(), tires.end(), [](const Tire& tire) { return !tire.initialDistance.has_value(); });
    summary.missingUnitPrice = std::count_if(tires.begin(), tires.end(), [](const Tire& tire) {
        // A disposed tire is not bought again, so its missing price is not counted.
        return !tire.nextUnitPrice.has_value() && tire.status != TireStatus::disposed;
    });
    return summary;
}

} // namespace rolvane
