/*
 * Puts rage, a guard over a friend or concealment on a fighter as a tracked condition. Each
 * technique pairs shouldNotBeUsed, which judges whether to use it and may pick a target, with act,
 * which makes its own checks, calls AbilityMold::act, builds the condition and adds the turn cost.
 * Rage and Protect start theirs through startBattleCondition, while Hide takes a ready one from
 * ConditionHidden. The spell tracker is the shared state: Protect finds its earlier guard there by
 * instigator and effect type.
 */
#include "abilities/support_techniques.h"

#include "abilities/technique_ranks.h"
#include "actors/actor.h"
#include "actors/job.h"
#include "combat/battle_conditions.h"
#include "combat/encounter.h"
#include "magic/condition_mold.h"
#include "magic/generic_condition.h"
#include "magic/marker_conditions.h"
#include "magic/spell_effect.h"
#include "magic/spell_tracker.h"
#include "text/text.h"

namespace abilities {

// Wraps the condition in a new effect, applies it and then tracks it. The instigator is left to
// the caller and must be set on the condition beforehand: caster goes only into the effect, while
// instigatedBy matches on the condition's instigator.
std::shared_ptr<magic::ConditionMold> startBattleCondition(const std::shared_ptr<magic::ConditionMold>& c,
                                                           SpellEffectType type, const char* effectName,
                                                           const ActorPtr& on, const ActorPtr& caster,
                                                           double duration) {
  auto e = std::make_shared<magic::SpellEffect>();
  e->id = magic::nextSpellId();
  e->name = effectName;
  e->effects.set(type, 0);
  e->duration = duration;
  e->targets = {on};
  e->caster = caster;
  e->fadesAfterBattle = true;
  c->target = on;
  c->effect = e;
  c->applyCondition(on, c);
  magic::spellTracker().trackCondition(c);
  return c;
}

namespace {

// The active conditions the host instigated whose effect holds the type.
std::vector<std::shared_ptr<magic::ConditionMold>> instigatedBy(const actors::Actor& host, SpellEffectType type) {
  // The host is matched by address, so a copy of the same actor would not count. The result is a
  // separate list of shared pointers, which lets a caller remove effects from the tracker while
  // walking it.
  std::vector<std::shared_ptr<magic::ConditionMold>> out;
  for (const auto& [effect, c] : magic::SpellTracker::conditions())
    if (effect && effect->active && c && c->instigator.get() == &host && effect->holds(type)) out.push_back(c);
  return out;
}

}  // namespace

// ------------------------------------------------------------ Rage

AbilityRage::AbilityRage() {
  activeTechnique(*this, "Rage", AbilityId::Rage, JobType::Barbarian, Disposition::Beneficial, EffectFamily::Buff);
  relatedSkills = {SkillType::Rage};
  doesntRequireTarget = true;
}

bool AbilityRage::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  return standardFailures(battle) || combat::effectOn(SpellEffectType::Rage, *h);
}

void AbilityRage::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h) return;
  // Checked ahead of AbilityMold::act, so a second rage is refused without a turn cost and the
  // damage changes do not pile up.
  if (combat::effectOn(SpellEffectType::Rage, *h))
    return refuse(text::text("magic.abilities.rage.alreadyEnraged", {{"name", h->name()}}));
  AbilityMold::act(a);
  int32_t rank = skillRank(SkillType::Rage);
  const auto& r = TECHNIQUE_RANKS.rage;
  auto c = std::make_shared<magic::GenericCondition>();
  c->activeTurns = 3;
  c->appliedMessage = text::text("magic.abilities.rage.enraged", {{"name", h->name()}});
  c->removedMessage = text::text("magic.abilities.rage.noLonger", {{"name", h->name()}});
  c->affectsMeleeDamageOffensively = true;
  // The same skill rank feeds both melee figures, one rising with it for damage dealt and one
  // falling with it for damage taken.
  c->meleeDamageChangeOffensively = risingByRank(r.dealt, r.dealtPerRank, rank);
  c->affectsMeleeDamageDefensively = true;
  c->meleeDamageChangeDefensively = fallingByRank(r.taken, r.takenCutPerRank, rank);
  c->neverExpires = true;
  c->instigator = h;
  startBattleCondition(c, SpellEffectType::Rage, "Rage", h, h, 100000);
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
}

// ------------------------------------------------------------ Protect

double protectPriority(const actors::Actor& friendActor) {
  // This test has to come first, since front() on an empty job list is undefined. Only the first
  // job counts, so a friend whose second job is Healer gains nothing from it.
  if (!friendActor.hasJob()) return 0.5;
  switch (friendActor.job.front()->type) {
    case JobType::Healer: return 0;
    case JobType::Necromancer: return 0.1;
    case JobType::Shaman: return 0.2;
    case JobType::Trickster: return 0.3;
    default: return 0.5;
  }
}

AbilityProtect::AbilityProtect() {
  activeTechnique(*this, "Protect", AbilityId::Protect, JobType::Paladin, Disposition::Beneficial,
                  EffectFamily::Buff);
  relatedSkills = {SkillType::Protect};
}

