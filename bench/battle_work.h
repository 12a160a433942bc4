#pragma once
// One caster or fighter against a group of foes too tough to fall, with
// speech and sounds set aside: the work of the spell and technique
// benchmarks, shared by the benchmark binary and the timing program that
// also runs in the page's engine.
#include <functional>
#include <memory>
#include <string>

#include "abilities/attack_techniques.h"
#include "abilities/passives.h"
#include "abilities/tarot.h"
#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/death_items.h"
#include "actors/monster_template.h"
#include "actors/part.h"
#include "actors/player.h"
#include "actors/race.h"
#include "actors/skill.h"
#include "combat/battle_sound_queue.h"
#include "combat/combat_deps.h"
#include "combat/combat_wiring.h"
#include "combat/encounter.h"
#include "core/global_reset.h"
#include "items/item.h"
#include "items/item_wiring.h"
#include "items/material_registry.h"
#include "magic/body_spells.h"
#include "magic/magic_wiring.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"

namespace bench {

// Every table a battle reads, from a clean page.
inline void battleWiring() {
  core::resetGlobals();
  actors::loadActorTables();
  actors::wireActorDeps();
  items::loadItemTables();
  items::wireItemDeps();
  magic::wireMagicDeps();
  magic::wireConditionMakers();
  combat::wireCombatDeps();
  actors::wireDeathItemsToNothing();
}

// And with speech and sounds set aside.
inline void quietBattleWiring() {
  battleWiring();
  combat::CombatDeps quiet;
  quiet.speakNoAsync.set([](const std::string&, const text::Params&) {});
  quiet.playCue.set([](const std::string&) {});
  quiet.soundManagerPlay.set([] { combat::battleSoundQueue().clear(); });
  combat::configureCombatDeps(quiet);
}

inline void giveSkill(actors::Actor& a, SkillType type, int32_t level) {
  auto s = std::make_shared<actors::Skill>();
  s->type = type;
  s->level = level;
  a.race->skills.set(type, s);
}

// A plain iron sword in the first hand that can hold one.
inline void arm(actors::Actor& a) {
  auto sword = std::make_shared<items::Item>();
  sword->type = ItemType::Weapon;
  sword->useSkill = SkillType::Swords;
  sword->damage = 8;
  sword->accuracy = 0.8;
  sword->size = 1;
  sword->mass = 2;
  sword->parameters.m = items::materialOf(MaterialType::Iron);
  sword->parameters.defenseMaterial = sword->parameters.m;
  for (const auto& p : a.body)
    if (p->canWield) {
      p->equipped = sword;
      p->wielding = true;
      sword->equippedBy = p;
      return;
    }
}

// A human hero on its turn against `count` goblins.
struct Battle {
  std::shared_ptr<actors::Player> player = actors::newPlayer();
  std::shared_ptr<actors::Actor> hero;
  combat::ActorList foes;
  std::shared_ptr<combat::Encounter> encounter;
  int linesSpoken = 0;  // since the last restore
  std::function<void()> stopListening;

