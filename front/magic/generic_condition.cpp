/*
 * Takes its name and messages from the condition it is applied with, and on removal undoes a charm
 * and starts whatever its maker set to follow.
 */
#include "magic/generic_condition.h"

#include "actors/actor.h"
#include "combat/ai.h"
#include "content/text_names.h"
#include "magic/seams.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {

GenericCondition::GenericCondition() {
  name = text::text("magic.conditions.generic.name");
  baseDuration = 200;
  activationType = ActivationType::Constant;
  procChance = 1;
}

std::shared_ptr<ConditionMold> GenericCondition::applyCondition(const ActorPtr& actor,
                                                                const std::shared_ptr<ConditionMold>& condition) {
  if (!target) target = actor;
  if (condition) {
    // The effect's name is written into the condition passed in, so the caller's object changes
    // too, and is then copied from there.
    if (condition->name == text::text("magic.conditions.generic.name") && condition->effect &&
        !condition->effect->name.empty())
      condition->name = db::abilityName(condition->effect->name);
    name = condition->name;
    appliedMessage = condition->appliedMessage;
    removedMessage = condition->removedMessage;
  }
  if (actor && freshOn(*actor) && !appliedMessage.empty()) speech::speechManager().speak(appliedMessage);
  return condition;
}

void GenericCondition::remove() {
  // endEffect tells whether the effect was still active, so a second call stops here and nothing
  // below happens twice.
  bool wasActive = endEffect();
  if (!wasActive) return;
  if (targetAlive() && !removedMessage.empty()) speech::speechManager().speak(removedMessage);
  if (effect->holds(SpellEffectType::Charmed) && target) {
    // The flag is flipped, not cleared, so it comes back to its former value only if the charm
    // flipped it once.
    if (target->ai) target->ai->targetNPC = !target->ai->targetNPC;
    // A charm's maker hands only a target the player led to the AI, and
    // sets both flags; kept, aiOnly would leave a hero computer-led.
    if (target->forcedAI) {
      target->forcedAI = false;
      target->aiOnly = false;
    }
  }
  if (appliesConditionOnCompletion && conditionToApply) seams().delayCondition(encounter, conditionToApply);
  if (removeMethod) removeMethod();
}

}  // namespace magic
