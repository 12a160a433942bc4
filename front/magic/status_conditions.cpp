/*
 * Gives status conditions their spoken notices and their start and end. Applying speaks only when
 * the condition is fresh on the actor, and removing speaks only when endEffect() reports an ending
 * and the target is alive. Forcing conditions add control of the actor around this, and the speed
 * change replaces the texts with ones for its direction.
 */
#include "magic/status_conditions.h"

#include "actors/actor.h"
#include "content/text_names.h"
#include "speech/speech_manager.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace magic {

StatusCondition::StatusCondition(const char* familyName, double duration) : textFamily(familyName) {
  name = text::text(std::string("magic.conditions.") + textFamily + ".name");
  baseDuration = duration;
  // SpellTracker::applyOnHit() takes only OnHit templates, so a condition left at this type is
  // passed over there.
  activationType = ActivationType::Constant;
  procChance = 1;
}

// Builds the text key from family and key: "speedChange" with "noLongerSlowed" reads
// magic.conditions.speedChange.noLongerSlowed.
std::string StatusCondition::notice(const char* key, const actors::Actor& about) const {
  return text::text(std::string("magic.conditions.") + textFamily + "." + key, {{"name", about.name()}});
}

void StatusCondition::say(const char* key, const actors::Actor& about) const {
  speech::speechManager().speak(notice(key, about));
}

std::shared_ptr<ConditionMold> StatusCondition::applyCondition(const ActorPtr& actor,
                                                               const std::shared_ptr<ConditionMold>& condition) {
  // A target set beforehand is kept.
  if (!target) target = actor;
  if (actor && freshOn(*actor)) say("applied", *actor);
  return condition;
}

void StatusCondition::remove() {
  if (endEffect() && targetAlive()) say("removed", *target);
}

std::shared_ptr<ConditionMold> ForcingCondition::applyCondition(const ActorPtr& actor,
                                                                const std::shared_ptr<ConditionMold>& condition) {
  StatusCondition::applyCondition(actor, condition);
  // An actor already run by the AI is left as it is and tookControl stays false, so the end of the
  // condition does not hand a monster over to the player.
  if (actor && !actor->aiOnly) {
    actor->aiOnly = true;
    actor->forcedAI = true;
    tookControl = true;
  }
  return condition;
}

void ForcingCondition::remove() {
  // Read before the base remove(), which ends the effect. Control goes back only once, and before
  // the notice is spoken.
  bool wasActive = effect && effect->active;
  if (wasActive && tookControl && target) {
    target->forcedAI = false;
    target->aiOnly = false;
    tookControl = false;
  }
  StatusCondition::remove();
}

std::shared_ptr<ConditionMold> ConditionSpeedChange::applyCondition(const ActorPtr& actor,
                                                                    const std::shared_ptr<ConditionMold>& condition) {
  if (!target) target = actor;
  // The name depends on the direction, so it is set when the condition is applied.
  name = db::abilityName(slows() ? "Slow" : "Haste");
  if (actor && freshOn(*actor))
    speech::speechManager().speak(text::text(slows() ? "magic.conditions.speedChange.slowed"
                                                     : "magic.conditions.speedChange.hastened",
                                             {{"name", text::trimmedName(*actor)}}));
  return condition;
}

void ConditionSpeedChange::remove() {
  if (endEffect() && targetAlive()) say(slows() ? "noLongerSlowed" : "noLongerHastened", *target);
}

}  // namespace magic
