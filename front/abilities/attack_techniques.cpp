/*
 * Carries out the striking techniques by turning each use into one or more attacks handed to the
 * encounter. The weapon helpers at the top decide what the host can strike with, and the
 * techniques share them between their usability checks and their actions. An action refuses a bad
 * use first, then runs the base act, charges turn time and only then strikes. Without an encounter
 * it stops after the charge, so no blow is struck outside battle.
 */
#include "abilities/attack_techniques.h"

#include <algorithm>
#include <cmath>

#include "abilities/technique_ranks.h"
#include "actors/actor.h"
#include "actors/part.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "items/item.h"
#include "actors/actor_deps.h"
#include "items/item_maker.h"
#include "items/material.h"
#include "magic/magic_mold.h"
#include "magic/skill_levels.h"
#include "magic/spell_cues.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace abilities {

// Works in two passes: wielded weapons are gathered first, and natural ones are looked at only if
// that list is empty. The ranged filter comes after the emptiness test, so a host wielding just a
// bow does not fall back on its claws.
std::vector<ItemPtr> meleeWeapons(const actors::Actor& actor, bool heldOnly) {
  std::vector<ItemPtr> wielded, out;
  for (const auto& p : actor.body)
    if (p->wielding && p->equipped && !p->equipped->isBodyWeapon) wielded.push_back(p->equipped);
  if (!wielded.empty()) {
    for (const auto& w : wielded) {
      if (w->ranged()) continue;
      // equippedBy is a weak link, so an empty lock means that no part holds the weapon any more.
      // Natural weapons below are not put to this test.
      if (heldOnly && !w->equippedBy.lock()) continue;
      out.push_back(w);
    }
    return out;
  }
  for (const auto& p : actor.body)
    if (p->hasBodyWeapon && p->bodyItem && !p->bodyItem->usesAmmo && !p->useless) out.push_back(p->bodyItem);
  return out;
}

ItemPtr rangedWeapon(const actors::Actor& actor) {
  for (const auto& p : actor.body)
    if (p->wielding && p->equipped && !p->equipped->isBodyWeapon && p->equipped->ranged()) return p->equipped;
  return nullptr;
}

// An empty result means the shot may be taken. The weapon is checked before its ammunition, so a
// host with neither hears about the weapon.
std::optional<std::string> shotRefusal(const actors::Actor& actor, const char* noWeaponKey) {
  auto bow = rangedWeapon(actor);
  if (!bow) return text::text(noWeaponKey, {{"name", actor.name()}});
  if (bow->usesAmmo && actor.needsToChooseAmmo(bow)) return text::text("magic.noAmmunition", {{"name", actor.name()}});
  return std::nullopt;
}

namespace {

// One fight of the host at the defender with the encounter's options.
combat::AttackAttributes blowAt(combat::Encounter* battle, const ActorPtr& attacker, const ActorPtr& defender) {
  auto at = combat::newAttackAttributes();
  at.attacker = attacker;
  at.defender = defender;
  at.encounter = battle;
  return at;
}

// The host's wielded weapon that must still choose its ammunition.
bool mustChooseAmmo(const actors::Actor& actor) {
  for (const auto& w : actor.getWieldedWeapons(WeaponPick::NoBody))
    if (w->usesAmmo && actor.needsToChooseAmmo(w)) return true;
  return false;
}

}  // namespace

// ------------------------------------------------------------ Flurry

AbilityBonusAttack::AbilityBonusAttack() {
  activeTechnique(*this, "Flurry", AbilityId::Flurry, JobType::Fighter, Disposition::Harmful, EffectFamily::Damage);
  relatedSkills = {SkillType::Flurry};
}

// A missing host also counts as a reason not to use it, which keeps the ammunition check from
// dereferencing null.
bool AbilityBonusAttack::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  return standardFailures(battle) || !h || mustChooseAmmo(*h);
}

void AbilityBonusAttack::act(const magic::AbilityAttributes& a) {
  if (refuseGoneTarget(a.target)) return;
  AbilityMold::act(a);
  auto h = self();
  // The rank is stored in the saved field and sets both the cost and the number of blows.
  attacks = skillRank(SkillType::Flurry);
  // Charged for all blows up front: rank 3 costs 4.5 delay penalties, with fractions cut off, even
  // if the foe falls to the first.
  addTurnCost(a.encounter, std::trunc(BASE_ATTACK_DELAY_PENALTY * 1.5 * attacks));
  if (!a.encounter || !h) return;
  // Death is tested before each blow, so the rest are not spent on a fallen foe.
  for (int32_t i = 0; i < attacks && !a.target->dead; ++i) a.encounter->fight(blowAt(a.encounter, h, a.target));
}

