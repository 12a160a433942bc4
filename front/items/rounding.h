#pragma once
// The two roundings the item texts use: to the nearest whole number with
// halves going to the even neighbour (comparisons and descriptions), and
// with halves going up, as the page's Math.round does (everything else that
// is "rounded").
#include <cmath>

namespace items {

inline double roundHalfEven(double x) {
  double lower = std::floor(x);
  double rest = x - lower;
  if (rest > 0.5) return lower + 1;
  if (rest < 0.5) return lower;
  return std::fmod(lower, 2) == 0 ? lower : lower + 1;
}

inline double roundHalfUp(double x) {
  double lower = std::floor(x);
  return x - lower >= 0.5 ? lower + 1 : lower;
}

}  // namespace items
