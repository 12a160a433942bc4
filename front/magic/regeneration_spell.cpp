// The Regeneration spell: starts the regeneration condition on a friend;
// in battle it also costs the caster a second turn's delay.
#include "actors/actor.h"
#include "combat/combatant.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "magic/body_spells.h"
#include "magic/constants.h"
#include "magic/regeneration.h"
#include "magic/skill_levels.h"
#include "magic/spell_cues.h"
#include "magic/spell_tracker.h"
#include "text/text.h"

namespace magic {

// Each refusal returns before the mana is taken, so a refused cast costs nothing.
CastResult MagicRegeneration::cast(const CastAttributes& a) {
  ActorPtr target = beginCast(a);
  if (auto refused = refuseCastAtCreature(a, target)) return *refused;
  if (target->undead != UndeadType::None) return {false, text::text("magic.spells.regeneration.undead")};
  if (target->dead || SpellTracker::staticEffectActiveOnActor(SpellEffectType::Regeneration, target.get()))
    return {false, text::text("magic.spells.regeneration.alreadyAffected")};
  auto who = caster.lock();
  if (!castFromScroll && who) who->mp -= mpCost;
  targets = target;
  playSpellCue(soundCue, soundDelay);
  int32_t power = spellSkillLevel(who.get(), spellRow(name).skill, scrollLevel);
  auto condition = std::make_shared<ConditionRegeneration>();
  // Power 3 gives 0.08, so a part with a maximum of 50 regains 4 each period. The share must be
  // set before apply, which copies it into the condition that gets tracked.
  condition->regeneratePercentage = 0.05 + 0.01 * power;
  condition->instigator = who;
  // A tracker handed in with the cast takes precedence over the shared one.
  SpellTracker& t = a.spellTracker ? *a.spellTracker : spellTracker();
  if (auto made = condition->apply(target)) t.trackCondition(made);
  if (a.encounter && a.encounter->active) {
    // The delay goes to whichever combatant the encounter holds as current, and is computed from
    // that fighter's current speed.
    if (const auto& current = a.encounter->currentCombatant(); current && current->fighter)
      current->delay += a.encounter->computeDelay(current->fighter->currentSpeed, BASE_ATTACK_DELAY_PENALTY);
  }
  return {true, ""};
}

bool MagicRegeneration::shouldNotBeUsed(combat::Encounter* context) {
  if (checkStandardSpellFailures(context)) return true;
  auto who = caster.lock();
  if (!context || !who) return true;
  ActorList candidates;
  // These filters match the undead, dead and already affected refusals in cast, so a friend picked
  // here is not turned down for those reasons.
  for (const auto& f : context->getMyFriendsList(*who))
    if (f && !f->dead && f->undead == UndeadType::None &&
        !SpellTracker::staticEffectActiveOnActor(SpellEffectType::Regeneration, f.get()))
      candidates.push_back(f);
  if (candidates.empty()) return true;
  // The list is known to hold at least one friend here, so the pick has something to return.
  preferredTarget = *core::pick(candidates);
  return false;
}

}  // namespace magic
