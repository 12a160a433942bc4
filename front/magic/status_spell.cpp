/*
 * Carries a status spell from its first checks to the condition it leaves on the target. cast
 * makes its refusals before any magic points are spent, then pays, lets the target resist and
 * calls takeHold. That wraps what makeCondition returns in a new effect, starts it and hands it to
 * a tracker. shouldNotBeUsed gates the foes' casting and picks their target beforehand.
 */
#include "magic/status_spell.h"

#include "actors/actor.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "content/text_names.h"
#include "magic/skill_levels.h"
#include "magic/spell_cues.h"
#include "magic/spell_table.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {

StatusSpell::StatusSpell(std::string_view spellName, const char* familyName, SpellEffectType kind, const ActorPtr& who)
    : MagicMold(MagicType::Nothing, who), textFamily(familyName), effectType_(kind) {
  applySpellRow(*this, spellName);
  powerSkill = spellRow(spellName).skill;
}

bool StatusSpell::resistible() const { return disposition != Disposition::Beneficial; }

std::string StatusSpell::spellText(const char* key, const actors::Actor& about) const {
  return text::text(std::string("magic.spells.") + textFamily + "." + key, {{"name", about.name()}});
}

bool StatusSpell::resists(const actors::Actor& target, int32_t power) const {
  if (isResisted(magicType, target)) return true;
  return core::nextRandom() < generalResistance - 0.05 * power;
}

std::string StatusSpell::preconditionText() const {
  if (!hasPrecondition) return {};
  return text::text(std::string("magic.spells.") + textFamily + ".precondition", {{"source", spellSource()}});
}

void StatusSpell::takeHold(const ActorPtr& target, int32_t power, SpellTracker& t) {
  auto made = std::make_shared<SpellEffect>();
  made->caster = caster.lock();
  made->effects.set(effectType_, 0);
  made->id = nextSpellId();
  made->fadesAfterBattle = true;
  made->duration = effectDuration(power);
  made->targets = {target};
  made->name = db::abilityName(name);
  // makeCondition is given only the power, so the target reaches it through pending_, for texts
  // that name the target. The raw pointer is cleared straight after and is null at other times.
  pending_ = target.get();
  auto condition = makeCondition(power);
  pending_ = nullptr;
  if (!condition) return;
  // Target, effect and instigator are set before applyCondition runs, since the start notice is
  // about the target.
  condition->target = target;
  condition->effect = made;
  condition->instigator = made->caster;
  if (hasPrecondition) {
    condition->hasPrecondition = true;
    condition->precondition = preconditionText();
  }
  condition->applyCondition(target, condition);
  t.trackCondition(condition);
}

CastResult StatusSpell::cast(const CastAttributes& a) {
  ActorPtr target = beginCast(a);
  // 1. A scroll's status takes hold only in a battle.
  if (castFromScroll && (!a.encounter || !a.encounter->active)) return {false, text::text("magic.nothingHappens")};
  if (auto refused = refuseCastAtCreature(a, target)) return *refused;
  // 2.
  if (SpellTracker::staticEffectActiveOnActor(effectType_, target.get()))
    return {false, spellText("alreadyAffected", *target)};
  targets = target;
  // 3.
  auto who = caster.lock();
  if (!castFromScroll && who) who->mp -= mpCost;
  // 4.
  int32_t power = spellSkillLevel(who.get(), powerSkill, scrollLevel);
  // 5.
  playSpellCue(soundCue, soundDelay);
  // 6.
  if (resistible() && resists(*target, power)) {
    // A resisted spell still counts as cast: the payment stands, and the result is true with no
    // message because the notice is spoken here.
    speech::speechManager().speak(text::text("magic.resistsSpell", {{"name", target->name()}}));
    return {true, ""};
  }
  // 7 and 8.
  SpellTracker& t = a.spellTracker ? *a.spellTracker : (tracker ? *tracker : spellTracker());
  // The tracker comes from the cast's attributes first, then from the spell itself, then from the
  // shared one.
  takeHold(target, power, t);
  return {true, ""};
}

// Returns false only after preferredTarget is set, drawn at random from the living friends or
// enemies not yet under this effect.
bool StatusSpell::shouldNotBeUsed(combat::Encounter* context) {
  if (checkStandardSpellFailures(context)) return true;
  auto who = caster.lock();
  if (!context || !who) return true;
  ActorList pool = disposition == Disposition::Beneficial ? context->getMyFriendsList(*who)
                                                          : context->getMyEnemyList(*who);
  ActorList candidates;
  for (const auto& a : pool)
    if (a && !a->dead && !SpellTracker::staticEffectActiveOnActor(effectType_, a.get())) candidates.push_back(a);
  if (candidates.empty()) return true;
  preferredTarget = *core::pick(candidates);
  return false;
}

}  // namespace magic
