/*
 * Makes an actor fight for the other side by toggling its AI's target side and, where needed,
 * forcing AI control. takeHold records what it did in the effect, the target and tookControl;
 * remove reads these to undo just that.
 */
#include "magic/charm.h"

#include "actors/actor.h"
#include "combat/ai.h"
#include "content/text_names.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {

namespace {
// A toggle, so two calls cancel out: each charm must flip once when it takes hold and once when it
// ends.
void flipSide(actors::Actor& a) {
  if (a.ai) a.ai->targetNPC = !a.ai->targetNPC;
}
}  // namespace

std::shared_ptr<ConditionMold> MagicCharm::makeCondition(int32_t power) {
  (void)power;
  return nullptr;
}

std::string MagicCharm::preconditionText() const {
  auto who = caster.lock();
  std::string by = who && who->named ? who->name()
                                     : text::text("magic.spells.charm.alluringCaster", {{"caster", casterPhrase()}});
  return text::text("magic.spells.charm.precondition", {{"source", scrollOr(by)}});
}

void MagicCharm::takeHold(const ActorPtr& target, int32_t power, SpellTracker& t) {
  (void)t;
  effect = std::make_shared<SpellEffect>();
  effect->caster = caster.lock();
  effect->effects.set(SpellEffectType::Charmed, 0);
  effect->id = nextSpellId();
  effect->fadesAfterBattle = true;
  // Power 3 lasts 200 + 150 = 350.
  effect->duration = 200 + 50.0 * power;
  effect->targets = {target};
  effect->name = db::abilityName(name);
  targets = target;
  tookControl = false;
  // An actor that was already aiOnly is left as it is, so remove won't take it off AI control.
  if (!target->aiOnly) {
    target->aiOnly = true;
    target->forcedAI = true;
    tookControl = true;
  }
  flipSide(*target);
  precondition = preconditionText();
  speech::speechManager().speak(spellText("charmed", *target));
}

void MagicCharm::remove() {
  // A second call stops here, which keeps the side from flipping back.
  if (!effect || !effect->active) return;
  effect->active = false;
  const auto* held = std::get_if<ActorPtr>(&targets);
  ActorPtr target = held ? *held : nullptr;
  if (!target) return;
  flipSide(*target);
  if (tookControl) {
    target->forcedAI = false;
    target->aiOnly = false;
    tookControl = false;
  }
  speech::speechManager().speak(spellText("noLongerCharmed", *target));
}

}  // namespace magic
