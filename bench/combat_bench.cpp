// The cost of one full attack with two weapons against armour and a
// shield, and of a whole battle of four heroes against six goblins with
// speech and sounds set aside.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/death_items.h"
#include "actors/monster_template.h"
#include "actors/part.h"
#include "actors/player.h"
#include "battle_work.h"
#include "actors/skill.h"
#include "combat/monster_ai.h"
#include "combat/battle_sound_queue.h"
#include "combat/combat_deps.h"
#include "combat/combat_wiring.h"
#include "combat/encounter.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "items/item.h"
#include "items/item_wiring.h"
#include "items/material_registry.h"
#include "magic/magic_wiring.h"
#include "magic/spell_tracker.h"

namespace {

// Both benchmarks run on quiet wiring and build their sides from fighter. The first equips two
// fighters through piece and hold, then repeats a single fight() between them, mending the guard
// before each one. The second makes a new battle for each pass and drives it by the menu and
// update() until it ends.
void setUp() { bench::quietBattleWiring(); }

std::shared_ptr<actors::Actor> fighter(MonsterType type, bool hero) {
  auto a = actors::newBareActor(*actors::monsterTemplate(type), hero);
  a->setIsPlayerCharacter(hero);
  return a;
}

// Swords, shield and armour all come from here as iron Weapon items; only the skill and the damage
// tell them apart. The guard's pieces have damage 0 and matter for their material and block
// chance.
std::shared_ptr<items::Item> piece(SkillType skill, double damage) {
  auto i = std::make_shared<items::Item>();
  i->type = ItemType::Weapon;
  i->useSkill = skill;
  i->damage = damage;
  i->accuracy = 0.8;
  i->size = 1;
  i->mass = 2;
  i->parameters.m = items::materialOf(MaterialType::Iron);
  i->parameters.defenseMaterial = i->parameters.m;
  i->baseBlockPercentage = 0.3;
  return i;
}

void hold(actors::Actor& a, const std::shared_ptr<items::Item>& item, int nth, bool wear) {
  // Counts only the parts that can take the item, because seen++ runs after the wear or wield test
  // has passed. With nth 1, the first fitting part compares 0 and is passed over, and the second
  // compares 1 and takes the item. If too few parts fit, nothing is equipped.
  int seen = 0;
  for (const auto& p : a.body)
    if ((wear ? p->canWear : p->canWield) && seen++ == nth) {
      (wear ? p->worn : p->equipped) = item;
      (wear ? p->wearing : p->wielding) = true;
      // The link is kept on both sides: the part holds the item and the item names its part.
      item->equippedBy = p;
      return;
    }
}

// Ann swings two swords at a guard in armour holding a shield.
void BM_TwoWeaponFightAgainstArmourAndShield(benchmark::State& state) {
  setUp();
  auto player = actors::newPlayer();
  actors::Player::players() = {player};
  auto ann = fighter(MonsterType::Human, true), guard = fighter(MonsterType::Human, false);
  player->hero = {ann};
  hold(*ann, piece(SkillType::Swords, 8), 0, false);
  hold(*ann, piece(SkillType::Swords, 8), 1, false);
  auto dual = std::make_shared<actors::Skill>();
  dual->type = SkillType::DualWield;
  // The level must stay high enough for both swords to strike, or passes would differ in how many
  // blows they time.
  dual->level = 5;  // both swords strike every time
  ann->race->skills.set(SkillType::DualWield, dual);
  hold(*guard, piece(SkillType::Shields, 0), 0, false);
  for (int i = 0; i < 3; ++i) hold(*guard, piece(SkillType::None, 0), i, true);
  auto e = std::make_shared<combat::Encounter>(EncounterType::None, nullptr, nullptr, player, &magic::spellTracker(),
                                               nullptr, nullptr);
  e->heroes = {ann};
  e->foes = {guard};
  e->active = true;
  core::withSeed(4, [&] {
    for (auto _ : state) {
      // Wounds would otherwise pile up until the guard fell, and later passes would time blows at
      // a dead target. The battle is switched on again as well, since a fight may end it. This
      // mending is inside the timed part.
      for (const auto& p : guard->body) p->hp = p->maxHP;
      guard->hp = guard->maxHP;
      guard->dead = false;
      e->active = true;
      combat::AttackAttributes at = combat::newAttackAttributes();
      at.attacker = ann;
      at.defender = guard;
      at.encounter = e.get();
      e->fight(at);
    }
  });
}
BENCHMARK(BM_TwoWeaponFightAgainstArmourAndShield)->Unit(benchmark::kMicrosecond);

// Four heroes, each swinging at the first foe, against six goblins.
void BM_FourAgainstSixToTheEnd(benchmark::State& state) {
  setUp();
  double seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto player = actors::newPlayer();
    actors::Player::players() = {player};
    for (int i = 0; i < 4; ++i) player->hero.push_back(fighter(MonsterType::Human, true));
    combat::ActorList foes;
    for (int i = 0; i < 6; ++i) foes.push_back(fighter(MonsterType::Goblin, false));
    auto e = std::make_shared<combat::Encounter>(EncounterType::None, nullptr, nullptr, player,
                                                 &magic::spellTracker(), nullptr, nullptr);
    e->heroInAction = player->hero.front();
    // Assignment runs from the right, so heroes is filled first and battleQueue then gets the same
    // four.
    e->battleQueue = e->heroes = player->hero;
    e->foes = foes;
    e->active = true;
    state.ResumeTiming();
    core::withSeed(seed++, [&] {
      // Unlike in the Combine benchmark, initialize() is timed here, as part of the whole battle.
      e->initialize();
      // A battle normally ends by clearing active; the cap of 20000 steps keeps one that never
      // settles from hanging the run. Heroes act only when the menu is open, and update() carries
      // everything else forward.
      for (int step = 0; step < 20000 && e->active; ++step) {
        if (e->heroAtMenu()) e->heroFight(nullptr, BodyLocation::None);
        e->update(0, player, nullptr, nullptr);
      }
    });
    benchmark::DoNotOptimize(e->active);
  }
}
BENCHMARK(BM_FourAgainstSixToTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace
