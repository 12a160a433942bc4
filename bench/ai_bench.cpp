// The monster AI's choice for a foe with ten abilities, a random
// encounter's foes, and each branch boss's court.
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/death_items.h"
#include "actors/job.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "actors/race.h"
#include "combat/branch_bosses.h"
#include "combat/combat_wiring.h"
#include "combat/monster_ai.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "dungeon/population.h"
#include "game/save_classes.h"
#include "items/item_wiring.h"
#include "items/recipe_item_maker.h"
#include "magic/ability_factory.h"
#include "magic/ability_mold.h"
#include "magic/magic_wiring.h"
#include "magic/spell_tracker.h"

namespace {

// Three benchmarks of the choices made for foes: picking an action, filling a random encounter and
// building a boss's court. Each calls setUp first, which wipes the globals before it loads tables
// and wires modules; a reset placed later could undo that work. Each then keeps its whole timing
// loop inside one withSeed, so the random sequence runs on from pass to pass instead of repeating.
void setUp() {
  core::resetGlobals();
  actors::loadActorTables();
  actors::wireActorDeps();
  items::loadItemTables();
  items::wireItemDeps();
  items::wireItemMaker();
  magic::wireMagicDeps();
  magic::wireConditionMakers();
  magic::wireAbilityFactory();
  magic::wireItemAnswers();
  game::registerSaveClasses();
  combat::wireCombatDeps();
  actors::wireDeathItemsToNothing();
}

void BM_ChooseActionWithTenAbilities(benchmark::State& state) {
  setUp();
  core::withSeed(3, [&] {
    auto foe = actors::newBareActor(*actors::monsterTemplate(MonsterType::Goblin));
    auto hero = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true);
    // A bare actor gets a job here only to have a list that can hold the ten abilities.
    foe->job = {std::make_shared<actors::Job>()};
    const EffectFamily families[] = {EffectFamily::Damage, EffectFamily::Buff, EffectFamily::Debuff,
                                     EffectFamily::Healing, EffectFamily::RaiseDead};
    for (int i = 0; i < 10; ++i) {
      auto a = std::make_shared<magic::AbilityMold>();
      a->type = AbilityType::Active;
      a->abilityClass = AbilityClass::Technique;
      // Ten abilities over five families give two of each: numbers 0 and 5 are Damage, 4 and 9 are
      // RaiseDead.
      a->family = families[i % 5];
      // At no cost, the foe's ability points cannot be what rules an ability out.
      a->abilityPointCost = 0;
      foe->job.front()->abilities.push_back(a);
    }
    auto player = actors::newPlayer();
    for (auto _ : state)
      benchmark::DoNotOptimize(
          combat::chooseAction({hero}, {foe}, player, foe, nullptr, false, &magic::spellTracker(), nullptr));
  });
}
BENCHMARK(BM_ChooseActionWithTenAbilities)->Unit(benchmark::kMicrosecond);

void BM_GetEncounter(benchmark::State& state) {
  setUp();
  auto player = actors::newPlayer();
  actors::Player::players() = {player};
  // The floor is given twice, on the player and in the attributes below, and the two should be
  // kept equal.
  player->setFloor(3);
  dungeon::GetEncounterAttributes a;
  a.floor = 3;
  // Refused passes still count as timed iterations, so this total is reported beside the time. It
  // is a plain sum, not a rate, and grows with the number of passes.
  int64_t refused = 0;
  core::withSeed(5, [&] {
    for (auto _ : state) {
      // A foe whose outfit will not go on stops its group being made.
      try {
        benchmark::DoNotOptimize(dungeon::getEncounter(a));
      } catch (const std::exception&) {
        ++refused;
      }
    }
  });
  state.counters["refused"] = static_cast<double>(refused);
}
BENCHMARK(BM_GetEncounter)->Unit(benchmark::kMicrosecond);

void BM_BranchBossCourt(benchmark::State& state) {
  setUp();
  const auto& table = combat::branchEncounters();
  // The argument is an index from DenseRange(0, 6), seven runs in all, so the table must have at
  // least seven entries. The label shows which boss a run timed.
  const auto& make = table[static_cast<size_t>(state.range(0))];
  state.SetLabel(make.first);
  core::withSeed(7, [&] {
    for (auto _ : state) benchmark::DoNotOptimize(make.second());
  });
}
BENCHMARK(BM_BranchBossCourt)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
