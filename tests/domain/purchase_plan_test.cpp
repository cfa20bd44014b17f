/*
 * Checks purchaseItems, which turns replacement plans plus the register's tires, installations and
 * inspections into purchase items with an order month, a unit price and any covering stock tire,
 * and purchaseYear, which groups one year's items by size and kind and tallies counts per month,
 * tires bought and amounts. Fleet builds the inputs: each in-use tire gets a plan on the first
 * truck for a given month, stored tires are stock candidates, and installations and inspections
 * decide whether a stored tire is still fit to run. A year can be read by due month or by order
 * month, which the lead time moves earlier.
 */
#include "domain/purchase_plan.h"

#include "support/plan_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace rolvane {

namespace {

constexpr const char* kSmall = "245/70R19.5";
constexpr const char* kLarge = "11R22.5";

// Builds an in-use tire with no distance before management and a replacement tread depth of 4.0;
// its number is "T" followed by the id, which the tests match on.
Tire tire(std::int64_t id, const std::string& size, TireKind kind = TireKind::summer,
          std::optional<std::int64_t> price = std::nullopt) {
    Tire tire;
    tire.id = id;
    tire.number = "T" + std::to_string(id);
    tire.size = size;
    tire.kind = kind;
    tire.nextUnitPrice = price;
    tire.initialDistance = 0;
    tire.replacementTreadDepth = 4.0;
    tire.status = TireStatus::inUse;
    return tire;
}

// The tires in the register, the plans of those in use, and what the store holds of the stored ones.
struct Fleet {
    std::vector<Tire> tires;
    std::vector<ReplacementPlan> plans;
    std::vector<InstallationRow> installations;
    std::vector<InspectionRow> inspections;

    // The returned reference points at the vector's last element, so it stays usable only until
    // the next tire is added.
    Tire& inUse(const Tire& added, std::optional<Date> month) {
        tires.push_back(added);
        plans.push_back(testing::plannedOnFirstTruck(added, month));
        return tires.back();
    }
    Tire& stored(Tire added) {
        added.status = TireStatus::stored;
        tires.push_back(added);
        return tires.back();
    }
    // Records a finished installation from 1,000 on the odometer to 1,000 + distance, so the tire
    // has run that far at the given position.
    void ran(std::int64_t tireId, std::int64_t distance, TirePosition position = TirePosition::frontLeft) {
        InstallationRow row;
        row.tireId = tireId;
        row.position = std::string(name(position));
        row.startDate = "2023-01-01";
        row.startOdometer = 1000;
        row.endDate = "2023-06-30";
        row.endOdometer = 1000 + distance;
        installations.push_back(row);
    }
    // An installation with a start but no end, which the stock check treats as a tire mounted now.
    void mountedNow(std::int64_t tireId) {
        InstallationRow row;
        row.tireId = tireId;
        row.position = std::string(name(TirePosition::spare));
        row.startDate = "2024-01-01";
        installations.push_back(row);
    }
    void measured(std::int64_t tireId, double depth) {
        // Newest first: a new measurement goes in front.
        InspectionRow row;
        row.tireId = tireId;
        row.treadDepth = depth;
        inspections.insert(inspections.begin(), row);
    }

