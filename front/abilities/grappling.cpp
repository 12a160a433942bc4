/*
 * Bash is a move of its own, while the other three turn on one hold. Grapple starts a condition
 * with its user as instigator, and findGrapple looks that condition up in the spell tracker
 * whenever it is needed, so no ability keeps a pointer to it. Grab Weapon and Head-Butt work on
 * whoever is held, not on the target passed in, and end the hold whether or not they succeed.
 * Checks that can refuse a move run before the base act.
 */
#include "abilities/grappling.h"

#include <algorithm>

#include "abilities/technique_ranks.h"
#include "actors/actor.h"
#include "actors/part.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "items/inventory.h"
#include "items/item.h"
#include "actors/actor_deps.h"
#include "items/item_maker.h"
#include "items/material.h"
#include "items/party_items.h"
#include "magic/spell_effect.h"
#include "magic/spell_tracker.h"
#include "magic/status_conditions.h"
#include "abilities/support_techniques.h"
#include "text/text.h"

namespace abilities {

// Gives the first active hold whose instigator is the host. A hold on a dead target is passed
// over, so callers can use the target of a result without testing it.
std::shared_ptr<magic::ConditionMold> findGrapple(const actors::Actor& host) {
  for (const auto& [effect, c] : magic::SpellTracker::conditions())
    if (effect && effect->active && c && c->instigator.get() == &host && effect->holds(SpellEffectType::Grapple) &&
        c->target && !c->target->dead)
      return c;
  return nullptr;
}

namespace {

bool hasUsableLimb(const actors::Actor& a) {
  return std::any_of(a.body.begin(), a.body.end(), [](const auto& p) { return p->canWield && !p->useless; });
}

std::shared_ptr<actors::Part> usableHead(const actors::Actor& a) {
  for (const auto& p : a.body)
    if (p->type == BodyPartType::Head && !p->useless && !p->severed) return p;
  return nullptr;
}

// Natural weapons are left out, since they can't be taken away. An item is listed once for each
// part that wields it.
std::vector<std::shared_ptr<items::Item>> heldItems(const actors::Actor& a) {
  std::vector<std::shared_ptr<items::Item>> out;
  for (const auto& p : a.body)
    if (p->wielding && p->equipped && !p->equipped->isBodyWeapon) out.push_back(p->equipped);
  return out;
}

// Removes the whole effect behind the hold, after which findGrapple no longer finds it; a missing
// hold is ignored.
void endHold(const std::shared_ptr<magic::ConditionMold>& hold) {
  if (hold && hold->effect) magic::spellTracker().removeEffect(hold->effect);
}

}  // namespace

// ------------------------------------------------------------ Bash

AbilityBash::AbilityBash() {
  activeTechnique(*this, "Bash", AbilityId::Bash, JobType::Brawler, Disposition::Harmful, EffectFamily::Damage);
  relatedSkills = {SkillType::Bash};
}

bool AbilityBash::shouldNotBeUsed(combat::Encounter* battle) {
  if (standardFailures(battle)) return true;
  auto foes = livingEnemies(battle);
  ActorList standing, unhidden;
  for (const auto& f : foes)
    if (!magic::SpellTracker::staticEffectActiveOnActor(SpellEffectType::Hidden, f.get())) unhidden.push_back(f);
  // Hidden foes are considered only when nobody is in plain view. If the visible ones are all
  // sitting, the move is held back and no hidden foe is picked instead.
  if (unhidden.empty()) unhidden = foes;
  for (const auto& f : unhidden)
    if (f->bodyPosition != BodyPosition::Sitting) standing.push_back(f);
  if (standing.empty()) return true;
  preferredTarget = *core::pick(standing);
  return false;
}

void AbilityBash::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h || refuseGoneTarget(a.target)) return;
  const ActorPtr& t = a.target;
  if (t->bodyPosition == BodyPosition::Sitting)
    return refuse(text::text("magic.abilities.bash.alreadyDown", {{"name", t->name()}}));
  AbilityMold::act(a);
  const auto& r = TECHNIQUE_RANKS.bash;
  double threshold = h->mass() * risingByRank(r.massMultiplier, r.massPerRank, skillRank(SkillType::Bash));
  // The chance that a hit merely glances is the target's mass over the threshold: 100 against 200
  // gives 0.5, and a target at or above the threshold gives 1 or more. A threshold of 0 counts as
  // a sure glance and avoids the division.
  double glance = threshold > 0 ? t->mass() / threshold : 1;
  // Equal coordination gives a miss chance of 0.25, and a target with twice the user's gives 0.5.
  // A user without coordination gets 1.
  double miss = h->currentCoordination > 0 ? 0.25 * t->currentCoordination / h->currentCoordination : 1;
  text::Params p{{"name", h->name()}, {"target", t->name()}};
  // Two separate draws: with a miss chance of 0.25 and a glance chance of 0.5, even draws from 0
  // to 1 floor the target 0.75 * 0.5 = 0.375 of the time.
  if (core::nextRandom() > miss) {
    if (core::nextRandom() < glance) {
      speak("magic.abilities.bash.light", p);
    } else {
      // The message depends on whether the target is still flying, so it is spoken before the flag
      // is cleared.
      speak(t->flying ? "magic.abilities.bash.outOfTheAir" : "magic.abilities.bash.toTheGround", p);
      t->flying = false;
      t->bodyPosition = BodyPosition::Sitting;
    }
  } else {
    speak("magic.abilities.bash.missed", p);
  }
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
}

