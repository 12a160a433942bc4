#pragma once
// A random source of its own, seeded once, so that the choices it makes
// come out the same whenever it is seeded alike. It is saved as its seed
// and the number of draws taken, and reading it back replays them.
#include <cstdint>

#include "core/random.h"

namespace saves {
class SaveRecord;
}

namespace dungeon {

class SeededRandom {
 public:
  static constexpr const char* saveClass = "SeededRandom";

  SeededRandom() : SeededRandom(0) {}
  explicit SeededRandom(double seedValue) : seed(seedValue), generator_(seedValue) {}

  double nextDouble();
  double standardChance() { return nextDouble(); }
  // floor(r * (high - low)) + low.
  int32_t next(int32_t low, int32_t high);
  // (high - low) * r + low.
  double between(double low, double high);

  double seed = 0;
  int32_t drawn = 0;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("seed", self.seed);
    v("drawn", self.drawn);
  }
  // After loading: the generator comes back to where it stood.
  void replay();
  static void unpackSave(SeededRandom& random, saves::SaveRecord&) { random.replay(); }

 private:
  core::Mulberry32 generator_;
};

}  // namespace dungeon