  explicit Battle(int count) {
    quietBattleWiring();
    hero = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true);
    hero->setIsPlayerCharacter(true);
    actors::Player::players() = {player};
    player->hero = {hero};
    for (int i = 0; i < count; ++i)
      foes.push_back(actors::newBareActor(*actors::monsterTemplate(MonsterType::Goblin), false));
    encounter = std::make_shared<combat::Encounter>(EncounterType::None, nullptr, nullptr, player,
                                                    &magic::spellTracker(), nullptr, nullptr);
    encounter->heroes = {hero};
    encounter->foes = foes;
    encounter->active = true;
    encounter->initialize();
    for (const auto& c : encounter->turnBasedQueue.combatants)
      if (c->fighter == hero) encounter->turnBasedQueue.currentCombatant = c;
    stopListening = speech::speechManager().onSpeak([this](const std::string&) { ++linesSpoken; });
  }
  ~Battle() { stopListening(); }
  Battle(const Battle&) = delete;
  Battle& operator=(const Battle&) = delete;
  // Everyone whole and living again, the caster's points full, the battle on.
  void restore() {
    // What was said is dropped, so the queue never grows over the runs.
    speech::speechManager().cancel();
    linesSpoken = 0;
    hero->mp = 1e9;
    hero->abilityPoints = 1000000;
    auto whole = [](actors::Actor& a) {
      a.dead = false;
      a.hp = a.maxHP = 1e9;
      for (const auto& p : a.body) p->hp = p->maxHP = 1e9;
    };
    for (const auto& f : foes) whole(*f);
    whole(*hero);  // a reversed card may strike the caster too
    // Conditions laid and creatures summoned by the last run are gone.
    magic::spellTracker().reinitialize();
    encounter->heroes = {hero};
    encounter->foes = foes;
    encounter->active = true;
  }
  magic::CastAttributes castAt() const {
    magic::CastAttributes a;
    a.caster = hero;
    a.target = foes.front();
    a.encounter = encounter.get();
    a.spellTracker = &magic::spellTracker();
    return a;
  }
  magic::AbilityAttributes actAt(const std::shared_ptr<actors::Actor>& target) const {
    magic::AbilityAttributes a;
    a.encounter = encounter.get();
    a.actingActor = hero;
    a.target = target;
    a.location = BodyLocation::None;
    return a;
  }
};

// One cast on the group; whether it went off.
template <typename Spell>
bool castOnGroup(Battle& b) {
  b.restore();
  Spell spell;
  return spell.cast(b.castAt()).spellCast;
}

// The caster heals its own body from half of every part; whether it did.
inline bool healSelf(Battle& b) {
  b.restore();
  for (const auto& p : b.hero->body) p->hp = p->maxHP / 2;
  magic::MagicHeal heal;
  magic::CastAttributes a = b.castAt();
  a.target = b.hero;
  a.location = BodyLocation::None;
  return heal.cast(a).spellCast;
}

// A sweep at every foe; whether it was made.
inline bool sweep(Battle& b) {
  b.restore();
  abilities::AbilityWhirlwind whirlwind;
  whirlwind.host = b.hero;
  whirlwind.act(b.actAt(nullptr));
  return !whirlwind.aborted;
}

// A reading of as many cards as the teller's rank in clairvoyance.
inline bool reading(Battle& b) {
  b.restore();
  abilities::AbilityDrawCard draw;
  draw.host = b.hero;
  draw.act(b.actAt(b.foes.front()));
  // A card may still end a reading early (a foe charmed away, say): what
  // counts is that it was read.
  return !draw.aborted;
}

// Everyone in the battle, heroes and foes, fights with the three passive
// blows, hooked on the battle's attack events.
inline void givePassives(Battle& b) {
  combat::ActorList everyone = {b.hero};
  everyone.insert(everyone.end(), b.foes.begin(), b.foes.end());
  for (const auto& a : everyone) {
    a->race->abilities.push_back(std::make_shared<abilities::AbilityDoubleAttack>());
    a->race->abilities.push_back(std::make_shared<abilities::AbilityCriticalHit>());
    a->race->abilities.push_back(std::make_shared<abilities::AbilitySneakAttack>());
    for (size_t i = a->race->abilities.size() - 3; i < a->race->abilities.size(); ++i) a->race->abilities[i]->host = a;
    b.encounter->setPassiveAbilityEvents(a);
  }
}

// The hooks one blow of the hero at the first foe raises, before and after
// it; how many ran.
inline size_t blowHooks(Battle& b) {
  combat::EncounterEventArgs blow(b.foes.front(), b.hero);
  blow.heroes = b.encounter->heroes;
  blow.foes = b.encounter->foes;
  b.encounter->onBeforeAttack(blow);
  b.encounter->onAfterAttack(blow);
  return b.encounter->beforeAttackHandlers.size() + b.encounter->afterAttackHandlers.size();
}

}  // namespace bench
