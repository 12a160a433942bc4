/*
 * Ties a shape-changing ability in the bearer's race to a condition that does not expire. Applying
 * the condition tests the actor, starts the effect and grants the form; each periodic action
 * grants it again if it is gone, or ends the condition; removal strips it. The form's class is
 * known here only through two callbacks, which must be filled before any of this runs.
 */
#include "magic/lycanthropy.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/fence.h"
#include "actors/monster_template.h"
#include "core/global_reset.h"
#include "magic/magic_deps.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace magic {

namespace {

// Built on first use, so another module can fill the callbacks during static initialization,
// whatever the order.
PlagueForms& forms() {
  static PlagueForms f;
  return f;
}
// A global reset puts back unfilled callbacks, so they have to be filled again afterwards.
const core::ResetHook kReset([] { forms() = PlagueForms(); });

bool isUnstableForm(const AbilityMold& a) { return a.abilityID == AbilityId::ShapeChangePassive; }

// With countPlague false, only a form of the actor's own counts, which bars catching the plague.
// With true, the plague's form counts as well, which keeps grantPlagueForm from adding a second
// one.
bool hasUnstableForm(const actors::Actor& actor, bool countPlague) {
  for (const auto& a : actor.getAbilities())
    if (a && isUnstableForm(*a) && (countPlague || !forms().isPlague(*a))) return true;
  return false;
}

}  // namespace

PlagueForms& plagueForms() { return forms(); }

bool canCarryLycanthropy(const actors::Actor& actor) {
  if (actor.undead != UndeadType::None || !actor.race) return false;
  auto tmpl = magicDeps().monsterTemplate(actor.race->monsterType());
  if (!tmpl) return false;
  Classification c = tmpl->classification;
  return c == Classification::Humanoid || c == Classification::Animal || c == Classification::Dragon;
}

bool canCatchLycanthropy(const actors::Actor& actor) {
  // canCarryLycanthropy must come before the monsterType test, because it rules out an actor
  // without a race.
  return !actor.dead && actor.isPlayerCharacter() && canCarryLycanthropy(actor) && !actors::activeFence() &&
         actor.race->monsterType() != MonsterType::Wererat && !hasUnstableForm(actor, false) &&
         !SpellTracker::staticEffectActiveOnActor(SpellEffectType::Lycanthropy, &actor);
}

void grantPlagueForm(const ActorPtr& actor) {
  if (!actor || !canCarryLycanthropy(*actor) || hasUnstableForm(*actor, true) ||
      SpellTracker::staticEffectActiveOnActor(SpellEffectType::ShapeChange, actor.get()))
    return;
  std::shared_ptr<AbilityMold> form = forms().make();
  if (!form) return;
  form->racial = true;
  // hasUnstableForm recognizes the form by this id, so without it repeated grants would pile up.
  form->abilityID = AbilityId::ShapeChangePassive;
  form->host = actor;
  actor->race->abilities.push_back(form);
}

void stripPlagueForm(const actors::Actor& actor) {
  if (!actor.race) return;
  auto& list = actor.race->abilities;
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& a) { return a && forms().isPlague(*a); }),
             list.end());
}

ConditionLycanthropy::ConditionLycanthropy() : Affliction("lycanthropy", true) {
  activationType = ActivationType::OnHit;
  frequency = LYCANTHROPY_PERIOD;
  baseDuration = 0;
  neverExpires = true;
  basePower = 1;
  procChance = LYCANTHROPY_PROC_CHANCE;
}

std::shared_ptr<ConditionMold> ConditionLycanthropy::apply(const ActorPtr& actor) {
  // If no shared pointer owns this object, lock gives null and applyToPart falls back to its own
  // basePower.
  return applyToPart(actor, nullptr, weak_from_this().lock());
}

std::shared_ptr<ConditionMold> ConditionLycanthropy::applyToPart(const ActorPtr& actor, const PartPtr& part,
                                                                const std::shared_ptr<ConditionMold>& tmpl) {
  if (!actor || !canCatchLycanthropy(*actor) || resisted(*actor, SpellEffectType::Lycanthropy, nullptr))
    return nullptr;
  // This object serves only as a pattern: the bearer gets a new condition, and a null result means
  // it was not caught.
  auto made = std::make_shared<ConditionLycanthropy>();
  made->basePower = tmpl ? tmpl->basePower : basePower;
  made->target = actor;
  made->targetPart = part;
  made->effect = made->effectOn(actor, SpellEffectType::Lycanthropy, made->basePower, 300, false);
  grantPlagueForm(actor);
  speech::speechManager().speak(
      text::text("magic.conditions.lycanthropy.applied", {{"name", text::trimmedName(*actor)}}));
  return made;
}

void ConditionLycanthropy::actNow() {
  // While a shape change is active the bearer is left alone, even if its species at that moment
  // could not carry the plague.
  if (!target || target->dead || !effect || !effect->active ||
      SpellTracker::staticEffectActiveOnActor(SpellEffectType::ShapeChange, target.get()))
    return;
  if (!canCarryLycanthropy(*target)) {
    remove();
    return;
  }
  grantPlagueForm(target);
}

void ConditionLycanthropy::remove() {
  // The result is ignored on purpose of order: the form is stripped even when the effect had
  // already ended, and a second call finds nothing more to take.
  endEffect();
  if (target) stripPlagueForm(*target);
}

}  // namespace magic