// ------------------------------------------------------------ Grapple

AbilityGrapple::AbilityGrapple() {
  activeTechnique(*this, "Grapple", AbilityId::Grapple, JobType::Brawler, Disposition::Harmful,
                  EffectFamily::Debuff);
  relatedSkills = {SkillType::Grapple};
}

// The largest size the user can hold, growing with rank: size 6 at a ratio of 1.5 reaches 9, so a
// target of 9 fits and one of 10 doesn't. Without a user it is 0.
double AbilityGrapple::reach() const {
  auto h = self();
  const auto& r = TECHNIQUE_RANKS.grapple;
  return (h ? h->size() : 0) * risingByRank(r.sizeRatio, r.sizeRatioPerRank, skillRank(SkillType::Grapple));
}

bool AbilityGrapple::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  // A user who already holds someone isn't offered a new grapple here; act, when called anyway,
  // lets go of the old one first.
  if (standardFailures(battle) || findGrapple(*h)) return true;
  ActorList fits;
  for (const auto& f : livingEnemies(battle))
    if (f != h && f->size() <= reach()) fits.push_back(f);
  if (fits.empty()) return true;
  preferredTarget = *core::pick(fits);
  return false;
}

void AbilityGrapple::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h || refuseGoneTarget(a.target)) return;
  const ActorPtr& t = a.target;
  // Tested before the old grip is broken, so a refusal leaves the present hold as it was.
  if (t->size() > reach())
    return refuse(text::text("magic.abilities.grapple.tooLarge", {{"target", t->name()}, {"name", h->name()}}));
  // Runs until no hold is found, so endHold must really take the condition out of the tracker's
  // reach or the loop would not end.
  while (auto old = findGrapple(*h)) {
    speak("magic.abilities.grapple.breaksGrip", {{"name", h->name()}, {"target", old->target->name()}});
    endHold(old);
  }
  AbilityMold::act(a);
  const auto& r = TECHNIQUE_RANKS.grapple;
  auto c = std::make_shared<magic::ConditionGrapple>();
  c->activeTurns = 20;
  c->missedTurns = 3;
  c->hasChanceToMissTurn = true;
  c->chanceToMissTurn = risingByRank(r.missTurnChance, r.missTurnPerRank, skillRank(SkillType::Grapple));
  c->missedTurnMessage = text::text("magic.abilities.grapple.missedTurn", {{"target", t->name()}, {"name", h->name()}});
  c->affectsMeleeAccuracyDefensively = true;
  c->meleeAccuracyChangeDefensively = 0.01;
  c->neverExpires = true;
  c->hasPrecondition = true;
  c->precondition = text::text("magic.abilities.grapple.precondition", {{"name", h->name()}});
  c->fadesWhenInstigatorDies = true;
  // The instigator is what findGrapple matches on; without it the moves made from a hold would not
  // find this one.
  c->instigator = h;
  c->preventedAbilities = {AbilityId::Hide};
  c->removesOnDeath = true;
  // The Grapple type given here is the other half of that match. The held foe is the target and
  // the user the caster.
  startBattleCondition(c, SpellEffectType::Grapple, "Grapple", t, h, 100000);
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
}

