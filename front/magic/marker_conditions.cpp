/*
 * Builds conditions whose presence on an actor is the information they carry. For hidden and
 * multiplied, apply makes a new condition, ties it to the actor and gives it an effect that ends
 * with the battle; combine has only its setup and its removal here.
 */
#include "magic/marker_conditions.h"

#include "actors/actor.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {

namespace {

void markerDefaults(ConditionMold& c, const char* family, double duration) {
  c.name = text::text(std::string("magic.conditions.") + family + ".name");
  c.baseDuration = duration;
  c.activationType = ActivationType::Constant;
  c.procChance = 1;
}

// An effect of that type on the actor that ends with the battle and says
// so only in battle.
std::shared_ptr<SpellEffect> battleMark(SpellEffectType type, const std::string& name, const ActorPtr& actor) {
  auto e = std::make_shared<SpellEffect>();
  e->id = nextSpellId();
  e->name = name;
  // The 0 amount carries no strength; the entry's presence is what marks the actor.
  e->effects.set(type, 0);
  e->duration = 1000;
  e->targets = {actor};
  e->fadesAfterBattle = true;
  e->announceFadeOnlyInBattle = true;
  return e;
}

}  // namespace

ConditionHidden::ConditionHidden() { markerDefaults(*this, "hidden", 2000); }

std::shared_ptr<ConditionMold> ConditionHidden::apply(const ActorPtr& actor) {
  if (!actor) return nullptr;
  // This is a default-built condition rather than a clone, so settings changed on this object do
  // not carry over.
  auto c = std::make_shared<ConditionHidden>();
  c->target = actor;
  c->effect = battleMark(SpellEffectType::Hidden, c->name, actor);
  c->fadesOnAction = true;
  c->fadesOnHit = true;
  c->justApplied = true;
  // Only the speech depends on freshOn; the condition is returned either way.
  if (c->freshOn(*actor))
    speech::speechManager().speak(text::text("magic.conditions.hidden.applied", {{"name", actor->name()}}));
  return c;
}

ConditionMultiplied::ConditionMultiplied() {
  markerDefaults(*this, "multiplied", 2000);
  neverExpires = true;
}

std::shared_ptr<ConditionMold> ConditionMultiplied::apply(const ActorPtr& actor) {
  if (!actor) return nullptr;
  auto c = std::make_shared<ConditionMultiplied>();
  c->target = actor;
  c->effect = battleMark(SpellEffectType::Multiplied, c->name, actor);
  return c;
}

ConditionCombine::ConditionCombine() {
  markerDefaults(*this, "combine", 3000);
  neverExpires = true;
}

void ConditionCombine::remove() {
  // The ability's remove runs only when endEffect returns true and an ability is attached.
  if (endEffect() && actingAbility) actingAbility->remove();
}

}  // namespace magic
