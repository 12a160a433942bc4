// Grow and Shrink: one size change by a factor for a while, undone by the
// amounts its effect holds.
#include <cmath>

#include "actors/actor.h"
#include "combat/encounter.h"
#include "content/text_names.h"
#include "magic/body_spells.h"
#include "magic/skill_levels.h"
#include "magic/spell_cues.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {
namespace {

bool sizeAltered(const actors::Actor& a) {
  return SpellTracker::staticEffectActiveOnActor(SpellEffectType::Size, &a);
}

// A saved amount is outside input: only a finite positive one is used.
bool usableFactor(const double* f) { return f && std::isfinite(*f) && *f > 0; }

}  // namespace

// The row supplies the duration when it is positive; otherwise 200 is used, which also covers a
// row that leaves the member out, since that reads as 0.
SizeSpell::SizeSpell(std::string_view spellName, bool grows, const ActorPtr& who)
    : MagicMold(MagicType::Nothing, who), grows_(grows) {
  applySpellRow(*this, spellName);
  baseDuration = spellRow(spellName).baseDuration > 0 ? spellRow(spellName).baseDuration : 200;
}

// Base and current values are multiplied together so they keep their ratio, and every part's mass
// follows the body's. Calling it again with the reciprocals undoes the change, apart from
// rounding.
void SizeSpell::scale(actors::Actor& actor, double sizeBy, double massBy) const {
  actor.size_ *= sizeBy;
  actor.currentSize *= sizeBy;
  actor.mass_ *= massBy;
  actor.currentMass_ *= massBy;
  for (const auto& p : actor.body) p->mass *= massBy;
}

// Changes one actor and files the effect with the tracker. On false, reason is filled and neither
// the actor's size nor the caster's mana has been touched.
bool SizeSpell::applyTo(const ActorPtr& actor, std::string& reason) {
  CastResult can = MagicMold::castOn(actor);
  if (!can.spellCast) {
    reason = can.failReason;
    return false;
  }
  auto who = caster.lock();
  int32_t power = spellSkillLevel(who.get(), spellRow(name).skill, scrollLevel);
  // With a baseAmount of 0.5 and power 2 the factor is 2: Grow doubles and Shrink halves. The
  // effect stores the factor itself, not its reciprocal, in both cases, and removeFrom counts on
  // that.
  const double f = 1 + baseAmount * power;
  auto made = std::make_shared<SpellEffect>();
  made->effects.set(SpellEffectType::Size, f);
  made->effects.set(SpellEffectType::Mass, f);
  made->targets = {actor};
  made->id = nextSpellId();
  made->name = db::abilityName(name);
  made->caster = who;
  // Each level of power adds 50 time units, so a base of 200 at power 2 lasts 300.
  made->duration = baseDuration + 50.0 * power;
  made->fadesAfterBattle = true;
  made->announceFade = true;
  made->announceFadeOnlyInBattle = true;
  // The effect has to be filled in before this call, which judges it against what the target
  // already carries.
  if (!newOrOverwriteSpell(*made)) {
    reason = text::text("magic.strongerEffectOnTarget");
    return false;
  }
  made->active = true;
  if (!castFromScroll && who) who->mp -= mpCost;
  if (grows_)
    scale(*actor, f, f);
  else
    scale(*actor, 1 / f, 1 / f);
  // Body weapons are rebuilt after the scaling so that they are made from the new size.
  actor->buildBodyWeapons();
  // Both fields are set before the clone below is taken, so the copy carries this actor and this
  // effect. In a group the next target overwrites them here, but not in the copies already filed.
  effect = made;
  targets = actor;
  if (hasPrecondition)
    precondition = text::text("magic.spells." + familyKey() + ".precondition", {{"source", scrollOr(casterPhrase())}});
  // The tracker holds a copy per target, whose removal undoes that target.
  auto kept = std::static_pointer_cast<MagicMold>(clone());
  // The cast's tracker comes first, then the one kept on the spell, then the shared one.
  SpellTracker& t = attributes.spellTracker ? *attributes.spellTracker : (tracker ? *tracker : spellTracker());
  t.activeSpells().set(made, kept);
  return true;
}