// ------------------------------------------------------------ Multi-Shot

AbilityMultiShot::AbilityMultiShot() {
  activeTechnique(*this, "Multi-Shot", AbilityId::MultiShot, JobType::Ranger, Disposition::Harmful,
                  EffectFamily::Damage);
  relatedSkills = {SkillType::MultiShot};
}

std::optional<std::string> AbilityMultiShot::unusableReason() const {
  auto h = self();
  return h ? shotRefusal(*h, "magic.abilities.multiShot.noRangedWeapon") : std::nullopt;
}

bool AbilityMultiShot::shouldNotBeUsed(combat::Encounter* battle) {
  return standardFailures(battle) || unusableReason().has_value();
}

void AbilityMultiShot::act(const magic::AbilityAttributes& a) {
  // Menu, battle choice and action all rest on the same reason, so it is asked again here in case
  // the weapon or ammunition changed since the choice.
  if (auto why = unusableReason()) return refuse(*why);
  if (refuseGoneTarget(a.target)) return;
  AbilityMold::act(a);
  auto h = self();
  // One shot more than the skill level: level 2 gives 3 shots and a cost of 3.6 delay penalties
  // before truncation.
  int32_t shots = 1 + magic::skillLevel(*h, SkillType::MultiShot);
  addTurnCost(a.encounter, std::trunc(BASE_ATTACK_DELAY_PENALTY * 1.2 * shots));
  if (!a.encounter) return;
  ActorPtr target = a.target, last;
  for (int32_t i = 0; i < shots && target; ++i) {
    if (!target->dead) {
      // The name is spoken only when the aim moves to another foe, so repeated shots at one target
      // are announced once.
      if (target != last) speech::speechManager().speak(a.encounter->getBattleName(*target));
      last = target;
      auto at = blowAt(a.encounter, h, target);
      at.rangedOnly = true;
      a.encounter->fight(at);
    }
    // The living are listed anew after each shot, so a foe just felled cannot be drawn. The draw
    // may return the same foe, and with nobody left the null target ends the loop.
    auto left = livingEnemies(a.encounter);
    target = left.empty() ? nullptr : *core::pick(left);
  }
}

// ------------------------------------------------------------ True Shot

AbilityTrueShot::AbilityTrueShot() {
  activeTechnique(*this, "True Shot", AbilityId::TrueShot, JobType::Ranger, Disposition::Harmful,
                  EffectFamily::Damage);
  relatedSkills = {SkillType::TrueShot};
}

std::optional<std::string> AbilityTrueShot::unusableReason() const {
  auto h = self();
  return h ? shotRefusal(*h, "magic.abilities.trueShot.noRangedWeapon") : std::nullopt;
}

bool AbilityTrueShot::shouldNotBeUsed(combat::Encounter* battle) {
  return standardFailures(battle) || unusableReason().has_value();
}

void AbilityTrueShot::act(const magic::AbilityAttributes& a) {
  if (auto why = unusableReason()) return refuse(*why);
  if (refuseGoneTarget(a.target)) return;
  AbilityMold::act(a);
  auto h = self();
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
  if (!a.encounter) return;
  auto at = blowAt(a.encounter, h, a.target);
  // Passes the chosen body location on to the blow.
  at.location = a.location;
  at.cantMiss = true;
  // Skill level 3 gives 1.2 + 0.3 = 1.5 times the damage; level 0 still gives 1.2.
  at.damageMultiplier = 1.2 + 0.1 * magic::skillLevel(*h, SkillType::TrueShot);
  a.encounter->fight(at);
}

// ------------------------------------------------------------ Smite

AbilitySmite::AbilitySmite() {
  activeTechnique(*this, "Smite", AbilityId::Smite, JobType::Paladin, Disposition::Harmful, EffectFamily::Damage);
  relatedSkills = {SkillType::Smite};
}

// More than a query: when the technique is usable it also picks a random living foe as
// preferredTarget. With no foes the earlier preference stays.
bool AbilitySmite::shouldNotBeUsed(combat::Encounter* battle) {
  if (standardFailures(battle)) return true;
  auto foes = livingEnemies(battle);
  if (!foes.empty()) preferredTarget = *core::pick(foes);
  return false;
}

