/*
 * Makes petrifications and, when one acts, kills the victim and leaves a statue of a randomly
 * drawn stone. Both ways of making one answer a missing or resisting actor with null, and
 * otherwise return a new condition that takes its power and turns from the template. actNow() then
 * goes through the kill, the statue, the messages and the death notice in that order, and uses
 * remove() to end the effect.
 */
#include "magic/petrify.h"

#include "actors/actor.h"
#include "core/random.h"
#include "items/material.h"
#include "magic/magic_deps.h"
#include "magic/magic_phrases.h"
#include "magic/seams.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {

ConditionPetrify::ConditionPetrify() : Affliction("petrify", true) {
  activationType = ActivationType::OnHit;
  frequency = 0;
  baseDuration = 3000;
  neverExpires = true;
  actOnExpire = true;
  basePower = 1;
  procChance = 1;
  weaponProcChance = 0.05;
  weaponAquireChance = 0.2;
  weaponCondition = WeaponCondition::Petrify;
  hasUniqueDeathSentence = true;
}

std::shared_ptr<ConditionMold> ConditionPetrify::applyToPart(const ActorPtr& actor, const PartPtr& part,
                                                            const std::shared_ptr<ConditionMold>& tmpl) {
  // An existing petrification is looked for before resistance, so a second hit on the same victim
  // ends here without a resistance test.
  if (!actor || SpellTracker::staticEffectActiveOnActor(SpellEffectType::Petrify, actor.get())) return nullptr;
  if (resisted(*actor, SpellEffectType::Petrify, "resists")) return nullptr;
  // Without a template this object's own numbers serve.
  const ConditionMold& from = tmpl ? *tmpl : *this;
  auto made = std::make_shared<ConditionPetrify>();
  made->basePower = from.basePower;
  made->activeTurns = from.activeTurns;
  made->actOnExpire = from.actOnExpire;
  made->target = actor;
  made->targetPart = part;
  made->effect = made->effectOn(actor, SpellEffectType::Petrify, made->basePower, 3000, true);
  // The line is spoken after the effect is built, and only if freshOn() agrees.
  if (made->freshOn(*actor)) made->say("applied", *actor);
  return made;
}

std::shared_ptr<ConditionMold> ConditionPetrify::apply(const ActorPtr& actor) {
  if (!actor || resisted(*actor, SpellEffectType::Petrify, "resists")) return nullptr;
  auto made = std::make_shared<ConditionPetrify>();
  made->basePower = basePower;
  made->activeTurns = activeTurns;
  made->actOnExpire = actOnExpire;
  made->justApplied = true;
  made->target = actor;
  made->effect = made->effectOn(actor, SpellEffectType::Petrify, made->basePower, 100000, false);
  if (made->freshOn(*actor)) made->say("applied", *actor);
  return made;
}

void ConditionPetrify::actNow() {
  ActorPtr victim = target;
  // With no living victim there is nobody to turn, so only the effect is ended.
  if (!victim || victim->dead) {
    remove();
    return;
  }
  victim->isPhantom = true;  // a statue, not a corpse, is left
  seams().kill(victim);

  // A non-gem mineral no rarer than the draw; those of rarity 0 always can be.
  double draw = core::randomFloat(0, 1);
  std::vector<std::shared_ptr<items::Material>> stones;
  for (const auto& m : magicDeps().allMaterials())
    if (m && m->makeUp == MakeUp::Mineral && !m->isGem && m->rarity <= draw) stones.push_back(m);
  std::string materialName;
  // If nothing is picked no statue is made and materialName stays empty, but the victim is dead
  // all the same and the messages still follow.
  if (auto stone = core::pick(stones)) {
    // The statue gets its own copy of the material and does not share the listed one.
    std::shared_ptr<items::Material> material = (*stone)->clone();
    materialName = material->name;
    StatueDetails statue;
    statue.name = text::text("magic.conditions.petrify.statue", {{"material", materialName}, {"name", victim->name()}});
    statue.mass = victim->mass();
    statue.size = victim->size();
    statue.pieceName =
        " " + text::text("magic.conditions.petrify.statueCarving", {{"name", nameWithArticle(*victim, victim->name())}});
    statue.material = material;
    seams().inventoryAdd(magicDeps().getPlayerLocationInventory(), magicDeps().makeStatue(statue));
  }
  text::Params said{{"name", victim->name()}, {"material", materialName}};
  speech::speechManager().speak(text::text("magic.conditions.petrify.turned", said));
  // Set before onActorDeath(), so that the sentence is ready when the death is dealt with.
  uniqueDeathSentence = text::text("magic.conditions.petrify.deathSentence", said);
  remove();
  onActorDeath({victim});
}

void ConditionPetrify::remove() {
  // endEffect() runs first and must report true before anything is said; a dead target, as after
  // actNow(), gets no line about recovery.
  if (endEffect() && targetAlive()) say("removed", *target);
}

}  // namespace magic
