/*
 * Draws go through one process-wide pointer: nextRandom calls the generator it points to, or the
 * page's when it is null. The pointer does not own its target, which withSeed keeps on its own
 * stack and unhooks on leaving.
 */
#include "core/random.h"

#include <cmath>

#include "core/global_reset.h"
#include "page/clock.h"

namespace core {
namespace {
Generator* installed = nullptr;
const ResetHook kReset([] { installed = nullptr; });

uint32_t reduceSeed(double seed) {
  if (!std::isfinite(seed)) return 0;
  double t = std::trunc(seed);
  // Reduce modulo 2^32 in floating point first: callers' seeds stay below
  // 2^53, where this is exact, and larger values must not overflow a cast.
  double m = std::fmod(t, 4294967296.0);
  // fmod keeps the sign of its first argument, so -1 arrives as -1 and becomes 4294967295 here,
  // within range of the cast.
  if (m < 0) m += 4294967296.0;
  return static_cast<uint32_t>(m);
}
}  // namespace

Mulberry32::Mulberry32(double seed) : state_(reduceSeed(seed)) {}

double Mulberry32::next() {
  state_ += 0x6D2B79F5u;
  uint32_t t = state_;
  t = (t ^ (t >> 15)) * (t | 1u);
  t ^= t + (t ^ (t >> 7)) * (t | 61u);
  return static_cast<double>(t ^ (t >> 14)) / 4294967296.0;
}

Generator mulberry32(double seed) {
  return [g = Mulberry32(seed)]() mutable { return g.next(); };
}

double nextRandom() { return installed ? (*installed)() : page::mathRandom(); }

int32_t randomInt(int32_t lower, int32_t upper) {
  double r = nextRandom();
  // Subtracted as doubles, because the distance between two int32_t bounds can overflow int32_t.
  double span = static_cast<double>(upper) - static_cast<double>(lower);
  return static_cast<int32_t>(std::floor(r * span) + static_cast<double>(lower));
}

double randomFloat(double lower, double upper) {
  double r = nextRandom();
  return r * (upper - lower) + lower;
}

namespace detail {
Generator* installedGenerator() { return installed; }
void installGenerator(Generator* g) { installed = g; }
}  // namespace detail

}  // namespace core
