// Opening the pack's menu of 100 items, every row labelled with the wear
// verdicts of a party of four, through the game's own handler. Target:
// under 2 ms natively.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "core/global_reset.h"
#include "game/game.h"
#include "items/inventory.h"
#include "items/item.h"
#include "page/sim/sim.h"
#include "../tests/support/test_item_maker.h"

namespace {

void BM_InventoryOfAHundredForFour(benchmark::State& state) {
  page::sim::reset();
  core::resetGlobals();
  input::InputState in;
  auto g = std::make_shared<game::Game>(in);
  g->initialize();
  g->player->hero.clear();
  for (int h = 0; h < 4; ++h) {
    auto hero = actors::newBareActor(*actors::actorDeps().monsterTemplate(MonsterType::Human), true);
    hero->setIsPlayerCharacter(true);
    g->player->hero.push_back(hero);
  }
  auto& pack = *g->player->hero.front()->inv;
  for (int i = 0; i < 100; ++i) {
    // Half weapons of rising quality, half plain things.
    if (i % 2 == 0) {
      pack.add(TestItemMaker::weaponOf(WeaponType::ShortSword, 1 + i % 7, MonsterType::Human, MaterialType::Iron,
                                       PieceType::Blade, 6 + i % 11, 1));
    } else {
      auto thing = std::make_shared<items::Item>();
      thing->setName("pebble " + std::to_string(i));
      thing->type = ItemType::Treasure;
      pack.add(thing);
    }
  }
  for (auto _ : state) {
    g->inventoryMenu();
    benchmark::DoNotOptimize(g->activeMenu()->items.size());
  }
  g.reset();
  core::resetGlobals();
}
BENCHMARK(BM_InventoryOfAHundredForFour)->Unit(benchmark::kMillisecond);

}  // namespace