bool AbilityProtect::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  // A host already guarding someone passes over the technique here, although act would accept it
  // and move the guard to the new target.
  if (standardFailures(battle) || !instigatedBy(*h, SpellEffectType::Protect).empty()) return true;
  ActorPtr best;
  double bestValue = 0;
  for (const auto& f : livingFriends(battle)) {
    if (f == h) continue;
    // The job figure is subtracted, so a lower one wins. With a healthRatio of 0.5 for both, a
    // Healer scores 0.5 and a friend without a job scores 0.
    double value = f->healthRatio() - protectPriority(*f);
    // Testing best lets the first candidate in even with a negative score, such as 0.3 - 0.5 =
    // -0.2, which would otherwise lose to the starting 0. On equal scores the earlier friend
    // stays.
    if (!best || value > bestValue) best = f, bestValue = value;
  }
  if (!best) return true;
  preferredTarget = best;
  return false;
}

void AbilityProtect::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h) return;
  if (a.target == h) return refuse(text::text("magic.abilities.protect.notSelf", {{"name", h->name()}}));
  if (refuseGoneTarget(a.target)) return;
  // Any earlier guard by this host is announced as over and removed before the new one starts, so
  // a protector covers one friend at a time. This comes after the refusals, so a rejected target
  // leaves the old guard standing.
  for (const auto& old : instigatedBy(*h, SpellEffectType::Protect)) {
    speak("magic.abilities.protect.stops",
          {{"name", h->name()}, {"target", old->target ? old->target->name() : std::string()}});
    magic::spellTracker().removeEffect(old->effect);
  }
  AbilityMold::act(a);
  const auto& r = TECHNIQUE_RANKS.protect;
  // Kept in the member as well, so the value goes into the copy made below and into the saved
  // fields.
  damageMultiplier = fallingByRank(r.taken, r.takenCutPerRank, skillRank(SkillType::Protect));
  // The battle reads the multiplier of the blows turned onto the protector
  // from the acting copy's power.
  basePower = damageMultiplier;
  auto c = std::make_shared<magic::GenericCondition>();
  c->activeTurns = 2;
  c->appliedMessage = text::text("magic.abilities.protect.protected", {{"target", a.target->name()}, {"name", h->name()}});
  c->removedMessage = text::text("magic.abilities.protect.noLonger", {{"target", a.target->name()}, {"name", h->name()}});
  c->instigator = h;
  // The copy must be made after damageMultiplier and basePower are set, because it holds them as
  // they are at this moment. Using this ability again later does not alter the copy.
  c->actingAbility = clone();
  c->neverExpires = true;
  // The two flags cover both ends of the guard: the protector's death and the death of the one
  // protected.
  c->fadesWhenInstigatorDies = true;
  c->removesOnDeath = true;
  startBattleCondition(c, SpellEffectType::Protect, "Protect", a.target, h, 100000);
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
}

// ------------------------------------------------------------ Hide

AbilityHide::AbilityHide() {
  activeTechnique(*this, "Hide", AbilityId::Hide, JobType::Thief, Disposition::Neutral, EffectFamily::Buff);
  relatedSkills = {SkillType::Hide};
  doesntRequireTarget = true;
}

bool AbilityHide::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  if (standardFailures(battle) || combat::effectOn(SpellEffectType::Hidden, *h)) return true;
  int32_t seen = 0;
  // The host is not hidden at this point, so it counts itself when livingFriends lists it. A count
  // of 1 then means nobody else would stay in view; with one other unhidden friend the count is 2
  // and hiding is allowed.
  for (const auto& f : livingFriends(battle))
    if (!combat::effectOn(SpellEffectType::Hidden, *f)) ++seen;
  return seen <= 1;
}

void AbilityHide::act(const magic::AbilityAttributes& a) {
  // Cleared before any early return, so a value left by an earlier use does not carry over.
  aborted = false;
  auto h = self();
  if (!h) return;
  // Tested before the general failures so that an actor already hidden gets the message that fits.
  if (combat::effectOn(SpellEffectType::Hidden, *h))
    return refuse(text::text("magic.abilities.hide.alreadyHidden", {{"name", h->name()}}));
  if (standardFailures(a.encounter)) return refuse(text::text("magic.abilities.hide.cannotNow"));
  AbilityMold::act(a);
  // The first torso found carries the condition; a body without one gets it on the actor as a
  // whole.
  std::shared_ptr<actors::Part> torso;
  for (const auto& p : h->body)
    if (p->type == BodyPartType::Torso) {
      torso = p;
      break;
    }
  magic::ConditionHidden maker;
  auto c = torso ? maker.applyToPart(h, torso, nullptr) : maker.apply(h);
  // The maker can return nothing. Nothing is tracked then, but the turn cost below is still added.
  if (c) magic::spellTracker().trackCondition(c);
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
}

}  // namespace abilities
