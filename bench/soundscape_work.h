#pragma once
// The soundscape benchmarks' floor, shared by the benchmark binary and the
// seeded work that also runs in the page.
#include <memory>

#include "audio/sound_engine.h"
#include "dungeon/dungeon.h"
#include "game/feature_sound.h"

namespace bench {

// An open floor of 25 x 25 tiles with one room per tenth of it, each of
// whose features sounds.
inline std::shared_ptr<dungeon::Dungeon> openSoundingFloor() {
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

}  // namespace bench
