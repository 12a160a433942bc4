#pragma once
// The numbers that turn a pad's analogue readings into held controls.
#include <optional>

namespace input {

inline constexpr double kPadPress = 0.6;     // a stick or axis direction becomes held above this
inline constexpr double kPadRelease = 0.35;  // and stays held down to this
inline constexpr double kPadButton = 0.5;    // a button or trigger value counts as pressed above this
inline constexpr double kPadHatMatch = 0.15; // a hat axis reads a direction within this of its value

// An axis value v measured from its resting value rest, so that rest reads
// 0 and either end reads ±1: (v - rest) over the span on that side, limited
// to -1..1; 0 when that side has no span. A NaN value reads as centred.
double normalizeAxis(double v, double rest);

// The right stick's direction at (x, y), up positive: the angle clockwise
// from straight up, taken into 0..360 and rounded to the nearest eighth as
// the page's Math.round does (22.5 degrees goes up-right): 0 up to 7 up-left.
int rightStickSector(double x, double y);
int sectorOfAngle(double degrees);

}  // namespace input
