/*
 * Holds the shared behaviour of abilities: text lookup, resistance rolls, the cost of a use and
 * the test for a barred use. Texts come from the game database by name or by id. Cost and skill
 * hang on host, a weak reference, so the methods that need it lock it and cope with a host that is
 * gone. checkStandardAbilityFailures compares the cost and act takes it; neither calls the other.
 */
#include "magic/ability_mold.h"

#include <algorithm>

#include "actors/actor.h"
#include "content/game_database.h"
#include "content/text_names.h"
#include "core/random.h"
#include "magic/condition_mold.h"
#include "magic/skill_levels.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {

namespace {

// The resistance a lookup finds; a missing entry is none at all.
template <typename Lookup>
bool resists(Lookup lookup) {
  // The draw comes before the lookup because the lookup may throw, and the random sequence has to
  // advance equally in both cases. With an entry of 0.3, a draw of 0.3 resists and 0.31 does not.
  double draw = core::randomFloat(0, 1);
  try {
    return draw <= lookup();
  } catch (const actors::KeyNotFound&) {
    return false;
  }
}

bool lists(const std::vector<AbilityId>& list, AbilityId id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

std::string AbilityMold::spokenName() const { return db::abilityName(name); }

std::string AbilityMold::description() const {
  for (const auto& row : db::gameDatabase().AbilityMaster)
    if (row.ability_id == abilityID) return db::abilityDescription(row.ability_name);
  return {};
}

bool AbilityMold::isResisted(MagicType kind, const actors::Actor& target) const {
  return resists([&] { return target.resistances.getMagicResistance(kind); });
}

bool AbilityMold::isResistedEffect(SpellEffectType kind, const actors::Actor& target) const {
  return resists([&] { return target.resistances.getSpellResistance(kind); });
}

void AbilityMold::describe() const {
  std::string said = description();
  if (!said.empty()) speech::speechManager().speak(said);
  if (isActiveTechnique() && abilityPointCost > 0)
    speech::speechManager().speak(text::text("magic.abilities.costs", {{"count", abilityPointCost}}));
}

void AbilityMold::act(const AbilityAttributes& attributes) {
  (void)attributes;
  if (auto h = host.lock()) h->abilityPoints -= abilityPointCost;
}

void AbilityMold::refuse(const std::string& reason) {
  speech::speechManager().speak(reason);
  aborted = true;
}

int32_t AbilityMold::skillRank(SkillType skill) const {
  auto h = host.lock();
  // A host that is gone counts as level 0, which the floor lifts to 1.
  return std::max<int32_t>(1, h ? skillLevel(*h, skill) : 0);
}

bool AbilityMold::checkStandardAbilityFailures(combat::Encounter* battle, AbilityId ability,
                                               const actors::Actor& actor) const {
  (void)battle;
  // Points are read from host, while the conditions below are matched against actor. Holding
  // exactly the cost passes: 2 points cover a cost of 2.
  if (!racial) {
    auto h = host.lock();
    if (h && h->abilityPoints < abilityPointCost) return true;
  }
  // Matching is by address, so actor must be the very object the condition points to, not a copy.
  for (const auto& [effect, condition] : SpellTracker::conditions()) {
    if (!effect || !effect->active || !condition) continue;
    if (condition->target.get() == &actor && lists(condition->preventedAbilities, ability)) return true;
    if (condition->instigator.get() == &actor && lists(condition->instigatorPreventedAbilities, ability)) return true;
  }
  return false;
}

}  // namespace magic
