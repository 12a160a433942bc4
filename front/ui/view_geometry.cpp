/*
 * Shrinks one full-size frame towards a fixed centre to get each depth's frame, and spaces points
 * along side walls by perspective.
 */
#include "ui/view_geometry.h"

#include <algorithm>

#include "ui/dungeon_view.h"

namespace ui {
namespace {

constexpr double kScales[] = {1, 0.6, 0.38, 0.25, 0.17, 0.12};
constexpr double kCentreX = 170, kCentreY = 171;

}  // namespace

double depthScale(int d) { return kScales[std::clamp(d, 0, 5)]; }

DepthFrame frameAt(int d) {
  double k = depthScale(d);
  return {roundHalfUp(kCentreX - kCentreX * k), roundHalfUp(kCentreX + kCentreX * k),
          roundHalfUp(kCentreY - kCentreY * k), roundHalfUp(kCentreY + kCentreY * k)};
}

double lateral(int d, double offset) {
  DepthFrame f = frameAt(d);
  return roundHalfUp(kCentreX + offset * (f.right - f.left));
}

// The reciprocal of the scale varies linearly with t. With c 1, u 0.6 and t 0.5 the scale is 0.75,
// so x lies 0.625 of the way to farX.
double sideWallX(double nearX, double farX, double c, double u, double t) {
  return nearX + (farX - nearX) * (1 / (1 / c + (1 / u - 1 / c) * t) - c) / (u - c);
}

double sideWallT(double nearX, double farX, double c, double u, double x) {
  return (1 / (c + (u - c) * (x - nearX) / (farX - nearX)) - 1 / c) / (1 / u - 1 / c);
}

}  // namespace ui
