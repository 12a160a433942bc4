#pragma once
// Random amounts held in game data: a whole number in [lower, upper) or a
// real number in [lower, upper). Equal bounds make a fixed amount.
#include <cstdint>

#include "core/random.h"

namespace core {

struct IntRange {
  static constexpr const char* saveClass = "IntRange";
  int32_t lower = 0;
  int32_t upper = 0;

  IntRange() = default;
  IntRange(int32_t lo, int32_t up) : lower(lo), upper(up) {}
  int32_t getRandom() const { return randomInt(lower, upper); }
  bool operator==(const IntRange&) const = default;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("lower", self.lower);
    v("upper", self.upper);
  }
};

struct FloatRange {
  static constexpr const char* saveClass = "FloatRange";
  double lower = 0;
  double upper = 0;

  FloatRange() = default;
  FloatRange(double lo, double up) : lower(lo), upper(up) {}
  double getRandom() const { return randomFloat(lower, upper); }
  bool operator==(const FloatRange&) const = default;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("lower", self.lower);
    v("upper", self.upper);
  }
};

}  // namespace core
