/*
 * Draws numbers from a private generator and counts each draw, so that replay can rebuild its
 * position from seed and drawn alone.
 */
#include "dungeon/seeded_random.h"

#include <cmath>

namespace dungeon {

double SeededRandom::nextDouble() {
  ++drawn;
  return generator_.next();
}

int32_t SeededRandom::next(int32_t low, int32_t high) {
  double r = nextDouble();
  return static_cast<int32_t>(std::floor(r * (high - low))) + low;
}

double SeededRandom::between(double low, double high) {
  double r = nextDouble();
  return (high - low) * r + low;
}

void SeededRandom::replay() {
  generator_ = core::Mulberry32(seed);
  // Steps the generator directly, because nextDouble would raise drawn during the loop.
  for (int32_t i = 0; i < drawn; ++i) generator_.next();
}

}  // namespace dungeon
