/*
 * Checks homeSummary, which counts tires and installations into the four numbers the home cards
 * show. In these cases a tire mounted on a wheel or on the position other counts as in use, but
 * one mounted on the spare does not. Every tire counts as registered, and a missing initial
 * distance is counted for both stored and disposed tires. A missing next price is counted for a
 * stored tire but not for a disposed one.
 */
#include "presentation/home_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rolvane {

namespace {

Tire summaryTire(std::optional<std::int64_t> initialDistance, std::optional<std::int64_t> nextUnitPrice,
                 TireStatus status) {
    Tire result;
    result.initialDistance = initialDistance;
    result.nextUnitPrice = nextUnitPrice;
    result.status = status;
    return result;
}

// Only the position name is set on the row.
InstallationRow mountedAt(TirePosition position) {
    InstallationRow row;
    row.position = std::string(name(position));
    return row;
}

} // namespace

TEST(HomeSummary, CountsWhatTheHomeCardsShow) {
    struct Case {
        const char* what;
        std::vector<Tire> tires;
        std::vector<InstallationRow> installations;
        HomeSummary expected;
    };
    // An initial distance of 0 is a known value; only an empty optional counts as missing.
    const std::vector<Case> cases{
        {"empty register", {}, {}, {0, 0, 0, 0}},
        {"a tire on a wheel is in use",
         {summaryTire(0, 50000, TireStatus::inUse)},
         {mountedAt(TirePosition::frontLeft)},
         {1, 1, 0, 0}},
        {"a spare is registered but not in use",
         {summaryTire(0, 50000, TireStatus::inUse)},
         {mountedAt(TirePosition::spare)},
         {0, 1, 0, 0}},
        {"the position other is in use",
         {summaryTire(0, 1, TireStatus::inUse)},
         {mountedAt(TirePosition::other)},
         {1, 1, 0, 0}},
        {"a disposed tire without price is not to be priced",
         {summaryTire(std::nullopt, std::nullopt, TireStatus::disposed)},
         {},
         {0, 1, 1, 0}},
        {"a stored tire without price is",
         {summaryTire(0, std::nullopt, TireStatus::stored)},
         {},
         {0, 1, 0, 1}},
        {"initial distance 0 is known", {summaryTire(0, 1, TireStatus::stored)}, {}, {0, 1, 0, 0}},
        {"an empty initial distance is unknown",
         {summaryTire(std::nullopt, 1, TireStatus::stored)},
         {},
         {0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(homeSummary(c.tires, c.installations), c.expected) << c.what;
    }
}

} // namespace rolvane
