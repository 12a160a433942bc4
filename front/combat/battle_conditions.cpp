/*
 * Answers which conditions bear on an actor by walking the spell tracker's list on each call, so
 * nothing is cached here.
 */
#include "combat/battle_conditions.h"

#include "actors/actor.h"
#include "magic/condition_mold.h"
#include "magic/spell_tracker.h"

namespace combat {

ConditionList conditionsOn(const actors::Actor& actor) {
  ConditionList out;
  for (const auto& [effect, condition] : magic::SpellTracker::conditions()) {
    if (!condition || !effect || !effect->active) continue;
    // Being the condition's own target is enough, even if the effect does not list the actor; one
    // meeting both tests is still added once.
    if (effect->lists(&actor) || condition->target.get() == &actor) out.push_back(condition);
  }
  return out;
}

std::shared_ptr<magic::ConditionMold> firstConditionOn(const actors::Actor& actor,
                                                       const std::function<bool(const magic::ConditionMold&)>& test) {
  for (const auto& c : conditionsOn(actor))
    if (test(*c)) return c;
  return nullptr;
}

bool effectOn(SpellEffectType type, const actors::Actor& actor) {
  return magic::SpellTracker::staticEffectActiveOnActor(type, &actor);
}

}  // namespace combat
