// The dungeon picture's cost per animation frame natively: recording a
// whole frame of a generated floor, and the check that it is unchanged.
#include <benchmark/benchmark.h>

#include "core/random.h"
#include "dungeon/dungeon.h"
#include "dungeon/room.h"
#include "ui/dungeon_view.h"

namespace {

struct Scene {
  std::unique_ptr<dungeon::Dungeon> floor;
  dungeon::Point at;
};

Scene scene() {
  Scene s;
  core::withSeed(42, [&] { s.floor = std::make_unique<dungeon::Dungeon>(3); });
  s.at = s.floor->rooms.empty() ? dungeon::Point{1, 1} : s.floor->rooms.front()->firstTile();
  for (int32_t x = 0; x < s.floor->explored.width(); ++x)
    for (int32_t y = 0; y < s.floor->explored.height(); ++y) s.floor->explored(x, y) = 1;
  return s;
}

void BM_PictureRecordFrame(benchmark::State& state) {
  Scene s = scene();
  ui::DungeonView view;
  for (auto _ : state) {
    view.drawFloorView(*s.floor, s.at);
    benchmark::DoNotOptimize(view.pen().ops().size());
  }
}
BENCHMARK(BM_PictureRecordFrame);

void BM_PictureUnchangedCheck(benchmark::State& state) {
  Scene s = scene();
  ui::DungeonView view;
  view.drawFloorView(*s.floor, s.at);
  view.drawFloorView(*s.floor, s.at);
  for (auto _ : state) benchmark::DoNotOptimize(view.pen().unchanged());
}
BENCHMARK(BM_PictureUnchangedCheck);

}  // namespace
