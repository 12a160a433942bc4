/*
 * Holds the arithmetic for axis values and stick sectors as functions without state.
 */
#include "input/pad_axes.h"

#include <algorithm>
#include <cmath>

namespace input {

double normalizeAxis(double v, double rest) {
  if (std::isnan(v)) return 0;
  double t = v - rest;
  // The span depends on the side: with rest 0.2, v 0.6 gives 0.4 / 0.8 = 0.5.
  double span = t >= 0 ? 1 - rest : 1 + rest;
  if (!(span > 0)) return 0;
  return std::clamp(t / span, -1.0, 1.0);
}

int sectorOfAngle(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360.0;
  // Math.round: the nearest whole number, halves upwards.
  int sector = static_cast<int>(std::floor(a / 45.0 + 0.5));
  // 337.5 degrees rounds up to 8, which has to wrap to sector 0.
  return sector % 8;
}

int rightStickSector(double x, double y) {
  constexpr double kDegrees = 180.0 / 3.14159265358979323846;
  return sectorOfAngle(std::atan2(x, y) * kDegrees);
}

}  // namespace input
