// The cost of the techniques that run inside the battle's and exploring's
// loops: a Combine of six goblins and its split, two alchemists' passives
// on one step, and Observe's check of one foe's ability.
#include <benchmark/benchmark.h>

#include <memory>


#include "abilities/alchemy.h"
#include "abilities/combine.h"
#include "abilities/observe.h"
#include "abilities/support_techniques.h"
#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/death_items.h"
#include "actors/job.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "battle_work.h"
#include "combat/combat_wiring.h"
#include "combat/encounter.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "items/item_wiring.h"
#include "magic/condition_mold.h"
#include "magic/magic_wiring.h"
#include "magic/spell_tracker.h"

namespace {

// Each benchmark starts from setUp, which clears the globals and reloads the tables, so none leans
// on what an earlier one left behind. The Combine benchmark changes its battle as it runs and so
// builds a new one for each pass with the clock stopped, while the other two make their actors
// once and repeat a call on the same objects.
void setUp() { bench::battleWiring(); }

std::shared_ptr<actors::Actor> bare(MonsterType type, bool hero) {
  auto a = actors::newBareActor(*actors::monsterTemplate(type), hero);
  a->setIsPlayerCharacter(hero);
  return a;
}

void BM_CombineAndSplitSix(benchmark::State& state) {
  setUp();
  auto player = std::make_shared<actors::Player>();
  double seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto hero = bare(MonsterType::Human, true);
    combat::ActorList goblins;
    for (int i = 0; i < 6; ++i) goblins.push_back(bare(MonsterType::Goblin, false));
    auto battle = std::make_unique<combat::Encounter>(EncounterType::None, nullptr, nullptr, player,
                                                      &magic::spellTracker(), nullptr, nullptr);
    battle->heroes = {hero};
    battle->foes = goblins;
    battle->active = true;
    // One pass uses one seed twice, since seed++ below hands over the old value: the first pass
    // sets up and combines on 1, the second on 2. Heroes, foes and the active flag are in place
    // before initialize() works on them.
    core::withSeed(seed, [&] { battle->initialize(); });
    // front() needs a filled list, so this has to follow initialize().
    battle->turnBasedQueue.currentCombatant = battle->enemyCombatants.front();
    goblins.front()->abilityPoints = 3;
    state.ResumeTiming();
    core::withSeed(seed++, [&] {
      abilities::AbilityCombine combine;
      combine.host = goblins.front();
      magic::AbilityAttributes at;
      at.encounter = battle.get();
      combine.act(at);
      // The split comes from ending the condition whose target is the joined creature. The loop
      // stops right after remove(), which may alter the container being walked, and it sits inside
      // the lambda because combine, and entity with it, ends there.
      for (const auto& [effect, c] : magic::SpellTracker::conditions())
        if (effect && effect->active && c && c->target == combine.entity) {
          c->remove();
          break;
        }
    });
    state.PauseTiming();
    // The tracker is shared by all passes, so what this one laid is dropped before the next brings
    // new goblins.
    magic::spellTracker().activeConditions().clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CombineAndSplitSix)->Unit(benchmark::kMicrosecond);

void BM_TwoAlchemistsOnOneStep(benchmark::State& state) {
  setUp();
  auto player = std::make_shared<actors::Player>();
  actors::Player::players() = {player};
  std::vector<std::shared_ptr<magic::AbilityMold>> passives;
  for (int i = 0; i < 2; ++i) {
    auto h = bare(MonsterType::Human, true);
    h->controlledBy = player;
    player->hero.push_back(h);
    auto analyze = std::make_shared<abilities::AbilityAnalyzeMixture>();
    auto still = std::make_shared<abilities::AbilityDistill>();
    analyze->host = still->host = h;
    passives.push_back(analyze);
    passives.push_back(still);
  }
  // No battle or target is filled in; the passives get their alchemist from host. Two heroes with
  // two passives each make four act() calls a pass.
  magic::AbilityAttributes step;
  for (auto _ : state)
    for (const auto& p : passives) p->act(step);
}
BENCHMARK(BM_TwoAlchemistsOnOneStep)->Unit(benchmark::kMicrosecond);

void BM_ObserveCheckOfAFoesTurn(benchmark::State& state) {
  setUp();
  auto wanderer = bare(MonsterType::Human, true);
  auto job = std::make_shared<actors::Job>();
  job->type = JobType::Wanderer;
  wanderer->job = {job};
  auto observe = std::make_shared<abilities::AbilityObserve>();
  observe->host = wanderer;
  observe->studying = MonsterType::Goblin;
  job->abilities.push_back(observe);
  auto goblin = bare(MonsterType::Goblin, false);
  auto hide = std::make_shared<abilities::AbilityHide>();
  // Only this Hide is flagged racial here; the wanderer's is a separate object.
  hide->racial = true;
  // A foe's ability the wanderer already has: the whole check, nothing learned.
  job->abilities.push_back(std::make_shared<abilities::AbilityHide>());
  for (auto _ : state) benchmark::DoNotOptimize(observe->canLearnFrom(*goblin, *hide));
}
BENCHMARK(BM_ObserveCheckOfAFoesTurn)->Unit(benchmark::kNanosecond);

}  // namespace
