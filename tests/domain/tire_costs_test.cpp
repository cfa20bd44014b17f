/*
 * Tests the tire cost table. Tires are grouped by brand, size and kind. Disposed tires add their
 * distance and price to a group's finished tally, and mounted tires with a forecast add theirs to
 * the running tally; groups then rank by cost per 1,000 km. CostFleet builds the four inputs
 * (tires, replacement records, installation periods and replacement plans), and costs() hands them
 * all to tireCosts at once. Tires lacking a distance or a price stay out of the tallies but are
 * counted.
 */
#include "domain/tire_costs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rolvane {

namespace {

constexpr const char* kSize = "11R22.5";

// Each helper appends a row whose id is its list's size plus one, so ids start at 1 and follow the
// order of the calls.
struct CostFleet {
    std::vector<Tire> tires;
    std::vector<ReplacementRow> records;
    std::vector<InstallationRow> installations;
    std::vector<ReplacementPlan> plans;

    // Every tire gets kSize and a start distance of 0, so a test calls initialDistance.reset() to
    // make a tire without one. The returned reference points into tires and is usable only until
    // the next add.
    Tire& add(const std::string& brand, TireStatus status, std::optional<std::int64_t> paid,
              std::optional<std::int64_t> nextPrice = std::nullopt) {
        Tire tire;
        tire.id = std::int64_t(tires.size()) + 1;
        tire.number = "T" + std::to_string(*tire.id);
        tire.brand = brand;
        tire.size = kSize;
        tire.status = status;
        tire.purchaseAmount = paid;
        tire.nextUnitPrice = nextPrice;
        tire.initialDistance = 0;
        tires.push_back(tire);
        return tires.back();
    }
    // A disposed tire whose replacement record gives its distance.
    Tire& finished(const std::string& brand, std::int64_t distance, std::optional<std::int64_t> paid,
                   std::optional<std::int64_t> nextPrice = std::nullopt) {
        Tire& tire = add(brand, TireStatus::disposed, paid, nextPrice);
        // The record date is fixed, so each finished tire has one record and its distance is the
        // one costed.
        recorded(*tire.id, "2024-05-31", distance);
        return tire;
    }
    // A mounted tire the forecast expects to reach `distance`.
    Tire& running(const std::string& brand, std::optional<std::int64_t> distance,
                  std::optional<std::int64_t> paid) {
        Tire& tire = add(brand, TireStatus::inUse, paid);
        ReplacementPlan plan;
        // The forecast distance in this plan becomes what the running tally counts for the tire.
        plan.tire = tire;
        plan.distanceAtReplacement = distance;
        plans.push_back(plan);
        return tire;
    }
    void recorded(std::int64_t tireId, const std::string& date, std::optional<std::int64_t> distance) {
        ReplacementRow record;
        record.id = std::int64_t(records.size()) + 1;
        record.tireId = tireId;
        record.replacementDate = date;
        record.actualDistance = distance;
        records.push_back(record);
    }
    void ran(std::int64_t tireId, std::int64_t start, std::optional<std::int64_t> end,
             TirePosition position = TirePosition::frontLeft) {
        InstallationRow row;
        row.id = std::int64_t(installations.size()) + 1;
        row.tireId = tireId;
        row.position = std::string(name(position));
        row.startOdometer = start;
        row.endOdometer = end;
        installations.push_back(row);
    }