CastResult SizeSpell::castOn(const CastTarget& target) {
  auto& speech = speech::speechManager();
  if (const auto* one = std::get_if<ActorPtr>(&target); one && *one) {
    std::string reason;
    if (!applyTo(*one, reason)) return {false, reason};
    playSpellCue(soundCue, soundDelay);
    speech.speak(text::text("magic.spells." + familyKey() + (grows_ ? ".grows" : ".shrinks"), {{"name", (*one)->name()}}));
    return {true, ""};
  }
  // A group cast succeeds if at least one member is changed; the others are named as resisting.
  // Null entries are skipped without a word.
  if (const auto* many = std::get_if<ActorList>(&target)) {
    bool any = false;
    for (const auto& a : *many) {
      if (!a) continue;
      std::string reason;
      if (applyTo(a, reason))
        any = true;
      else
        speech.speak(text::text("magic.resistsInGroup", {{"name", a->name()}}));
    }
    if (!any) return {false, text::text("magic.strongerEffectOnGroup")};
    playSpellCue(soundCue, soundDelay);
    // applyTo left targets at the last actor changed, so the full list is put back.
    targets = *many;
    return {true, ""};
  }
  return {false, text::text("magic.objectTypeMismatch")};
}

CastResult SizeSpell::cast(const CastAttributes& a) {
  ActorPtr target = beginCast(a);
  // Stored before castOn runs, because applyTo takes its tracker from here.
  attributes = a;
  if (a.spellTracker) tracker = a.spellTracker;
  if (castFromScroll) {
    // A scroll works only during an active encounter, and goes on without the altered size test
    // below.
    if (!target || !a.encounter || !a.encounter->active) return {false, text::text("magic.nothingHappens")};
    return castOn(a.target);
  }
  if (target && sizeAltered(*target)) return {false, text::text("magic.sizeAlreadyAltered", {{"name", target->name()}})};
  return castOn(a.target);
}

// The active flag makes the undo happen once: a second call finds it cleared and returns, so the
// actor is never scaled back twice.
void SizeSpell::removeFrom(const ActorPtr& actor) {
  if (!actor || !effect || !effect->active) return;
  const double* s = effect->effects.get(SpellEffectType::Size);
  const double* m = effect->effects.get(SpellEffectType::Mass);
  // A missing, zero, negative or non-finite amount becomes 1, which leaves the actor as it is and
  // keeps the reciprocals below from dividing by zero.
  const double sizeBy = usableFactor(s) ? *s : 1;
  const double massBy = usableFactor(m) ? *m : 1;
  if (grows_)
    scale(*actor, 1 / sizeBy, 1 / massBy);
  else
    scale(*actor, sizeBy, massBy);
  effect->active = false;
  actor->buildBodyWeapons();
  // Only the end of Grow makes the actor smaller, so only then can a held weapon have become too
  // large.
  if (grows_) actor->dropWeaponsThatNoLongerFit();
}

void SizeSpell::remove() {
  if (const auto* one = std::get_if<ActorPtr>(&targets)) {
    removeFrom(*one);
  } else if (const auto* many = std::get_if<ActorList>(&targets)) {
    // Each target's effect is held by its own copy in the tracker; the
    // list's is the last one made.
    for (const auto& a : *many)
      if (effect && effect->lists(a.get())) removeFrom(a);
  }
}

void SizeSpell::removeFromObject(const CastTarget& target) {
  // remove works from targets, so the object must be stored there first.
  targets = target;
  remove();
}

bool SizeSpell::shouldNotBeUsed(combat::Encounter* context) {
  if (checkStandardSpellFailures(context)) return true;
  auto who = caster.lock();
  if (!context || !who) return true;
  // Grow looks among friends and Shrink among enemies; one living member of unaltered size is
  // enough to make the spell worth using.
  ActorList pool = grows_ ? context->getMyFriendsList(*who) : context->getMyEnemyList(*who);
  for (const auto& a : pool)
    if (a && !a->dead && !sizeAltered(*a)) return false;
  return true;
}

}  // namespace magic
