#pragma once

#include "domain/records.h"

#include <array>
#include <cstddef>

namespace rolvane::diagram {

// The vehicle grid of the movement screen.
inline constexpr double kGridGap = 12;
inline constexpr double kThreeColumnWidth = 1450;
inline constexpr double kTwoColumnWidth = 920;

// The truck diagram: a framed box whose layered area lies kAreaInset inside the frame.
inline constexpr int kFrameHeight = 340;
inline constexpr int kAreaInset = 6;
inline constexpr int kAreaHeight = 328;
inline constexpr double kWideSlotWidth = 96;
inline constexpr double kWideAreaWidth = 470;
inline constexpr int kWheelSlotHeight = 58;
inline constexpr int kBottomSlotHeight = 52;
inline constexpr double kNamePlateLeft = 8;
inline constexpr double kNamePlateTop = 8;
inline constexpr int kNamePlateMaxWidth = 185;

// Dragging near the top or bottom edge of the screen scrolls the list by one step per movement.
inline constexpr double kAutoScrollEdge = 110;
inline constexpr int kAutoScrollStep = 24;

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Box&) const = default;
};

// Columns of the grid for the width inside the list: 3 from 1450, 2 from 920, else 1.
int gridColumns(double listWidth);
// Every card's width: (W − gap × (columns − 1)) ÷ columns.
double cardWidth(double listWidth);

// The slot width a for an area of width W: 96 from 470 on, below that (W − 16) ÷ 4.
double slotWidth(double areaWidth);
// Wheel slots sit on the truck (front axle single, rear axle twin); spare and other share the bottom.
bool isWheelPosition(TirePosition position);
// Where a position's slot lies inside an area of width W and height kAreaHeight.
Box slotBox(TirePosition position, double areaWidth);

// The order in which a walk round the truck meets the positions: front to back, the left side before
// the right, the inner wheel of a twin before the outer; the spare and other after the wheels.
inline constexpr std::array kWalkOrder{TirePosition::frontLeft,      TirePosition::frontRight,
                                       TirePosition::rearLeftInner,  TirePosition::rearLeftOuter,
                                       TirePosition::rearRightInner, TirePosition::rearRightOuter,
                                       TirePosition::spare,          TirePosition::other};
// A position's place in that walk, from 0.
std::size_t walkIndex(TirePosition position);

// The scroll step for a dragged chip whose top lies chipTop below the screen's top.
int autoScrollStep(double chipTop, double screenHeight);
// The offset after a step, held within [minimum, maximum].
int scrolledOffset(int offset, int step, int minimum, int maximum);

} // namespace rolvane::diagram
