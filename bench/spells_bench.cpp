// The cost of a Heal over a whole body, of Locate Secret's search of a full
// floor for its nearest hidden cell, and of Blizzard and Lightning cast on a
// group of six foes with speech and sounds set aside.
#include <benchmark/benchmark.h>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/death_items.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "combat/battle_sound_queue.h"
#include "combat/combat_deps.h"
#include "combat/combat_wiring.h"
#include "combat/encounter.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "dungeon/dungeon.h"
#include "items/item_wiring.h"
#include "magic/body_spells.h"
#include "magic/damage_spell.h"
#include "magic/magic_deps.h"
#include "magic/magic_wiring.h"
#include "magic/spell_tracker.h"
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

// One caster against six goblins too tough to die, so every cast meets the
// whole group.
struct SixFoes {
  std::shared_ptr<actors::Player> player = actors::newPlayer();
  std::shared_ptr<actors::Actor> mage = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true);
  combat::ActorList foes;
  std::shared_ptr<combat::Encounter> battle;

  SixFoes() {
    core::resetGlobals();
    setUp();
    magic::wireConditionMakers();
    combat::wireCombatDeps();
    actors::wireDeathItemsToNothing();
    combat::CombatDeps quiet;
    quiet.speakNoAsync.set([](const std::string&, const text::Params&) {});
    quiet.playCue.set([](const std::string&) {});
    quiet.soundManagerPlay.set([] { combat::battleSoundQueue().clear(); });
    combat::configureCombatDeps(quiet);
    actors::Player::players() = {player};
    player->hero = {mage};
    for (int i = 0; i < 6; ++i) foes.push_back(actors::newBareActor(*actors::monsterTemplate(MonsterType::Goblin), false));
    battle = std::make_shared<combat::Encounter>(EncounterType::None, nullptr, nullptr, player, &magic::spellTracker(),
                                                 nullptr, nullptr);
    battle->heroes = {mage};
    battle->foes = foes;
    battle->active = true;
  }
  void restore() {
    mage->mp = 1e9;
    for (const auto& f : foes) {
      f->dead = false;
      f->hp = f->maxHP = 1e9;
      for (const auto& p : f->body) p->hp = p->maxHP = 1e9;
    }
    battle->active = true;
  }
  magic::CastAttributes at() {
    magic::CastAttributes a;
    a.caster = mage;
    a.target = foes.front();
    a.encounter = battle.get();
    a.spellTracker = &magic::spellTracker();
    return a;
  }
};

template <typename Spell>
void castOnSix(benchmark::State& state) {
  SixFoes six;
  double cast = 0;
  core::withSeed(3, [&] {
    for (auto _ : state) {
      six.restore();
      Spell spell;
      cast += spell.cast(six.at()).spellCast ? 1 : 0;
    }
  });
  // The share of casts that went off: a figure over failed casts means nothing.
  state.counters["cast"] = cast / static_cast<double>(state.iterations());
}
void BM_BlizzardOnSixFoes(benchmark::State& state) { castOnSix<magic::MagicBlizzard>(state); }
BENCHMARK(BM_BlizzardOnSixFoes)->Unit(benchmark::kMicrosecond);
void BM_LightningOnSixFoes(benchmark::State& state) { castOnSix<magic::MagicLightning>(state); }
BENCHMARK(BM_LightningOnSixFoes)->Unit(benchmark::kMicrosecond);

}  // namespace
