/*
 * Builds the condition and runs its healing. apply leaves this object as a template and makes a
 * separate condition for the actor, while actNow heals part by part and rebuilds the actor's total
 * from the parts.
 */
#include "magic/regeneration.h"

#include <algorithm>

#include "actors/actor.h"

namespace magic {

ConditionRegeneration::ConditionRegeneration() : Affliction("regeneration", false) {
  activationType = ActivationType::Constant;
  frequency = 100;
  baseDuration = 1000;
  basePower = 1;
  procChance = 1;
}

std::shared_ptr<ConditionMold> ConditionRegeneration::apply(const ActorPtr& actor) {
  if (!actor) return nullptr;
  auto made = std::make_shared<ConditionRegeneration>();
  made->baseRegenerationPercentage = baseRegenerationPercentage;
  made->regeneratePercentage = regeneratePercentage;
  made->regenerationBaseImprovement = regenerationBaseImprovement;
  made->justApplied = true;
  made->target = actor;
  made->effect =
      made->effectOn(actor, SpellEffectType::Regeneration, regeneratePercentage, made->baseDuration, true);
  if (made->freshOn(*actor)) made->say("applied", *actor);
  return made;
}

void ConditionRegeneration::actNow() {
  if (!target) return;
  double sum = 0;
  for (const auto& part : target->body) {
    if (!part || !usable(*part)) continue;
    // With a maximum of 40 and a share of 0.05 a part gains 2; at 39 the cap stops it at 40.
    part->hp = std::min(part->maxHP, part->hp + part->maxHP * regeneratePercentage);
    sum += part->hp;
  }
  // The total is replaced, not added to, so unusable parts contribute nothing to it.
  target->hp = sum;
}

}  // namespace magic