namespace {

// A move made from a hold shows only while the host holds someone, aimed
// at the one held.
bool aimAtTheHeld(Technique& t) {
  auto h = t.self();
  auto hold = h ? findGrapple(*h) : nullptr;
  if (!hold) return false;
  t.preferredTarget = hold->target;
  return true;
}

}  // namespace

// ------------------------------------------------------------ Grab Weapon

AbilityGrappleDisarm::AbilityGrappleDisarm() {
  activeTechnique(*this, "Grab Weapon", AbilityId::GrappleDisarm, JobType::Brawler, Disposition::Harmful,
                  EffectFamily::Debuff);
  relatedSkills = {SkillType::GrabWeapon};
  isCompoundAbility = true;
}

bool AbilityGrappleDisarm::shouldShowUpInMenu(magic::SpellTracker&) { return aimAtTheHeld(*this); }

bool AbilityGrappleDisarm::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  if (standardFailures(battle) || !hasUsableLimb(*h)) return true;
  auto hold = findGrapple(*h);
  // The hold is tested first, as the list of weapons is read from its target.
  if (!hold || heldItems(*hold->target).empty()) return true;
  preferredTarget = hold->target;
  return false;
}

void AbilityGrappleDisarm::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h) return;
  if (!hasUsableLimb(*h)) return refuse(text::text("magic.abilities.grabWeapon.noLimbs", {{"name", h->name()}}));
  auto hold = findGrapple(*h);
  if (!hold) return refuse(text::text("magic.abilities.hide.cannotNow"));
  ActorPtr foe = hold->target;
  auto items = heldItems(*foe);
  if (items.empty()) return refuse(text::text("magic.abilities.grabWeapon.noWeapons", {{"name", foe->name()}}));
  // The caller's attributes are read-only, so a copy carries the held foe to the base act in place
  // of the target that was passed.
  magic::AbilityAttributes paid = a;
  paid.target = foe;
  AbilityMold::act(paid);
  const double hostStrength = h->currentStrength > 0 ? h->currentStrength : 1;
  // Equal strengths give a chance to fail of 0.5 before the rank lowers it; a foe at half the
  // user's strength gives 0.25. A user without strength counts as 1, which avoids dividing by
  // zero.
  double fail = 0.5 * foe->currentStrength / hostStrength *
                fallingByRank(1, TECHNIQUE_RANKS.grabWeapon.failCutPerRank, skillRank(SkillType::GrabWeapon));
  if (core::nextRandom() > fail) {
    auto weapon = *core::pick(items);
    speak("magic.abilities.grabWeapon.grabs", {{"name", h->name()}, {"weapon", weapon->name()}});
    // Taken off the foe's body first and then out of the inventory: the party's common one for a
    // player character, the foe's own otherwise. The local pointer keeps the weapon alive in
    // between.
    foe->remove(weapon);
    if (foe->isPlayerCharacter()) items::playerItemRemove(*weapon);
    else if (foe->inv) foe->inv->remove(*weapon);
    // A player character's prize goes to the party and is not equipped here; other users may take
    // it in hand at once.
    if (h->isPlayerCharacter()) {
      if (auto party = h->party()) items::playerItemAdd(*party, weapon);
    } else {
      if (h->inv) h->inv->add(weapon);
      // A weapon whose skill the user lacks stays in the inventory.
      if (weapon->useSkill == SkillType::None || h->hasSkill(weapon->useSkill)) {
        auto wielded = heldItems(*h);
        double worth = 0;
        // Averages the comparison over what is in hand: 1.5 and 0.8 give 1.15, so the weapon is
        // equipped, while 1.2 and 0.6 give 0.9 and it is not.
        for (const auto& w : wielded) worth += weapon->isBetter(*w);
        if (wielded.size() > 1) worth /= static_cast<double>(wielded.size());
        // With nothing in hand any weapon is better than none.
        if (wielded.empty() || worth > 1) {
          h->equip(weapon);
          speak("magic.abilities.grabWeapon.equips", {{"name", h->name()}, {"weapon", weapon->name()}});
        }
      }
    }
  } else {
    speak("magic.abilities.grabWeapon.fails", {{"name", h->name()}});
  }
  endHold(hold);
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
}

