/*
 * Supplies the defaults that concrete conditions build on: makers that answer a blank condition
 * rather than null, delivery of death and turn events to listeners, and small checks on target and
 * effect. The effect's active flag carries the condition's life, and endEffect clears it.
 */
#include "magic/condition_mold.h"

#include "actors/actor.h"
#include "magic/spell_tracker.h"

namespace magic {

std::shared_ptr<ConditionMold> ConditionMold::apply(const ActorPtr& actor) {
  (void)actor;
  return std::make_shared<ConditionMold>();
}

std::shared_ptr<ConditionMold> ConditionMold::applyToPart(const ActorPtr& actor,
                                                          const std::shared_ptr<actors::Part>& part,
                                                          const std::shared_ptr<ConditionMold>& tmpl) {
  (void)actor, (void)part, (void)tmpl;
  return std::make_shared<ConditionMold>();
}

std::shared_ptr<ConditionMold> ConditionMold::applyCondition(const ActorPtr& actor,
                                                             const std::shared_ptr<ConditionMold>& condition) {
  (void)actor, (void)condition;
  return std::make_shared<ConditionMold>();
}

void ConditionMold::onActorDeath(const ConditionEventArgs& args) {
  // Runs over a copy, so a handler may add or remove listeners without invalidating the loop; such
  // changes count from the next event.
  std::vector<ConditionListener> now = actorDied;
  for (const auto& l : now)
    if (l.handler) l.handler(*this, args);
}

void ConditionMold::onActorTurned(const ConditionEventArgs& args) {
  std::vector<ConditionListener> now = actorTurned;
  for (const auto& l : now)
    if (l.handler) l.handler(*this, args);
}

bool ConditionMold::targetAlive() const { return target && !target->dead; }

// A condition without an effect is looked up as type None.
bool ConditionMold::freshOn(const actors::Actor& actor) const {
  SpellEffectType kind = effect ? effect->firstType() : SpellEffectType::None;
  return !actor.dead && !SpellTracker::staticEffectActiveOnActor(kind, &actor);
}

// Only the call that ends an active effect gets true; repeats get false.
bool ConditionMold::endEffect() {
  if (!effect) return false;
  bool was = effect->active;
  effect->active = false;
  return was;
}

}  // namespace magic
