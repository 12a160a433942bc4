/*
 * Poisons an actor and, each time the poison acts, takes hit points from the poisoned parts and
 * from the whole body together. Both ways of poisoning test resistance and then search the
 * tracker's conditions for a live poison: one that is found is reinforced, otherwise poisonWith()
 * makes a new one. A null result therefore means there is no new condition to track, not that
 * nothing changed.
 */
#include "magic/poison.h"

#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "magic/seams.h"
#include "magic/spell_tracker.h"

namespace magic {

double poisonScale(const actors::Actor& actor) {
  // At 400 maximum hit points the scale is the square root of 0.25, or 0.5, so with power 0.15 a
  // part of 40 loses 3 and not 6. At exactly 100 both forms give 1, so there is no jump.
  return actor.maxHP <= POISON_SCALE_HP ? 1 : std::sqrt(100 / actor.maxHP);
}

std::shared_ptr<ConditionPoison> activePoisonOn(const actors::Actor& actor) {
  for (const auto& [effect, condition] : SpellTracker::conditions())
    if (effect && effect->active && effect->duration > 0 && effect->lists(&actor))
      if (auto poison = std::dynamic_pointer_cast<ConditionPoison>(condition)) return poison;
  return nullptr;
}

ConditionPoison::ConditionPoison() : Affliction("poison", true) {
  activationType = ActivationType::OnHit;
  frequency = 100;
  baseDuration = 1000;
  basePower = 0.15;
  procChance = 1;
  weaponProcChance = 0.05;
  weaponAquireChance = 0.7;
  weaponCondition = WeaponCondition::Poison;
  effect = effectOn(nullptr, SpellEffectType::Poison, basePower, 1000, true);
  effect->fadesAfterBattle = true;
}

std::shared_ptr<ConditionMold> ConditionPoison::poisonWith(const ActorPtr& actor, const PartPtr& start, double power,
                                                          double duration) {
  auto made = std::make_shared<ConditionPoison>();
  made->basePower = power;
  made->generalResistance = generalResistance;
  made->target = actor;
  made->targetPart = start;
  made->effect = made->effectOn(actor, SpellEffectType::Poison, power, duration, true);
  if (made->freshOn(*actor)) made->say("applied", *actor);
  return made;
}

std::shared_ptr<ConditionMold> ConditionPoison::apply(const ActorPtr& actor) {
  // Resistance comes first, so a resisted dose does not lengthen a poison already at work.
  if (!actor || resisted(*actor, SpellEffectType::Poison, "resists")) return nullptr;
  if (auto poison = activePoisonOn(*actor)) {
    poison->reinforce(*actor, targetPart, 800);
    return nullptr;
  }
  return poisonWith(actor, targetPart, basePower, 800);
}

std::shared_ptr<ConditionMold> ConditionPoison::applyToPart(const ActorPtr& actor, const PartPtr& part,
                                                           const std::shared_ptr<ConditionMold>& tmpl) {
  const ConditionMold& from = tmpl ? *tmpl : *this;
  if (!actor || resisted(*actor, SpellEffectType::Poison, "resists")) return nullptr;
  if (auto poison = activePoisonOn(*actor)) {
    poison->reinforce(*actor, part, from.baseDuration);
    return nullptr;
  }
  return poisonWith(actor, part, from.basePower, from.baseDuration);
}

void ConditionPoison::reinforce(const actors::Actor& actor, const PartPtr& part, double duration) {
  // With 300 units left a dose of 800 gives 800; with 900 left it stays 900.
  if (effect) effect->duration = std::max(effect->duration, duration);
  // While poisonedParts is still empty, a second dose changes the duration and adds no part.
  if (poisonedParts.empty() || !part || !inBody(actor, part.get()) || !usable(*part)) return;
  if (std::find(poisonedParts.begin(), poisonedParts.end(), part) != poisonedParts.end()) return;
  say("seeps", actor, part->displayName());
  poisonedParts.push_back(part);
}

void ConditionPoison::actNow() {
  // A target that may not take damage now skips this action; the poison itself stays.
  if (target && !seams().mayTakeDamage(*target)) return;
  const double power = basePower;
  eatParts(poisonedParts, {"fallsOff", "withers", "dies", "spreads"}, "seeps",
           [power](actors::Actor& victim, actors::Part& part) {
             double loss = part.maxHP * power * poisonScale(victim);
             // The body loses no more than the part still had: with a loss of 3 and 2 left, the
             // body loses 2 and the part ends at -1. A part already below zero costs the body
             // nothing, because of the lower bound of 0.
             victim.hp -= std::max(0.0, std::min(loss, part.hp));
             part.hp -= loss;
             return true;
           });
}

}  // namespace magic
