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

namespace {

// An open floor of 25 x 25 tiles with one room per tenth of it, each of
// whose features sounds.
std::shared_ptr<dungeon::Dungeon> openFloor() {
  auto f = std::make_shared<dungeon::Dungeon>();
  f->allocate(13, 13);
  for (int32_t x = 0; x < 25; ++x)
    for (int32_t y = 0; y < 25; ++y) f->inflatedGrid(x, y).visited = true;
  for (int32_t i = 0; i < 10; ++i) {
    auto r = std::make_shared<dungeon::Room>();
    r->id = i;
    r->x = i % 5 * 2;
    r->y = i / 5 * 6;
    r->width = 1;
    r->height = 1;
    r->feature = "sounding";
    f->rooms.push_back(r);
  }
  game::setFeatureSoundHook([](const dungeon::Room&) { return audio::soundRecord("wind", 6.0, 12.0, 0.5); });
  return f;
}

void BM_SoundscapeMeasure(benchmark::State& state) {
  page::sim::reset();
  auto floor = openFloor();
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
  auto floor = openFloor();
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
