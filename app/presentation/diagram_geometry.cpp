/*
 * Pure geometry for the movement screen. It covers grid columns and card widths, where each tire's
 * slot sits in the truck diagram, a position's place in the walk round, and the auto-scroll step
 * while dragging.
 */
#include "presentation/diagram_geometry.h"

#include <algorithm>

namespace rolvane::diagram {

int gridColumns(double listWidth) {
    if (listWidth >= kThreeColumnWidth) {
        return 3;
    }
    return listWidth >= kTwoColumnWidth ? 2 : 1;
}

double cardWidth(double listWidth) {
    const int columns = gridColumns(listWidth);
    // Example: a list 1000 wide takes 2 columns, so each card is (1000 − 12) ÷ 2 = 494.
    return (listWidth - kGridGap * (columns - 1)) / columns;
}

double slotWidth(double areaWidth) {
    return areaWidth >= kWideAreaWidth ? kWideSlotWidth : (areaWidth - 16) / 4;
}

bool isWheelPosition(TirePosition position) {
    return position != TirePosition::spare && position != TirePosition::other;
}

Box slotBox(TirePosition position, double areaWidth) {
    // Example: an area 300 wide gives a = (300 − 16) ÷ 4 = 71. Front wheels sit 4 in from each
    // side. The rear twins' outer wheels touch the edges, with the inner wheels 3 further in.
    const double a = slotWidth(areaWidth);
    const double frontTop = 62;
    const double rearTop = 210;
    const double bottomWidth = (areaWidth - 14) / 2;
    const double bottomTop = kAreaHeight - 4 - kBottomSlotHeight;
    switch (position) {
    case TirePosition::frontLeft:
        return {4, frontTop, a, kWheelSlotHeight};
    case TirePosition::frontRight:
        return {areaWidth - 4 - a, frontTop, a, kWheelSlotHeight};
    case TirePosition::rearLeftOuter:
        return {0, rearTop, a, kWheelSlotHeight};
    case TirePosition::rearLeftInner:
        return {a + 3, rearTop, a, kWheelSlotHeight};
    case TirePosition::rearRightInner:
        return {areaWidth - (a + 3) - a, rearTop, a, kWheelSlotHeight};
    case TirePosition::rearRightOuter:
        return {areaWidth - a, rearTop, a, kWheelSlotHeight};
    case TirePosition::spare:
        return {4, bottomTop, bottomWidth, kBottomSlotHeight};
    case TirePosition::other:
        break;
    }
    // Other takes the bottom-right half, beside the spare.
    return {areaWidth - 4 - bottomWidth, bottomTop, bottomWidth, kBottomSlotHeight};
}

std::size_t walkIndex(TirePosition position) {
    // A position missing from kWalkOrder yields kWalkOrder.size(), which is 8.
    return std::size_t(std::find(kWalkOrder.begin(), kWalkOrder.end(), position) - kWalkOrder.begin());
}

int autoScrollStep(double chipTop, double screenHeight) {
    if (chipTop < kAutoScrollEdge) {
        return -kAutoScrollStep;
    }
    // Example: on a screen 800 high, a chip top at 50 gives −24, at 720 gives +24, and at 400
    // gives 0.
    return chipTop > screenHeight - kAutoScrollEdge ? kAutoScrollStep : 0;
}

int scrolledOffset(int offset, int step, int minimum, int maximum) {
    return std::clamp(offset + step, minimum, maximum);
}

} // namespace rolvane::diagram
