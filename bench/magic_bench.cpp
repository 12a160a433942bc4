// The cost of the tracker's update with sixty effects, one period of
// poison, and killing a foe with a full pack.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/death.h"
#include "actors/death_items.h"
#include "actors/monster_template.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "magic/magic_mold.h"
#include "magic/magic_wiring.h"
#include "magic/poison.h"
#include "magic/spell_tracker.h"
#include "magic/status_conditions.h"

namespace {

void setUp() {
  core::resetGlobals();
  actors::loadActorTables();
  actors::wireActorDeps();
  magic::wireMagicDeps();
  actors::wireDeathItemsToNothing();
}

std::shared_ptr<actors::Actor> human(bool hero) {
  auto a = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), hero);
  a->setIsPlayerCharacter(hero);
  return a;
}

std::shared_ptr<magic::SpellEffect> effect(SpellEffectType type, const std::shared_ptr<actors::Actor>& on) {
  auto e = std::make_shared<magic::SpellEffect>();
  e->id = magic::nextSpellId();
  e->effects.set(type, 1);
  e->duration = 1e12;  // never runs out while measured
  e->targets = {on};
  return e;
}

// Thirty conditions that act every period and thirty lasting spells, on
// eight actors: one exploration update.
void BM_TrackerUpdateSixtyEffects(benchmark::State& state) {
  setUp();
  std::vector<std::shared_ptr<actors::Actor>> party;
  for (int i = 0; i < 8; ++i) party.push_back(core::withSeed(i + 1, [&] { return human(i < 4); }));
  magic::SpellTracker& t = magic::spellTracker();
  for (int i = 0; i < 30; ++i) {
    auto c = std::make_shared<magic::ConditionMold>();
    c->frequency = 100;
    c->target = party[i % 8];
    c->effect = effect(SpellEffectType::Regeneration, c->target);
    t.trackCondition(c);
    t.activeSpells().set(effect(SpellEffectType::Haste, party[(i + 3) % 8]), std::make_shared<magic::MagicMold>());
  }
  for (auto _ : state) t.update(false, 100);
  core::resetGlobals();
}
BENCHMARK(BM_TrackerUpdateSixtyEffects)->Unit(benchmark::kMicrosecond);

// One period of a poison eating three parts of a big creature.
void BM_PoisonPeriod(benchmark::State& state) {
  setUp();
  auto victim = core::withSeed(5, [] { return human(false); });
  victim->setNewHpMaximum(1e12);  // never dies while measured
  auto poison = std::make_shared<magic::ConditionPoison>();
  poison->target = victim;
  poison->basePower = 1e-9;
  poison->effect = effect(SpellEffectType::Poison, victim);
  poison->poisonedParts = {victim->body[1], victim->body[2], victim->body[3]};
  for (auto _ : state) poison->actNow();
  core::resetGlobals();
}
BENCHMARK(BM_PoisonPeriod)->Unit(benchmark::kMicrosecond);

// A foe with forty things in its pack and its gear on, killed: corpse,
// gear and pack to the ground.
void BM_KillWithFullPack(benchmark::State& state) {
  setUp();
  struct Thing {
    int n = 0;
  };
  std::vector<std::shared_ptr<items::Item>> pack, ground;
  for (int i = 0; i < 40; ++i) {
    auto thing = std::make_shared<Thing>();
    pack.emplace_back(thing, reinterpret_cast<items::Item*>(thing.get()));
  }
  actors::DeathItems& d = actors::deathItems();
  d.inventoryOf.set([&](const actors::Actor&) { return pack; });
  d.toGround.set([&](const std::shared_ptr<items::Item>& i) { ground.push_back(i); });
  for (auto _ : state) {
    state.PauseTiming();
    auto foe = core::withSeed(7, [] { return human(false); });
    foe->body[3]->equipped = pack[0];
    foe->body[1]->worn = pack[1];
    ground.clear();
    state.ResumeTiming();
    actors::kill(foe);
    benchmark::DoNotOptimize(ground.size());
  }
  core::resetGlobals();
}
BENCHMARK(BM_KillWithFullPack)->Unit(benchmark::kMicrosecond);

}  // namespace