    CostTable costs() const { return tireCosts({tires, records, installations, plans}); }
};

// Matches on brand alone, so it suits only brands that form a single group in the table.
const CostGroup& groupOf(const CostTable& table, const std::string& brand) {
    const auto found = std::find_if(table.groups.begin(), table.groups.end(),
                                    [&](const CostGroup& group) { return group.brand == brand; });
    EXPECT_NE(found, table.groups.end()) << brand;
    return *found;
}

// Finished distance is 100,000 + 120,000 + (5,000 start + 40,000 + 45,000 mounted, with the
// spare's 4,000 km left out) = 310,000. Price is 50,000 + 48,000 + 45,000 = 143,000, one of them a
// next unit price. The running tally holds the single forecast tire and, with only one tire, is
// for reference.
TEST(TireCosts, AGroupCountsItsFinishedTiresAndProjectsItsRunningOnes) {
    CostFleet fleet;
    fleet.finished("A", 100000, 50000);
    // No price paid: the next unit price stands in, and is counted as such.
    fleet.finished("A", 120000, std::nullopt, 48000);
    Tire& byHistory = fleet.add("A", TireStatus::disposed, 45000);
    byHistory.initialDistance = 5000;
    fleet.ran(*byHistory.id, 1000, 41000);
    fleet.ran(*byHistory.id, 50000, 95000);
    // The spare position runs no distance.
    fleet.ran(*byHistory.id, 95000, 99000, TirePosition::spare);
    fleet.running("A", 110000, 52000);
    // A stored tire is neither finished nor running.
    fleet.add("A", TireStatus::stored, 40000);

    const CostTable table = fleet.costs();

    ASSERT_EQ(table.groups.size(), 1u);
    const CostGroup& group = table.groups[0];
    EXPECT_EQ(group.finished,
              (CostTally{.tires = 3, .distance = 310000, .price = 143000, .nextUnitPrices = 1}));
    EXPECT_DOUBLE_EQ(*group.finished.costPer1000Km(), 143000.0 * 1000 / 310000);
    EXPECT_DOUBLE_EQ(*group.finished.averageDistance(), 310000.0 / 3);
    EXPECT_DOUBLE_EQ(*group.finished.averagePrice(), 143000.0 / 3);
    EXPECT_FALSE(group.finished.isReference());
    EXPECT_EQ(group.running, (CostTally{.tires = 1, .distance = 110000, .price = 52000}));
    EXPECT_TRUE(group.running.isReference());
    EXPECT_EQ(group.headline(), &group.finished);
    // The stored tire is neither finished nor running, so only four of the five tires are listed.
    // Index 2 is costed from its installation history and index 3 is the mounted tire.
    ASSERT_EQ(table.tires.size(), 4u);
    EXPECT_EQ(table.tires[2].distanceSource, CostDistanceSource::installations);
    EXPECT_EQ(table.tires[2].distance, 5000 + 40000 + 45000);
    EXPECT_EQ(table.tires[3].distanceSource, CostDistanceSource::forecast);
}

// Where a disposed tire's distance comes from, or why it is left out.
TEST(TireCosts, AFinishedTireTakesItsNewestRecordElseItsHistoryElseIsLeftOut) {
    struct Record {
        const char* date;
        std::optional<std::int64_t> distance;
    };
    // The newest record by date wins, and among records on one date, the last written. If the
    // newest has no distance, the history is used instead of an older record. The history is the
    // start distance plus closed periods (2,000 + 80,000 = 82,000). A missing start distance or an
    // open period leaves the tire without a distance.
    const struct {
        const char* name;
        std::vector<Record> records;
        std::optional<std::int64_t> initialDistance;
        // One period from 1,000 km to this end; none when absent, an open one when 0.
        std::optional<std::int64_t> periodEnd;
        std::optional<std::int64_t> distance;
        CostDistanceSource source;
    } cases[] = {
        {"one record", {{"2024-01-31", 90000}}, 0, 81000, 90000, CostDistanceSource::replacementRecord},
        {"the later record",
         {{"2024-06-30", 95000}, {"2024-01-31", 60000}},
         0,
         std::nullopt,
         95000,
         CostDistanceSource::replacementRecord},
        {"of one date the last written",
         {{"2024-01-31", 60000}, {"2024-01-31", 70000}},
         0,
         std::nullopt,
         70000,
         CostDistanceSource::replacementRecord},
        {"newest without distance: the history",
         {{"2024-06-30", std::nullopt}, {"2024-01-31", 60000}},
         2000,
         81000,
         82000,
         CostDistanceSource::installations},
        {"no record: the history", {}, 2000, 81000, 82000, CostDistanceSource::installations},
        {"never mounted: its start distance",
         {},
         7000,
         std::nullopt,
         7000,
         CostDistanceSource::installations},
        {"no start distance", {}, std::nullopt, 81000, std::nullopt, CostDistanceSource::installations},
        {"a period still open", {}, 0, 0, std::nullopt, CostDistanceSource::installations},
    };
    for (const auto& c : cases) {
        CostFleet fleet;
        Tire& tire = fleet.add("A", TireStatus::disposed, 50000);
        tire.initialDistance = c.initialDistance;
        for (const Record& record : c.records) {
            fleet.recorded(*tire.id, record.date, record.distance);
        }
        if (c.periodEnd) {
            // A periodEnd of 0 makes the period open, with no end odometer.
            fleet.ran(*tire.id, 1000, *c.periodEnd == 0 ? std::nullopt : c.periodEnd);
        }

        const CostTable table = fleet.costs();

        ASSERT_EQ(table.tires.size(), 1u) << c.name;
        const TireCost& cost = table.tires[0];
        EXPECT_EQ(cost.distance, c.distance) << c.name;
        // A tire with a distance must count in its group's finished tally. One without is excluded
        // as noDistance, left out of the group's tire count, and counted once in the table.
        if (c.distance) {
            EXPECT_EQ(cost.distanceSource, c.source) << c.name;
            EXPECT_EQ(cost.exclusion, std::nullopt) << c.name;
            EXPECT_EQ(table.groups[0].finished.distance, *c.distance) << c.name;
        } else {
            EXPECT_EQ(cost.exclusion, CostExclusion::noDistance) << c.name;
            EXPECT_EQ(table.groups[0].finished.tires, 0) << c.name;
            EXPECT_EQ(table.noDistance, 1) << c.name;
        }
    }
}

// Group A's finished tally counts only the first tire; the second lacks a price, and the third
// lacks both and is counted once, as noDistance. The two running tires count only in the running
// tally. The table totals of 2 and 1 come from finished tires alone: A's and B's without distance,
// and A's without price.
TEST(TireCosts, TiresWithoutDistanceOrPriceAreLeftOutAndCounted) {
    CostFleet fleet;
    fleet.finished("A", 100000, 50000);
    fleet.finished("A", 100000, std::nullopt);
    // Neither: counted once, as without distance.
    fleet.add("A", TireStatus::disposed, std::nullopt).initialDistance.reset();
    fleet.add("B", TireStatus::disposed, 40000).initialDistance.reset();
    // Running tires without an expected distance or a price are left out of the projection.
    fleet.running("A", std::nullopt, 50000);
    fleet.running("A", 90000, std::nullopt);

    const CostTable table = fleet.costs();

    const CostGroup& a = groupOf(table, "A");
    EXPECT_EQ(a.finished,
              (CostTally{.tires = 1, .distance = 100000, .price = 50000, .noDistance = 1, .noPrice = 1}));
    EXPECT_EQ(a.running, (CostTally{.noDistance = 1, .noPrice = 1}));
    EXPECT_EQ(a.running.costPer1000Km(), std::nullopt);
    const CostGroup& b = groupOf(table, "B");
    EXPECT_EQ(b.finished, (CostTally{.noDistance = 1}));
    // No tire in B has both figures, so B has nothing to show.
    EXPECT_EQ(b.headline(), nullptr);
    EXPECT_EQ(table.noDistance, 2);
    EXPECT_EQ(table.noPrice, 1);
    // Tire rows follow their groups, A before B, and within a group keep the order in which they
    // were added.
    std::vector<std::optional<CostExclusion>> exclusions;
    for (const TireCost& cost : table.tires) {
        exclusions.push_back(cost.exclusion);
    }
    EXPECT_EQ(exclusions, (std::vector<std::optional<CostExclusion>>{
                              std::nullopt, CostExclusion::noPrice, CostExclusion::noDistance,
                              CostExclusion::noDistance, CostExclusion::noPrice, CostExclusion::noDistance}));
}

// Groups by brand, size and kind, cheapest first by what they show: the finished tires' cost, else
// the projection; groups under the minimum count are for reference, groups without a figure last.
TEST(TireCosts, GroupsRankByTheirCostAndSmallOnesAreForReference) {
    // Costs per 1,000 km rank winter Cheap at 200, Cheap at 300, Few at 350, ProjectedOnly at 400
    // from its running tally, and Dear at 600. Nothing has no figure and comes last. One-tire
    // groups are flagged for reference but still take their place by cost.
    CostFleet fleet;
    for (int i = 0; i < 3; ++i) {
        fleet.finished("Dear", 100000, 60000);         // 600 yen per 1,000 km
        fleet.finished("Cheap", 100000, 30000);        // 300
        fleet.running("ProjectedOnly", 100000, 40000); // 400, projected
    }
    fleet.finished("Few", 100000, 35000);                           // 350 from one tire
    // Changing the kind through the returned reference puts this tire in a winter group of its
    // own.
    fleet.finished("Cheap", 100000, 20000).kind = TireKind::winter; // 200, a group of its own
    fleet.add("Nothing", TireStatus::disposed, std::nullopt).initialDistance.reset();

    const CostTable table = fleet.costs();

    std::vector<std::pair<std::string, TireKind>> order;
    std::vector<bool> reference;
    for (const CostGroup& group : table.groups) {
        order.emplace_back(group.brand, group.kind);
        // A group without a headline, such as Nothing, counts as not for reference rather than
        // being dereferenced.
        reference.push_back(group.headline() && group.headline()->isReference());
    }
    EXPECT_EQ(order, (std::vector<std::pair<std::string, TireKind>>{{"Cheap", TireKind::winter},
                                                                    {"Cheap", TireKind::summer},
                                                                    {"Few", TireKind::summer},
                                                                    {"ProjectedOnly", TireKind::summer},
                                                                    {"Dear", TireKind::summer},
                                                                    {"Nothing", TireKind::summer}}));
    EXPECT_EQ(reference, (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(groupOf(table, "ProjectedOnly").headline(), &groupOf(table, "ProjectedOnly").running);
    // The tires follow their groups.
    EXPECT_EQ(table.tires.front().tire.brand, "Cheap");
    EXPECT_EQ(table.tires.front().tire.kind, TireKind::winter);
    EXPECT_EQ(table.tires.back().tire.brand, "Nothing");
    // The figures alone are the same groups and counts.
    const CostTable groups = costGroups({fleet.tires, fleet.records, fleet.installations, fleet.plans});
    EXPECT_EQ(groups.groups, table.groups);
    EXPECT_EQ(std::pair(groups.noDistance, groups.noPrice), std::pair(table.noDistance, table.noPrice));
    EXPECT_TRUE(groups.tires.empty());
}

} // namespace

} // namespace rolvane
