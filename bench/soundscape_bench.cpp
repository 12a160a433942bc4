// The soundscape's costs on the simulated page: measuring ten voices by
// walking steps over a 25 x 25 floor (target under 0.2 ms), and a step's
// update when the party has not moved (target under 20 us).
#include <benchmark/benchmark.h>

#include "audio/sound_engine.h"
#include "audio/soundscape.h"
#include "dungeon/dungeon.h"
#include "game/floor_soundscape.h"
#include "game/feature_sound.h"
#include "page/sim/sim.h"
#include "soundscape_work.h"

namespace {

void BM_SoundscapeMeasure(benchmark::State& state) {
  page::sim::reset();
  auto floor = bench::openSoundingFloor();
  audio::SoundEngine engine(audio::soundBank(), [] { return 0.5; });
  audio::Soundscape scape(engine, [] { return 0.5; });
  game::FloorSoundscape face(floor);
  scape.enter(face);
  int32_t x = 0;
  for (auto _ : state) {
    scape.measure(face, {x, 12});
    x = (x + 1) % 25;
  }
  benchmark::DoNotOptimize(scape.voices().data());
  game::setFeatureSoundHook(nullptr);
  page::sim::reset();
}
BENCHMARK(BM_SoundscapeMeasure);

void BM_SoundscapeUpdateWithoutAMove(benchmark::State& state) {
  page::sim::reset();
  auto floor = bench::openSoundingFloor();
  audio::SoundEngine engine(audio::soundBank(), [] { return 0.5; });
  engine.unlock();
  audio::Soundscape scape(engine, [] { return 0.5; });
  game::FloorSoundscape face(floor);
  scape.update(face, {12, 12}, 0);
  for (auto _ : state) scape.update(face, {12, 12}, 1.0 / 60);
  game::setFeatureSoundHook(nullptr);
  page::sim::reset();
}
BENCHMARK(BM_SoundscapeUpdateWithoutAMove);

}  // namespace
