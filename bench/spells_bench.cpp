// The cost of a Heal over a whole body, of Locate Secret's search of a full
// floor for its nearest hidden cell, and of Blizzard and Lightning cast on a
// group of six foes with speech and sounds set aside.
#include <benchmark/benchmark.h>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "battle_work.h"
#include "core/random.h"
#include "dungeon/dungeon.h"
#include "items/item_wiring.h"
#include "magic/body_spells.h"
#include "magic/damage_spell.h"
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
  // The first seed from 9 whose floor hides at least one door, so that the
  // search has something to find.
  std::shared_ptr<dungeon::Dungeon> floor;
  auto hides = [](const dungeon::Dungeon& d) {
    for (int32_t x = 0; x < d.inflatedGrid.width(); ++x)
      for (int32_t y = 0; y < d.inflatedGrid.height(); ++y)
        if (d.inflatedGrid(x, y).hidden) return true;
    return false;
  };
  for (double seed = 9; !floor || !hides(*floor); ++seed)
    floor = core::withSeed(seed, [] { return std::make_shared<dungeon::Dungeon>(20); });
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

template <typename Spell>
void castOnSix(benchmark::State& state) {
  bench::Battle six(6);
  double cast = 0;
  core::withSeed(3, [&] {
    for (auto _ : state) cast += bench::castOnGroup<Spell>(six) ? 1 : 0;
  });
  // The share of casts that went off: a figure over failed casts means nothing.
  state.counters["cast"] = cast / static_cast<double>(state.iterations());
}
void BM_BlizzardOnSixFoes(benchmark::State& state) { castOnSix<magic::MagicBlizzard>(state); }
BENCHMARK(BM_BlizzardOnSixFoes)->Unit(benchmark::kMicrosecond);
void BM_LightningOnSixFoes(benchmark::State& state) { castOnSix<magic::MagicLightning>(state); }
BENCHMARK(BM_LightningOnSixFoes)->Unit(benchmark::kMicrosecond);

}  // namespace
