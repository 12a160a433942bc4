// Exploring a generated floor: the arrival processing of one step (target:
// under 1 ms natively), and the route to the nearest of 300 unexplored
// cells (target: under 5 ms in the page; the native figure is printed
// here).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "actors/player.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "core/ranges.h"
#include "dungeon/floors.h"
#include "game/exploration.h"
#include "game/game.h"
#include "page/sim/sim.h"

namespace {

struct Walk {
  input::InputState in;
  std::shared_ptr<game::Game> g;
  std::shared_ptr<dungeon::Dungeon> floor;
  std::vector<dungeon::Point> tiles;  // every tile the party may stand on

  // A floor of the default size, or one of 20 by 20 cells.
  explicit Walk(int32_t floorIndex, bool large = false) {
    page::sim::reset();
    core::resetGlobals();
    g = std::make_shared<game::Game>(in);
    g->initialize();
    in.update();
    g->update(1000.0 / 60.0);
    floor = core::withSeed(20261231, [&] {
      if (!large) return std::make_shared<dungeon::Dungeon>(floorIndex);
      return std::make_shared<dungeon::Dungeon>(core::IntRange(20, 20), core::IntRange(2, 4), core::IntRange(12, 16),
                                                30, 7, floorIndex, true);
    });
    dungeon::setDungeonFloors({floor});
    g->gameActive = true;
    for (int32_t x = 0; x < floor->inflatedGrid.width(); ++x)
      for (int32_t y = 0; y < floor->inflatedGrid.height(); ++y)
        if (floor->inflatedGrid(x, y).visited && !floor->inflatedGrid(x, y).hidden) tiles.push_back({x, y});
  }
  ~Walk() {
    g.reset();
    core::resetGlobals();
  }
};

void BM_TakeStep(benchmark::State& state) {
  Walk w(3);
  size_t i = 0;
  for (auto _ : state) {
    w.g->player->position = w.tiles[i++ % w.tiles.size()];
    game::takeStep(*w.g);
  }
}
BENCHMARK(BM_TakeStep)->Unit(benchmark::kMicrosecond);

void BM_ClosestUnexploredOf300(benchmark::State& state) {
  Walk w(20, true);
  auto& p = *w.g->player;
  p.ensureFloorTracking(p.floor());
  auto& list = p.unexploredCellsHere();
  for (size_t i = 0; i < w.tiles.size() && list.size() < 300; ++i)
    list.push_back(std::make_shared<dungeon::Cell>(w.floor->inflatedGrid(w.tiles[i])));
  p.position = w.tiles.back();
  state.counters["cells"] = static_cast<double>(list.size());
  for (auto _ : state) game::doClosestUnexplored(*w.g);
}
BENCHMARK(BM_ClosestUnexploredOf300)->Unit(benchmark::kMillisecond);

}  // namespace