void AbilitySmite::act(const magic::AbilityAttributes& a) {
  if (refuseGoneTarget(a.target)) return;
  AbilityMold::act(a);
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
  if (!a.encounter) return;
  auto at = blowAt(a.encounter, self(), a.target);
  at.element = Element::Holy;
  at.cantMiss = true;
  const auto& r = TECHNIQUE_RANKS.smite;
  // Scales the weapon's damage through weaponDamageMultiplier, where True Shot sets
  // damageMultiplier instead.
  at.weaponDamageMultiplier = risingByRank(r.damage, r.damagePerRank, skillRank(SkillType::Smite));
  a.encounter->fight(at);
}

// ------------------------------------------------------------ Whirlwind

AbilityWhirlwind::AbilityWhirlwind() {
  activeTechnique(*this, "Whirlwind", AbilityId::Whirlwind, JobType::Barbarian, Disposition::Harmful,
                  EffectFamily::Damage);
  relatedSkills = {SkillType::Whirlwind};
  doesntRequireTarget = true;
}

bool AbilityWhirlwind::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  // Passing false accepts wielded weapons without asking whether a part still holds them; natural
  // weapons serve when nothing is wielded.
  return standardFailures(battle) || meleeWeapons(*h, false).empty();
}

void AbilityWhirlwind::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h) return;
  if (meleeWeapons(*h, false).empty())
    return refuse(text::text("magic.abilities.whirlwind.needsMeleeWeapon", {{"name", h->name()}}));
  AbilityMold::act(a);
  // A flat price of four delay penalties, the same for one foe as for ten.
  addTurnCost(a.encounter, 4 * BASE_ATTACK_DELAY_PENALTY);
  if (!a.encounter) return;
  // Worked out once before the sweep, so every foe is struck with the same multiplier.
  double multiplier = risingByRank(1, TECHNIQUE_RANKS.whirlwind.damagePerRank, skillRank(SkillType::Whirlwind));
  // The list is taken once: a foe that falls during the sweep is passed by.
  for (const auto& foe : a.encounter->getMyEnemyList(*h)) {
    if (!foe || foe->dead) continue;
    speech::speechManager().speak(a.encounter->getBattleName(*foe));
    auto at = blowAt(a.encounter, h, foe);
    at.meleeOnly = true;
    at.weaponDamageMultiplier = multiplier;
    a.encounter->fight(at);
  }
}

// ------------------------------------------------------------ Charge

AbilityLeap::AbilityLeap() {
  activeTechnique(*this, "Charge", AbilityId::Leap, JobType::Barbarian, Disposition::Harmful, EffectFamily::Damage);
  relatedSkills = {SkillType::Leap};
}

// Asks for held weapons, unlike Whirlwind, because the action needs a body part to strike with.
// Without a host it gives no reason.
std::optional<std::string> AbilityLeap::unusableReason() const {
  auto h = self();
  if (h && meleeWeapons(*h, true).empty())
    return text::text("magic.abilities.charge.needsMeleeWeapon", {{"name", h->name()}});
  return std::nullopt;
}

bool AbilityLeap::shouldShowUpInMenu(magic::SpellTracker& tracker) {
  (void)tracker;
  return !unusableReason();
}

bool AbilityLeap::shouldNotBeUsed(combat::Encounter* battle) {
  return standardFailures(battle) || unusableReason().has_value();
}

namespace {

// Picks a weapon shape that suits the attack type; whatever is neither crushing nor piercing
// becomes a short sword.
WeaponType improvisedType(AttackType kind) {
  switch (kind) {
    case AttackType::Crush: return WeaponType::Club;
    case AttackType::Pierce: return WeaponType::Spear;
    default: return WeaponType::ShortSword;
  }
}

// Lets go of a weapon made for one blow, whatever the part held before.
void discardImprovised(const std::shared_ptr<actors::Part>& part, const ItemPtr& held, bool wielded) {
  part->equipped = held;
  part->wielding = wielded;
}

}  // namespace

