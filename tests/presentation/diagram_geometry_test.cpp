/*
 * Checks the truck diagram's geometry: the walk order through the tire slots measured against the
 * slot boxes, the vehicle card grid's columns and card widths, and slot sizes and boxes for given
 * area widths. It also checks the auto-scroll step near the screen edges and the clamped offset it
 * leads to.
 */
#include "presentation/diagram_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace rolvane::diagram {
namespace {

TEST(TruckDiagram, TheWalkMeetsTheSlotsFrontToBackLeftToRightInnerFirst) {
    const double width = kWideAreaWidth;
    // Wheels before the bottom slots, then the axle, the side, and the distance from the centre line.
    const auto rank = [&](TirePosition position) {
        const Box box = slotBox(position, width);
        const double centre = box.left + box.width / 2;
        // std::tuple compares lexicographically and false sorts before true, so wheels come first
        // and left-side slots come before right-side ones.
        return std::tuple(!isWheelPosition(position), box.top, centre > width / 2,
                          std::abs(centre - width / 2));
    };
    // Each step of the walk must rank strictly higher than the step before it.
    for (std::size_t i = 1; i < kWalkOrder.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(rank(kWalkOrder[i - 1]), rank(kWalkOrder[i]));
    }
    // walkIndex is the inverse of kWalkOrder for every position.
    for (const TirePosition position : kAllTirePositions) {
        EXPECT_EQ(kWalkOrder.at(walkIndex(position)), position);
    }
}

TEST(VehicleGrid, ColumnsAndCardWidthsByListWidth) {
    struct Case {
        double listWidth;
        int columns;
        double cardWidth;
    };
    // From 1,450 px there are three columns with two 12 px gaps, and from 920 px two columns with
    // one gap. Below that a single card takes the whole width.
    for (const Case& c : {Case{1450, 3, (1450 - 24) / 3.0}, Case{1449, 2, (1449 - 12) / 2.0},
                          Case{920, 2, (920 - 12) / 2.0}, Case{919, 1, 919}}) {
        SCOPED_TRACE(c.listWidth);
        EXPECT_EQ(gridColumns(c.listWidth), c.columns);
        EXPECT_DOUBLE_EQ(cardWidth(c.listWidth), c.cardWidth);
    }
}

TEST(TruckDiagram, SlotWidthWidensJustBelowTheWideArea) {
    struct Case {
        double areaWidth;
        double slotWidth;
    };
    // The change happens at 470: a 469 px area gets a wider slot than 470 or 900.
    for (const Case& c : {Case{470, 96}, Case{469, 113.25}, Case{900, 96}, Case{300, 71}}) {
        SCOPED_TRACE(c.areaWidth);
        EXPECT_DOUBLE_EQ(slotWidth(c.areaWidth), c.slotWidth);
    }
}

TEST(TruckDiagram, SlotsSitOnTheAxlesAndAlongTheBottom) {
    struct Case {
        TirePosition position;
        Box box;
    };
    // Area 470 wide: a = 96, bottom slots (470 - 14) / 2 = 228 wide, 4 above the bottom edge.
    const Case cases[] = {
        {TirePosition::frontLeft, {4, 62, 96, 58}},
        {TirePosition::frontRight, {370, 62, 96, 58}},
        {TirePosition::rearLeftOuter, {0, 210, 96, 58}},
        {TirePosition::rearLeftInner, {99, 210, 96, 58}},
        {TirePosition::rearRightInner, {275, 210, 96, 58}},
        {TirePosition::rearRightOuter, {374, 210, 96, 58}},
        {TirePosition::spare, {4, 272, 228, 52}},
        {TirePosition::other, {238, 272, 228, 52}},
    };
    // The front slots sit 4 px in from each edge. The rear outer slots touch the edges at 0 and
    // 470 − 96 = 374, with the inner slots 3 px inside them. The two bottom slots leave 4 px at
    // each side and 6 px between them.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name(c.position)));
        EXPECT_EQ(slotBox(c.position, 470), c.box);
    }
}

TEST(AutoScroll, StepsNearTheScreenEdgesOnly) {
    struct Case {
        double chipTop;
        int step;
    };
    // A screen 720 high: up below 110, down above 610.
    for (const Case& c : {Case{50, -24}, Case{109.5, -24}, Case{110, 0}, Case{610, 0}, Case{610.5, 24}}) {
        SCOPED_TRACE(c.chipTop);
        EXPECT_EQ(autoScrollStep(c.chipTop, 720), c.step);
    }
}

TEST(AutoScroll, StaysWithinTheList) {
    struct Case {
        int offset;
        int step;
        int result;
    };
    // The offset is clamped to the range 0 to 1000, so 10 − 24 stops at 0 and 990 + 24 stops at
    // 1000.
    for (const Case& c : {Case{200, -24, 176}, Case{10, -24, 0}, Case{0, -24, 0}, Case{990, 24, 1000}}) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(scrolledOffset(c.offset, c.step, 0, 1000), c.result);
    }
}

} // namespace
} // namespace rolvane::diagram
