/*
 * Puts a rot on an actor and lets it eat body parts over time. Both ways of applying it pass the
 * same gates, no rot active yet and no resistance, and then build a separate condition through
 * rotWith. The periodic action works only while that condition's effect is active.
 */
#include "magic/zombie_rot.h"

#include <algorithm>

#include "actors/actor.h"
#include "core/random.h"
#include "magic/seams.h"
#include "magic/spell_tracker.h"

namespace magic {

ConditionZombieRot::ConditionZombieRot() : Affliction("zombieRot", true) {
  activationType = ActivationType::OnHit;
  frequency = 300;
  baseDuration = 2000;
  neverExpires = true;
  basePower = 1;
  procChance = 0.9;
  weaponProcChance = 0.05;
  weaponAquireChance = 1;
  weaponCondition = WeaponCondition::ZombieRot;
}

// Power and chance come from the arguments, but generalResistance comes from this object.
std::shared_ptr<ConditionMold> ConditionZombieRot::rotWith(const ActorPtr& actor, const PartPtr& start, double power,
                                                          double chance) {
  auto made = std::make_shared<ConditionZombieRot>();
  made->basePower = power;
  made->rotChance = chance;
  made->generalResistance = generalResistance;
  made->target = actor;
  made->targetPart = start;
  made->effect = made->effectOn(actor, SpellEffectType::ZombieRot, power, 300, true);
  if (made->freshOn(*actor)) made->say("applied", *actor);
  return made;
}

std::shared_ptr<ConditionMold> ConditionZombieRot::apply(const ActorPtr& actor) {
  if (!actor || SpellTracker::staticEffectActiveOnActor(SpellEffectType::ZombieRot, actor.get())) return nullptr;
  if (resisted(*actor, SpellEffectType::ZombieRot, "resists")) return nullptr;
  return rotWith(actor, targetPart, basePower, rotChance);
}

std::shared_ptr<ConditionMold> ConditionZombieRot::applyToPart(const ActorPtr& actor, const PartPtr& part,
                                                              const std::shared_ptr<ConditionMold>& tmpl) {
  if (!actor || SpellTracker::staticEffectActiveOnActor(SpellEffectType::ZombieRot, actor.get())) return nullptr;
  if (resisted(*actor, SpellEffectType::ZombieRot, "resists")) return nullptr;
  // A template of another class still lends its power, while the chance then comes from this
  // object.
  const auto* rot = dynamic_cast<const ConditionZombieRot*>(tmpl.get());
  return rotWith(actor, part, tmpl ? tmpl->basePower : basePower, rot ? rot->rotChance : rotChance);
}

void ConditionZombieRot::actNow() {
  if (!effect || !effect->active || (target && !seams().mayTakeDamage(*target))) return;
  const double chance = rotChance;
  eatParts(rottenParts, {"rotsOff", "rotsAway", "dies", "spreads"}, nullptr,
           [chance](actors::Actor& victim, actors::Part& part) {
             // With a chance of 0.1, a draw of 0.25 spares the part and 0.07 rots it.
             double draw = core::randomFloat(0, 1);
             if (draw > chance) return false;
             // The victim loses only what the part still had: a part at 3 of 8 costs 3 and ends at
             // -5.
             victim.hp -= std::max(0.0, std::min(part.hp, part.maxHP));
             part.hp -= part.maxHP;
             return true;
           });
}

}  // namespace magic
