#pragma once

#include "domain/records.h"

#include <cstdint>
#include <vector>

namespace rolvane {

// The four counts of the home screen.
struct HomeSummary {
    // Open installations anywhere but the spare position.
    std::int64_t tiresInUse = 0;
    // Every tire, disposed ones included.
    std::int64_t registeredTires = 0;
    // Tires whose initial distance was never entered (0 is an entered value).
    std::int64_t unknownInitialDistance = 0;
    // Tires still to be bought again that have no next unit price; disposed tires are not.
    std::int64_t missingUnitPrice = 0;

    bool operator==(const HomeSummary&) const = default;
};

HomeSummary homeSummary(const std::vector<Tire>& tires,
                        const std::vector<InstallationRow>& activeInstallations);

} // namespace rolvane