    // The lead time is the number of months between order month and due month; 0 leaves them
    // equal, as the last test shows.
    std::vector<PurchaseItem> items(int leadTime = 1) const {
        return purchaseItems(plans, {tires, installations, inspections}, leadTime);
    }
};

std::vector<std::string> numbers(const std::vector<PurchaseItem>& items) {
    std::vector<std::string> result;
    for (const PurchaseItem& item : items) {
        result.push_back(item.plan.tire.number);
    }
    return result;
}

TEST(PurchasePlan, GroupsBySizeAndKindWithTheTiresWithoutSizeLast) {
    Fleet fleet;
    fleet.inUse(tire(1, kSmall), Date(2025, 3, 1));
    fleet.inUse(tire(2, ""), Date(2025, 3, 1));
    fleet.inUse(tire(3, kSmall, TireKind::winter), Date(2025, 11, 1));
    fleet.inUse(tire(4, kLarge), Date(2025, 3, 1));
    fleet.inUse(tire(5, kSmall), Date(2025, 7, 1));
    fleet.inUse(tire(6, kSmall), Date(2026, 1, 1));
    fleet.inUse(tire(7, kSmall), std::nullopt);

    // For 2025 by due month, T6 is due in 2026 and T7 has no month, so neither appears; months are
    // indexed from 0 for January, and the items run by due month: the three March tires, then
    // July, then November.
    const PurchaseYear year = purchaseYear(fleet.items(), 2025, PurchaseMonth::due);

    ASSERT_EQ(year.groups.size(), 4u);
    // The large size sorts before the small one, summer before winter within a size, and the tires
    // without a size come last.
    EXPECT_EQ(year.groups[0].size, kLarge);
    EXPECT_EQ(year.groups[1].size, kSmall);
    EXPECT_EQ(year.groups[1].kind, TireKind::summer);
    EXPECT_EQ(year.groups[2].kind, TireKind::winter);
    EXPECT_EQ(year.groups[3].size, "");
    const PurchaseGroup& small = year.groups[1];
    EXPECT_EQ(small.tally.months[2], 1);
    EXPECT_EQ(small.tally.months[6], 1);
    EXPECT_EQ(small.tally.bought, 2);
    EXPECT_EQ(numbers(small.items[6]), std::vector<std::string>{"T5"});
    EXPECT_EQ(year.total.months[2], 3);
    EXPECT_EQ(year.total.bought, 5);
    EXPECT_EQ(numbers(year.items), (std::vector<std::string>{"T1", "T2", "T4", "T5", "T3"}));
}

TEST(PurchasePlan, PricesComeFromTheTireOrTheMedianOfItsRow) {
    struct Case {
        const char* what;
        std::vector<std::optional<std::int64_t>> otherPrices;
        std::optional<std::int64_t> price;
        PriceSource source;
    };
    // The estimate is the median of the entered prices in the same row: 40,000, 44,000 and 50,000
    // give 44,000, while (40,000 + 45,001) / 2 = 42,500.5 becomes 42,501.
    const Case cases[] = {
        {"odd count: the middle price", {50000, 40000, 44000}, 44000, PriceSource::estimated},
        {"even count: the mean of the middle two", {40000, 45001}, 42501, PriceSource::estimated},
        {"none priced", {std::nullopt}, std::nullopt, PriceSource::missing},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Fleet fleet;
        fleet.inUse(tire(1, kSmall), Date(2025, 3, 1));
        std::int64_t id = 10;
        std::int64_t entered = 0;
        for (const auto& price : test.otherPrices) {
            fleet.inUse(tire(++id, kSmall, TireKind::summer, price), Date(2025, 6, 1));
            entered += price.value_or(0);
        }
        // Another size or kind never lends its price.
        fleet.inUse(tire(30, kLarge, TireKind::summer, 99000), Date(2025, 6, 1));
        fleet.inUse(tire(31, kSmall, TireKind::winter, 99000), Date(2025, 6, 1));

        const PurchaseYear year = purchaseYear(fleet.items(), 2025, PurchaseMonth::due);
        const PurchaseItem& first = year.items.front();
        ASSERT_EQ(first.plan.tire.number, "T1");
        EXPECT_EQ(first.unitPrice, test.price);
        EXPECT_EQ(first.priceSource, test.source);
        ASSERT_EQ(year.groups.size(), 3u);
        const PurchaseTally& row = year.groups[1].tally;
        // The row's amount is every entered price plus T1's estimate, for example 134,000 + 44,000
        // in the odd-count case.
        EXPECT_EQ(row.amount, entered + test.price.value_or(0));
        EXPECT_EQ(row.estimated, test.source == PriceSource::estimated);
        EXPECT_EQ(row.priceMissing, test.source == PriceSource::missing);
    }
}

TEST(PurchasePlan, OnlyThePlannedTiresOfTheShownRowLendTheirPrices) {
    Fleet fleet;
    fleet.inUse(tire(1, kSmall, TireKind::winter), Date(2027, 11, 1));
    fleet.inUse(tire(2, kSmall, TireKind::winter, 43000), Date(2027, 12, 1));
    fleet.inUse(tire(3, kSmall, TireKind::winter, 44000), Date(2027, 2, 1));
    fleet.inUse(tire(4, kSmall, TireKind::winter), Date(2028, 1, 1));
    // None of them is planned in 2027: another year's plan, a disposed and a stored tire.
    fleet.inUse(tire(5, kSmall, TireKind::winter, 30000), Date(2026, 11, 1));
    // The reference turns the newly stored tire into a disposed one straight away.
    fleet.stored(tire(6, kSmall, TireKind::winter, 60000)).status = TireStatus::disposed;
    fleet.stored(tire(7, kSmall, TireKind::winter, 10000));
    const auto items = fleet.items(2);

    struct Case {
        int year;
        PurchaseMonth month;
        const char* number;
        std::optional<std::int64_t> price;
    };
    const Case cases[] = {
        {2027, PurchaseMonth::due, "T1", 43500},
        // Ordered in 2027: T3 went out in December 2026, T4 joins for January 2028.
        {2027, PurchaseMonth::order, "T1", 43000},
        {2027, PurchaseMonth::order, "T4", 43000},
        {2028, PurchaseMonth::due, "T4", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.year) + " " + test.number);
        // For 2027 by due month the priced tires in the row are T2 and T3, so T1 gets (43,000 +
        // 44,000) / 2 = 43,500; by order month only T2 is priced, and in 2028 T4 stands alone
        // without a price.
        const PurchaseYear year = purchaseYear(items, test.year, test.month);
        const auto found = std::find_if(year.items.begin(), year.items.end(), [&](const PurchaseItem& item) {
            return item.plan.tire.number == test.number;
        });
        ASSERT_NE(found, year.items.end());
        EXPECT_EQ(found->unitPrice, test.price);
    }
}

