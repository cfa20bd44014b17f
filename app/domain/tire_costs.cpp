/*
 * Works out the cost per 1000 km of tires grouped by brand, size and kind. CostReader indexes the
 * replacement records, installations and plans once, then gives each disposed or mounted tire a
 * distance and a price. tallyCosts adds each cost to its group's finished (disposed) or running
 * tally, ranks the groups and, when asked, lays the per-tire costs out in the groups' ranked
 * order. tireCosts and costGroups differ only in whether those per-tire costs are kept.
 */
#include "domain/tire_costs.h"

#include "domain/natural_order.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace rolvane {

namespace {

using CostGroupKey = std::tuple<std::string, std::string, TireKind>;
using CostGroupView = std::tuple<std::string_view, std::string_view, TireKind>;

// The newest record of each tire: latest date, and of one date the last written.
std::unordered_map<std::int64_t, const ReplacementRow*>
newestRecords(const std::vector<ReplacementRow>& records) {
    std::unordered_map<std::int64_t, const ReplacementRow*> newest;
    for (const ReplacementRow& record : records) {
        // operator[] inserts a null entry the first time a tire is seen, and the null check below
        // fills it.
        const ReplacementRow*& found = newest[record.tireId];
        // Compares the date text and then the id: yyyy-MM-dd text orders as dates, and of two
        // records on one date the higher id wins.
        if (!found ||
            std::tie(record.replacementDate, record.id) > std::tie(found->replacementDate, found->id)) {
            found = &record;
        }
    }
    return newest;
}

// The distance a disposed tire ran by its installations: its start distance and every period off the
// spare position. Unknown without a start distance, or while a period is still open.
class InstallationDistances {
public:
    explicit InstallationDistances(const std::vector<InstallationRow>& rows) {
        for (const InstallationRow& row : rows) {
            Sum& sum = m_sums[row.tireId];
            // One installation without an end reading makes the whole tire's sum open, whatever
            // its other rows add.
            if (!row.endOdometer) {
                sum.open = true;
            } else if (row.position != name(TirePosition::spare) && *row.endOdometer >= row.startOdometer) {
                sum.distance += *row.endOdometer - row.startOdometer;
            }
        }
    }

    std::optional<std::int64_t> of(const Tire& tire) const {
        if (!tire.initialDistance) {
            return std::nullopt;
        }
        const auto found = m_sums.find(*tire.id);
        // A tire with no installations ran only its initial distance.
        if (found == m_sums.end()) {
            return *tire.initialDistance;
        }
        if (found->second.open) {
            return std::nullopt;
        }
        // Example: an initial 20000, running periods 0 to 15000 and 15000 to 40000, and one spare
        // period give 20000 + 15000 + 25000 = 60000.
        return *tire.initialDistance + found->second.distance;
    }

private:
    struct Sum {
        std::int64_t distance = 0;
        bool open = false;
    };
    std::unordered_map<std::int64_t, Sum> m_sums;
};

// Indexes the lists once: each tire then finds its own record, installations and plan.
class CostReader {
public:
    explicit CostReader(const CostInputs& inputs)
        : m_records(newestRecords(inputs.replacementRecords)), m_installations(inputs.installationRows) {
        for (const ReplacementPlan& plan : inputs.plans) {
            if (plan.tire.id) {
                // try_emplace keeps the first plan listed for a tire; plans without an id are
                // skipped.
                m_plans.try_emplace(*plan.tire.id, &plan);
            }
        }
    }

    // A disposed or mounted tire with an id; the tire itself is left for the caller to copy, if it
    // keeps the cost.
    TireCost costOf(const Tire& tire) const {
        TireCost cost;
        // A disposed tire takes the actual distance of its newest replacement record when that has
        // one, else its installations' distance; a mounted tire takes its plan's distance at
        // replacement, and has none without a plan.
        cost.finished = tire.status == TireStatus::disposed;
        if (cost.finished) {
            const auto record = m_records.find(*tire.id);
            if (record != m_records.end() && record->second->actualDistance) {
                cost.distance = record->second->actualDistance;
                cost.distanceSource = CostDistanceSource::replacementRecord;
            } else {
                cost.distance = m_installations.of(tire);
                cost.distanceSource = CostDistanceSource::installations;
            }
        } else if (const auto plan = m_plans.find(*tire.id); plan != m_plans.end()) {
            cost.distance = plan->second->distanceAtReplacement;
        }
        // The purchase amount wins; the next unit price stands in only without it, and is marked
        // so the tally can count such tires.
        if (tire.purchaseAmount) {
            cost.price = tire.purchaseAmount;
        } else if (tire.nextUnitPrice) {
            cost.price = tire.nextUnitPrice;
            cost.priceSource = CostPriceSource::nextUnitPrice;
        }
        // A missing distance is reported before a missing price, so a tire lacking both counts
        // only as noDistance.
        if (!cost.distance) {
            cost.exclusion = CostExclusion::noDistance;
        } else if (!cost.price) {
            cost.exclusion = CostExclusion::noPrice;
        }
        return cost;
    }

private:
    std::unordered_map<std::int64_t, const ReplacementRow*> m_records;
    InstallationDistances m_installations;
    std::unordered_map<std::int64_t, const ReplacementPlan*> m_plans;
};

// Cheapest headline first, groups without one last; then by name.
bool rankedBefore(const CostGroup& left, const CostGroup& right) {
    const CostTally* first = left.headline();
    const CostTally* second = right.headline();
    // headline returns only a tally whose costPer1000Km has a value, so both dereferences below
    // read a value.
    if (first && second) {
        const double a = *first->costPer1000Km();
        const double b = *second->costPer1000Km();
        if (a != b) {
            return a < b;
        }
    } else if (first || second) {
        // Exactly one side has a headline here, and that side ranks first.
        return first != nullptr;
    }
    if (left.brand != right.brand) {
        return naturalLess(left.brand, right.brand);
    }
    if (left.size != right.size) {
        return naturalLess(left.size, right.size);
    }
    // Kinds compare by their enumerator order.
    return left.kind < right.kind;
}

} // namespace

