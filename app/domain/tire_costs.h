#pragma once

// What tires cost per distance run, by brand, size and kind: the prices of the tires whose life is
// over against the distance they ran, and for the tires still running against the distance the
// replacement forecast expects them to reach. A cheaper tire that runs half as far costs more.

#include "domain/records.h"
#include "domain/replacement_plan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

inline const char* const kNoBrandLabel = "銘柄未入力";

// A figure from fewer tires than this is shown for reference only.
inline constexpr int kMinimumCostTires = 3;

// Where a counted tire's distance comes from: its newest replacement record, else the installation
// history of a disposed tire, or the forecast's expected distance of a tire in use.
enum class CostDistanceSource { replacementRecord, installations, forecast };
// The price actually paid, else the next unit price.
enum class CostPriceSource { purchaseAmount, nextUnitPrice };
// Why a tire is left out of its group's figures.
enum class CostExclusion { noDistance, noPrice };

// One disposed (finished) or mounted (running) tire as the cost table counts it.
struct TireCost {
    Tire tire;
    bool finished = false;
    std::optional<std::int64_t> distance;
    CostDistanceSource distanceSource = CostDistanceSource::forecast;
    std::optional<std::int64_t> price;
    CostPriceSource priceSource = CostPriceSource::purchaseAmount;
    // Set when the tire is not in the figures; a tire with neither counts as without distance.
    std::optional<CostExclusion> exclusion;

    bool operator==(const TireCost&) const = default;
};

// The tires of one group that are counted (or left out) for one figure.
struct CostTally {
    int tires = 0;
    std::int64_t distance = 0;
    std::int64_t price = 0;
    // Counted tires priced by their next unit price.
    int nextUnitPrices = 0;
    int noDistance = 0;
    int noPrice = 0;

    void add(const TireCost& tire);
    // Yen per 1,000 km; nothing while the counted tires ran no distance.
    std::optional<double> costPer1000Km() const;
    std::optional<double> averageDistance() const;
    std::optional<double> averagePrice() const;
    // Counted from fewer than kMinimumCostTires tires.
    bool isReference() const { return tires < kMinimumCostTires; }

    bool operator==(const CostTally&) const = default;
};

struct CostGroup {
    // As entered; empty when the tires have none.
    std::string brand;
    std::string size;
    TireKind kind = TireKind::summer;
    CostTally finished;
    // The projection of the tires still running.
    CostTally running;

    // The figure the group is ranked by: the finished tires' cost when there is one, else the
    // running tires' projection; null when neither has a cost.
    const CostTally* headline() const;

    bool operator==(const CostGroup&) const = default;
};

struct CostTable {
    // Cheapest headline first; groups without a headline last. Equal costs by brand, size, kind.
    std::vector<CostGroup> groups;
    // Every finished and running tire, by group in the table's order, then in the tires' order.
    std::vector<TireCost> tires;
    // The finished tires left out, over all groups.
    int noDistance = 0;
    int noPrice = 0;
};

// What the cost table reads: the controller's lists and the replacement plans made from them.
struct CostInputs {
    const std::vector<Tire>& tires;
    const std::vector<ReplacementRow>& replacementRecords;
    const std::vector<InstallationRow>& installationRows;
    // The plans of the tires in use (createPlans).
    const std::vector<ReplacementPlan>& plans;
};

CostTable tireCosts(const CostInputs& inputs);
// The same groups and counts without the list of tires, for a screen that shows only the figures.
CostTable costGroups(const CostInputs& inputs);

} // namespace rolvane