// A stored tire with no size covers no plan, even one whose tire has no size either.
TEST(PurchasePlan, AStoredTireWithoutSizeCoversNothing) {
    Fleet fleet;
    fleet.inUse(tire(1, ""), Date(2025, 3, 1));
    fleet.stored(tire(2, ""));

    const auto items = fleet.items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(items[0].coveredByStock());
}

// The stored tire covers T1, due first in February, so only T2 is bought and its entered 46,000 is
// the whole amount, with nothing estimated.
TEST(PurchasePlan, EnteredPriceStandsAndStockCostsNothing) {
    Fleet fleet;
    fleet.inUse(tire(1, kSmall, TireKind::summer, 42000), Date(2025, 2, 1));
    fleet.inUse(tire(2, kSmall, TireKind::summer, 46000), Date(2025, 3, 1));
    fleet.stored(tire(3, kSmall));

    const PurchaseTally total = purchaseYear(fleet.items(), 2025, PurchaseMonth::due).total;
    EXPECT_EQ(total.covered, 1);
    EXPECT_EQ(total.bought, 1);
    EXPECT_EQ(total.amount, 46000);
    EXPECT_FALSE(total.estimated);
}

// Items come out by due month; stock only covers tires of its own size, so T5 and T6 go to T3 and
// T2, the earliest small tires, and large T4 and the later T1 stay uncovered.
TEST(PurchasePlan, StockCoversTheEarliestDueTiresOnceEach) {
    Fleet fleet;
    fleet.inUse(tire(1, kSmall), Date(2026, 2, 1));
    fleet.inUse(tire(2, kSmall), Date(2025, 9, 1));
    fleet.inUse(tire(3, kSmall), Date(2025, 4, 1));
    fleet.inUse(tire(4, kLarge), Date(2025, 1, 1));
    fleet.stored(tire(5, kSmall));
    fleet.stored(tire(6, kSmall));

    const auto items = fleet.items();

    ASSERT_EQ(numbers(items), (std::vector<std::string>{"T4", "T3", "T2", "T1"}));
    EXPECT_EQ(items[0].stockTireNumber, std::nullopt);
    EXPECT_EQ(items[1].stockTireNumber, "T5");
    EXPECT_EQ(items[2].stockTireNumber, "T6");
    EXPECT_EQ(items[3].stockTireNumber, std::nullopt);
    // The next year finds the stock used up.
    EXPECT_EQ(purchaseYear(items, 2025, PurchaseMonth::due).total.covered, 2);
    EXPECT_EQ(purchaseYear(items, 2026, PurchaseMonth::due).total.covered, 0);
}