// Merges all the host's melee weapons into one temporary weapon, puts it in the first weapon's
// part for a single blow, then restores that part.
void AbilityLeap::act(const magic::AbilityAttributes& a) {
  if (auto why = unusableReason()) return refuse(*why);
  if (refuseGoneTarget(a.target)) return;
  auto h = self();
  AbilityMold::act(a);
  addTurnCost(a.encounter, 2 * BASE_ATTACK_DELAY_PENALTY);
  if (!a.encounter) return;
  auto weapons = meleeWeapons(*h, true);
  double quality = 0, damage = 0;
  std::shared_ptr<items::Material> hardest;
  // Craftsmanship and damage add up over the weapons: damages of 6 and 4 make 10 before the rank
  // multiplier. The hardest material wins, the earlier one on a tie, and weapons without a
  // material are passed over for it.
  for (const auto& w : weapons) {
    quality += w->parameters.craftsmanship;
    damage += w->damage;
    if (w->parameters.m && (!hardest || w->parameters.m->hardness > hardest->hardness)) hardest = w->parameters.m;
  }
  const auto& first = weapons.front();
  // A wielded weapon knows its part through the weak link. A natural weapon may not, so the body
  // is searched for the part that owns it.
  auto part = first->equippedBy.lock();
  if (!part) {
    for (const auto& p : h->body)
      if (p->bodyItem == first) part = p;
  }
  if (!part) return;
  items::WeaponAttributes order;
  order.type = improvisedType(first->parameters.attackType);
  order.quality = quality;
  order.creator = h->race ? h->race->monsterType() : MonsterType::Unspecified;
  auto made = actors::actorDeps().itemMaker()->weapon(order);
  if (!made) return;
  made->setName(text::text("magic.abilities.charge.weapon"));
  // Replaces the damage the maker gave, so the blow depends on the summed weapons and the rank.
  made->damage = damage * risingByRank(1, TECHNIQUE_RANKS.charge.damagePerRank, skillRank(SkillType::Leap));
  if (hardest) made->parameters.m = hardest;
  made->isPhantom = true;
  // Made, held for the one blow, let go of: it never reaches a pack or the
  // ground.
  const ItemPtr before = part->equipped;
  const bool wieldedBefore = part->wielding;
  part->equipped = made;
  part->wielding = true;
  auto at = blowAt(a.encounter, h, a.target);
  at.attackingPart = part;
  at.item = made;
  at.attackAlreadySetup = true;
  at.meleeOnly = true;
  at.ignoreArmor = true;
  // Through the battle's fight, so the blow is heard by every hook a blow
  // has (the passives among them); with its part given it is one blow.
  a.encounter->fight(at);
  // Restored before the completion check, so that whatever ends the battle finds the host's own
  // equipment in the part.
  discardImprovised(part, before, wieldedBefore);
  a.encounter->checkBattleCompletion(a.encounter->_player);
}

// ------------------------------------------------------------ Breathe Fire

AbilityBreatheFire::AbilityBreatheFire() {
  // Tied to no job, so what the helper does not set for it follows here, its point cost and use
  // chance among them.
  activeTechnique(*this, "Breathe Fire", AbilityId::BreatheFire, JobType::None, Disposition::Harmful,
                  EffectFamily::Damage);
  doesntRequireTarget = true;
  canLearn = true;
  abilityPointCost = 2;
  useChance = 0.4;
}

void AbilityBreatheFire::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h) return;
  AbilityMold::act(a);
  addTurnCost(a.encounter, 2 * BASE_ATTACK_DELAY_PENALTY);
  if (!a.encounter) return;
  magic::playSpellCue("FlameBreath", 2500);
  // One spell object carries the name and the Fire element for the whole breath and is shared by
  // the attacks on all foes.
  auto spell = std::make_shared<magic::MagicMold>(MagicType::Nothing, h);
  spell->name = text::text("magic.abilities.breatheFire.spell");
  spell->element = Element::Fire;
  // The range is used as it stands: for a small host its ends cross.
  core::FloatRange range{5 * breathPower, 8 * h->size() * breathPower};
  // Each foe gets an attack of its own with a single target, so its name is spoken just before its
  // own hit.
  for (const auto& foe : livingEnemies(a.encounter)) {
    speech::speechManager().speak(foe->name());
    combat::MagicAttackAttributes m;
    m.caster = h;
    m.targets = {foe};
    m.damageRange = range;
    m.spell = spell;
    m.location = BodyLocation::Random;
    a.encounter->magicAttack(m);
  }
}

}  // namespace abilities