// ------------------------------------------------------------ Head-Butt

AbilityHeadButt::AbilityHeadButt() {
  activeTechnique(*this, "Head-Butt", AbilityId::HeadButt, JobType::Brawler, Disposition::Harmful,
                  EffectFamily::Damage);
  relatedSkills = {SkillType::HeadButt};
  isCompoundAbility = true;
}

bool AbilityHeadButt::shouldShowUpInMenu(magic::SpellTracker&) { return aimAtTheHeld(*this); }

bool AbilityHeadButt::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  if (standardFailures(battle) || !usableHead(*h)) return true;
  auto hold = findGrapple(*h);
  if (!hold) return true;
  preferredTarget = hold->target;
  return false;
}

void AbilityHeadButt::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h) return;
  auto head = usableHead(*h);
  if (!head) return refuse(text::text("magic.abilities.headButt.noHead", {{"name", h->name()}}));
  auto hold = findGrapple(*h);
  if (!hold) return refuse(text::text("magic.abilities.hide.cannotNow"));
  ActorPtr foe = hold->target;
  magic::AbilityAttributes paid = a;
  paid.target = foe;
  AbilityMold::act(paid);
  // The blow goes through the ordinary attack code, which needs a weapon, so a club is made for it
  // and its damage replaced by one taken from rank and strength.
  items::WeaponAttributes order;
  order.type = WeaponType::Club;
  order.quality = 1;
  order.creator = h->race ? h->race->monsterType() : MonsterType::Unspecified;
  auto club = actors::actorDeps().itemMaker()->weapon(order);
  if (club && a.encounter) {
    const auto& r = TECHNIQUE_RANKS.headButt;
    club->damage = risingByRank(r.damage, r.damagePerRank, skillRank(SkillType::HeadButt)) * h->currentStrength;
    // A fresh material receives a copy of the first body part's, so that hardening the club leaves
    // the user's body unchanged.
    auto material = std::make_shared<items::Material>();
    if (!h->body.empty() && h->body.front()->m) *material = *h->body.front()->m;
    double helmet = head->wearing && head->worn ? head->worn->parameters.defenseHardness() : 0;
    // A worn helmet adds its defence hardness and a bare head adds 1: a base of 2 becomes 7 under
    // a helmet of 5, or 3 without.
    material->hardness += head->wearing && head->worn ? helmet : 1;
    club->parameters.m = material;
    club->isPhantom = true;
    // Held by the head for this one blow, then let go of.
    const auto before = head->equipped;
    const bool wielded = head->wielding;
    head->equipped = club;
    head->wielding = true;
    auto at = combat::newAttackAttributes();
    at.attacker = h;
    at.defender = foe;
    at.encounter = a.encounter;
    at.attackingPart = head;
    at.item = club;
    at.attackAlreadySetup = true;
    at.cantMiss = true;
    // Aims at the foe's first head. Without one the part stays unset and the location falls back
    // to random.
    for (const auto& p : foe->body)
      if (p->type == BodyPartType::Head) {
        at.targetPart = p;
        break;
      }
    at.location = at.targetPart ? at.targetPart->location : BodyLocation::Random;
    a.encounter->doAttack(at);
    // Puts back whatever the head held before. Nothing between the swap and this point may return
    // early, or the club would stay in place.
    head->equipped = before;
    head->wielding = wielded;
  }
  // The grip is lost even when no club or encounter was there to strike with.
  endHold(hold);
  // The blow may have felled the last foe, so the battle is asked here whether it is over.
  if (a.encounter) a.encounter->checkBattleCompletion(a.encounter->_player);
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
}

}  // namespace abilities
