// The item maker's costs: following one weapon recipe, twenty random
// rolls of loot, and the wear verdicts of thirty items for a party of
// four.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "core/random.h"
#include "items/item_deps.h"
#include "items/item_wiring.h"
#include "items/maker.h"
#include "items/recipe_item_maker.h"
#include "items/wear_advice.h"
#include "menus/menu.h"

namespace {

void setUp() {
  actors::loadActorTables();
  actors::wireActorDeps();
  items::loadItemTables();
  items::wireItemDeps();
  items::wireItemMaker();
  // No condition takes hold and nothing is a scroll: those modules are
  // not part of this measure.
  items::itemDeps().newConditionPetrify.set([] { return nullptr; });
  items::itemDeps().newConditionPoison.set([] { return nullptr; });
  items::itemDeps().newConditionZombieRot.set([] { return nullptr; });
  items::itemDeps().activeMenu.set([] { return nullptr; });
}

void BM_WeaponRecipe(benchmark::State& state) {
  setUp();
  double seed = 1;
  for (auto _ : state)
    benchmark::DoNotOptimize(core::withSeed(++seed, [] {
      return items::maker::weapon({WeaponType::LongSword, 1, MonsterType::Human});
    }));
}
BENCHMARK(BM_WeaponRecipe)->Unit(benchmark::kMicrosecond);

void BM_TwentyRandomRolls(benchmark::State& state) {
  setUp();
  const RandomItemType kinds[] = {RandomItemType::Weapon, RandomItemType::Armor, RandomItemType::Potion,
                                  RandomItemType::Ammunition};
  double seed = 1;
  for (auto _ : state) {
    core::withSeed(++seed, [&] {
      for (int32_t i = 0; i < 20; ++i) benchmark::DoNotOptimize(items::maker::getRandomItemOfType(kinds[i % 4], 3));
    });
  }
}
BENCHMARK(BM_TwentyRandomRolls)->Unit(benchmark::kMillisecond);

void BM_VerdictsOfThirtyItemsForFour(benchmark::State& state) {
  setUp();
  auto player = actors::newPlayer();
  menus::Menu menu;
  std::vector<items::ItemPtr> held;  // the menu holds its items weakly
  core::withSeed(5, [&] {
    for (int32_t h = 0; h < 4; ++h) {
      auto hero = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true);
      hero->setIsPlayerCharacter(true);
      hero->controlledBy = player;
      player->hero.push_back(hero);
      hero->outfitForJob(JobType::Fighter);
    }
    for (int32_t i = 0; i < 30; ++i) {
      auto item = items::maker::getRandomItemOfType(i % 2 ? RandomItemType::Weapon : RandomItemType::Armor, 3);
      menus::MenuItem row;
      row.element = menus::MenuPayload::object(item);
      menu.items.push_back(row);
      held.push_back(item);
    }
  });
  for (auto _ : state) items::labelWithVerdicts(menu, player->hero);
}
BENCHMARK(BM_VerdictsOfThirtyItemsForFour)->Unit(benchmark::kMillisecond);

}  // namespace