TEST(PurchasePlan, OnlyStoredTiresFitToRunAreStock) {
    struct Case {
        const char* what;
        std::function<void(Fleet&, Tire&)> prepare;
        bool stock;
    };
    // Only the newest measurement counts, a measurement needs a replacement depth to be judged,
    // and a never-measured tire is stock only while it has no recorded distance beyond the spare
    // position and no distance before management.
    const Case cases[] = {
        {"new, never measured", [](Fleet&, Tire&) {}, true},
        {"measured above its replacement depth", [](Fleet& f, Tire& t) { f.measured(*t.id, 4.5); }, true},
        {"latest measurement at its replacement depth",
         [](Fleet& f, Tire& t) {
             f.measured(*t.id, 9.0);
             f.measured(*t.id, 4.0);
         },
         false},
        {"measured, no replacement depth",
         [](Fleet& f, Tire& t) {
             t.replacementTreadDepth.reset();
             f.measured(*t.id, 9.0);
         },
         false},
        {"never measured, ran before", [](Fleet& f, Tire& t) { f.ran(*t.id, 12000); }, false},
        {"never measured, only carried as the spare",
         [](Fleet& f, Tire& t) { f.ran(*t.id, 12000, TirePosition::spare); }, true},
        {"never measured, distance before management", [](Fleet&, Tire& t) { t.initialDistance = 5000; },
         false},
        {"never measured, distance before management unknown",
         [](Fleet&, Tire& t) { t.initialDistance.reset(); }, false},
        {"mounted although stored", [](Fleet& f, Tire& t) { f.mountedNow(*t.id); }, false},
        {"disposed", [](Fleet&, Tire& t) { t.status = TireStatus::disposed; }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Fleet fleet;
        // Each case pairs one in-use tire due in March 2025 with one stored tire of the same size,
        // so the single item is covered exactly when that tire counts as stock.
        fleet.inUse(tire(1, kSmall), Date(2025, 3, 1));
        Tire& candidate = fleet.stored(tire(2, kSmall));
        test.prepare(fleet, candidate);

        const auto items = fleet.items();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].coveredByStock(), test.stock);
    }
}

TEST(PurchasePlan, LeadTimeMovesAJanuaryOrderIntoThePreviousYear) {
    Fleet fleet;
    fleet.inUse(tire(1, kSmall), Date(2025, 1, 1));
    fleet.inUse(tire(2, kSmall), Date(2025, 5, 1));

    const auto items = fleet.items(2);
    // Two months of lead time move a January 2025 due date to a November 2024 order.
    EXPECT_EQ(items[0].orderMonth, Date(2024, 11, 1));

    const PurchaseYear ordersOf2024 = purchaseYear(items, 2024, PurchaseMonth::order);
    // November sits at index 10; T2, due in May, is ordered in March 2025, hence index 2 of the
    // 2025 orders.
    EXPECT_EQ(ordersOf2024.total.months[10], 1);
    EXPECT_EQ(numbers(ordersOf2024.items), std::vector<std::string>{"T1"});
    const PurchaseYear ordersOf2025 = purchaseYear(items, 2025, PurchaseMonth::order);
    EXPECT_EQ(ordersOf2025.total.months[2], 1);
    EXPECT_EQ(ordersOf2025.total.bought, 1);
    const PurchaseYear dueIn2025 = purchaseYear(items, 2025, PurchaseMonth::due);
    EXPECT_EQ(dueIn2025.total.months[0], 1);
    EXPECT_EQ(dueIn2025.total.bought, 2);
    EXPECT_EQ(fleet.items(0)[0].orderMonth, Date(2025, 1, 1));
}

} // namespace

} // namespace rolvane
