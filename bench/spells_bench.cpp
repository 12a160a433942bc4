// The cost of a Heal over a whole body and of Locate Secret's search of a
// full floor for its nearest hidden cell.
#include <benchmark/benchmark.h>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "core/random.h"
#include "dungeon/dungeon.h"
#include "items/item_wiring.h"
#include "magic/body_spells.h"
#include "magic/magic_deps.h"
#include "magic/magic_wiring.h"
#include "magic/utility_spells.h"

namespace {

void setUp() {
  actors::loadActorTables();
  actors::wireActorDeps();
  items::loadItemTables();
  items::wireItemDeps();
  magic::wireMagicDeps();
}

void BM_HealAWholeBody(benchmark::State& state) {
  setUp();
  auto healer = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true);
  auto patient = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true);
  healer->mp = 1e9;
  magic::CastAttributes at;
  at.caster = healer;
  at.target = patient;
  at.location = BodyLocation::None;
  for (auto _ : state) {
    for (const auto& p : patient->body) p->hp = p->maxHP / 2;
    magic::MagicHeal heal;
    benchmark::DoNotOptimize(heal.cast(at));
  }
}
BENCHMARK(BM_HealAWholeBody)->Unit(benchmark::kMicrosecond);

// A deep floor with its secret doors hidden again before each search.
void BM_LocateSecretOnADeepFloor(benchmark::State& state) {
  setUp();
  auto floor = core::withSeed(9, [] { return std::make_shared<dungeon::Dungeon>(20); });
  auto player = actors::newPlayer();
  player->floor_ = floor->floor;
  // The search starts on the floor's first open tile.
  for (int32_t x = 0; x < floor->inflatedGrid.width() && player->position == dungeon::Point{}; ++x)
    for (int32_t y = 0; y < floor->inflatedGrid.height(); ++y)
      if (floor->inflatedGrid(x, y).visited && !floor->inflatedGrid(x, y).hidden) {
        player->position = {x, y};
        break;
      }
  magic::magicDeps().getDungeon.set([floor](int32_t) { return floor; });
  std::vector<dungeon::Point> hidden;
  for (int32_t x = 0; x < floor->inflatedGrid.width(); ++x)
    for (int32_t y = 0; y < floor->inflatedGrid.height(); ++y)
      if (floor->inflatedGrid(x, y).hidden) hidden.push_back({x, y});
  for (auto _ : state) {
    for (const auto& p : hidden) floor->inflatedGrid(p.x, p.y).hidden = true;
    benchmark::DoNotOptimize(magic::revealNearestSecret(floor, player, "lead"));
  }
  state.counters["hidden"] = static_cast<double>(hidden.size());
}
BENCHMARK(BM_LocateSecretOnADeepFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