void CostTally::add(const TireCost& tire) {
    // An excluded tire only raises its counter: it adds no distance or price and does not count
    // among the tires.
    if (tire.exclusion == CostExclusion::noDistance) {
        ++noDistance;
        return;
    }
    if (tire.exclusion == CostExclusion::noPrice) {
        ++noPrice;
        return;
    }
    ++tires;
    distance += *tire.distance;
    price += *tire.price;
    if (tire.priceSource == CostPriceSource::nextUnitPrice) {
        ++nextUnitPrices;
    }
}

std::optional<double> CostTally::costPer1000Km() const {
    // A total distance of zero, an empty tally included, gives nothing instead of a division by
    // zero. Example: a price of 200000 over 160000 km gives 200000 × 1000 / 160000 = 1250.
    if (distance <= 0) {
        return std::nullopt;
    }
    return double(price) * 1000.0 / double(distance);
}

std::optional<double> CostTally::averageDistance() const {
    // Divides by counted tires only; excluded tires are not in the divisor.
    return tires > 0 ? std::optional(double(distance) / tires) : std::nullopt;
}

std::optional<double> CostTally::averagePrice() const {
    return tires > 0 ? std::optional(double(price) / tires) : std::nullopt;
}

const CostTally* CostGroup::headline() const {
    // The finished tally is preferred; the running tally serves only when the finished one has no
    // cost per 1000 km.
    if (finished.costPer1000Km()) {
        return &finished;
    }
    return running.costPer1000Km() ? &running : nullptr;
}

namespace {

// The groups' figures, and with `withTires` every counted tire's cost in the groups' order.
CostTable tallyCosts(const CostInputs& inputs, bool withTires) {
    const CostReader reader(inputs);
    // std::less<> lets a lookup use string_views of the tire's own fields, so the strings are
    // copied into a key only when a new group is made.
    std::map<CostGroupKey, std::size_t, std::less<>> groupIndex;
    std::vector<CostGroup> groups;
    // Each tire's cost is made once and moved once, into its place in the table: on a large fleet the
    // list is megabytes, and growing or copying it costs more than the figures.
    std::vector<TireCost> costs;
    std::vector<std::size_t> groupOfCost;
    if (withTires) {
        costs.reserve(inputs.tires.size());
        groupOfCost.reserve(inputs.tires.size());
    }
    for (const Tire& tire : inputs.tires) {
        // Only tires with an id that are disposed or in use are costed; any other status is
        // skipped entirely.
        if (!tire.id || (tire.status != TireStatus::disposed && tire.status != TireStatus::inUse)) {
            continue;
        }
        auto index = groupIndex.find(CostGroupView{tire.brand, tire.size, tire.kind});
        if (index == groupIndex.end()) {
            index = groupIndex.emplace(CostGroupKey{tire.brand, tire.size, tire.kind}, groups.size()).first;
            CostGroup& group = groups.emplace_back();
            group.brand = tire.brand;
            group.size = tire.size;
            group.kind = tire.kind;
        }
        TireCost cost = reader.costOf(tire);
        CostGroup& group = groups[index->second];
        (cost.finished ? group.finished : group.running).add(cost);
        if (withTires) {
            cost.tire = tire;
            costs.push_back(std::move(cost));
            groupOfCost.push_back(index->second);
        }
    }

    std::vector<std::size_t> order(groups.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return rankedBefore(groups[a], groups[b]); });
    // Where each group's tires start in the table.
    std::vector<std::size_t> next(groups.size());
    std::vector<std::size_t> tiresOfGroup(groups.size());
    // groupOfCost stays empty without withTires, so every count stays zero and the table's tire
    // list is empty.
    for (const std::size_t group : groupOfCost) {
        ++tiresOfGroup[group];
    }
    CostTable table;
    std::size_t start = 0;
    for (const std::size_t index : order) {
        table.groups.push_back(groups[index]);
        // Only the finished tallies' exclusions are totalled on the table.
        table.noDistance += groups[index].finished.noDistance;
        table.noPrice += groups[index].finished.noPrice;
        // next holds the first slot of each group in ranked order. Example: ranked group B with 2
        // tires, then A with 3, gives B slots 0-1 and A slots 2-4.
        next[index] = start;
        start += tiresOfGroup[index];
    }
    table.tires.resize(costs.size());
    for (std::size_t i = 0; i < costs.size(); ++i) {
        // The post-increment fills each group's slots in the tires' input order, moving each cost
        // once.
        table.tires[next[groupOfCost[i]]++] = std::move(costs[i]);
    }
    return table;
}

} // namespace

CostTable tireCosts(const CostInputs& inputs) {
    return tallyCosts(inputs, true);
}

// Only the group figures; the table's tire list stays empty.
CostTable costGroups(const CostInputs& inputs) {
    return tallyCosts(inputs, false);
}

} // namespace rolvane
