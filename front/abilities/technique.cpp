/*
 * Supplies the steps that techniques share: spoken lines, turn cost, lists of living friends and
 * foes, and refusals. The host is held weakly, so each method that needs it locks it first and
 * falls back to an empty result or a failure when it is gone. Subclasses combine these in their
 * own checks and actions.
 */
#include "abilities/technique.h"

#include <algorithm>

#include "actors/actor.h"
#include "combat/encounter.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace abilities {

Technique::Technique() {
  abilityClass = AbilityClass::Technique;
  type = AbilityType::Active;
  usableIn = UsableIn::CombatOnly;
}

void Technique::speak(const std::string& key, const text::Params& params) {
  speech::speechManager().speak(text::text(key, params));
}

std::string Technique::hostName() const {
  auto h = self();
  return h ? h->name() : std::string();
}

void Technique::addTurnCost(combat::Encounter* battle, double base) {
  if (!battle) return;
  // The cost goes to whoever's turn it is, not to the host, and is added to the delay, so several
  // costs in one turn add up.
  const auto& entry = battle->currentCombatant();
  if (!entry || !entry->fighter) return;
  entry->delay += battle->computeDelay(entry->fighter->speed(), base);
}

ActorList Technique::living(const ActorList& actors) {
  ActorList out;
  for (const auto& a : actors)
    if (a && !a->dead) out.push_back(a);
  return out;
}

ActorList Technique::livingFriends(combat::Encounter* battle) const {
  auto h = self();
  if (!battle || !h) return {};
  return living(battle->getMyFriendsList(*h));
}

ActorList Technique::livingEnemies(combat::Encounter* battle) const {
  auto h = self();
  if (!battle || !h) return {};
  return living(battle->getMyEnemyList(*h));
}

bool Technique::standardFailures(combat::Encounter* battle) const {
  auto h = self();
  // True means the technique must not be used, so a missing host counts as a failure.
  return !h || checkStandardAbilityFailures(battle, abilityID, *h);
}

bool Technique::refuseGoneTarget(const ActorPtr& target) {
  // True means the use was refused and the caller should stop before paying.
  if (target && !target->dead) return false;
  refuse(text::text("magic.abilities.targetGone", {{"name", hostName()}}));
  return true;
}

void activeTechnique(magic::AbilityMold& a, const char* name, AbilityId id, JobType job, Disposition disposition,
                     EffectFamily family) {
  a.name = name;
  a.abilityID = id;
  if (job != JobType::None) a.usedBy.set(job, 1);
  a.disposition = disposition;
  a.family = family;
}

}  // namespace abilities
