/*
 * Casts spells whose harm is dealt by the battle. cast checks that the spell can run, charges the
 * caster, works out the power, plays the cue and calls strike, which sends each hit through
 * attackOne to the encounter's magicAttack. The concrete spells differ by flags set in their
 * constructors, and some override the cue or the strike.
 */
#include "magic/damage_spell.h"

#include "actors/actor.h"
#include "combat/attack_attributes.h"
#include "combat/encounter.h"
#include "magic/skill_levels.h"
#include "magic/spell_cues.h"
#include "magic/spell_table.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {

DamageSpell::DamageSpell(std::string_view spellName, const ActorPtr& who) : MagicMold(MagicType::Nothing, who) {
  applySpellRow(*this, spellName);
  powerSkill = spellRow(spellName).skill;
}

// Both ends rise equally, so the spread stays the same: 5 to 10 with a baseAmount of 3 at power 2
// becomes 11 to 16. A missing damageRange starts from the default range.
core::FloatRange DamageSpell::rangeAt(int32_t power) const {
  core::FloatRange r = damageRange.value_or(core::FloatRange{});
  return {r.lower + baseAmount * power, r.upper + baseAmount * power};
}

void DamageSpell::playCue(int32_t power) const {
  (void)power;
  playSpellCue(soundCue, soundDelay);
}

CastResult DamageSpell::cast(const CastAttributes& a) {
  ActorPtr target = beginCast(a);
  bool battling = a.encounter && a.encounter->active;
  // A scroll skips castOn: an untargeted spell needs an active battle, any other a target.
  if (castFromScroll) {
    if (doesntRequireTarget ? !battling : !target) return {false, text::text("magic.nothingHappens")};
  } else {
    if (!doesntRequireTarget && !target) return {false, text::text("magic.objectTypeMismatch")};
    CastResult can = castOn(a.target);
    if (!can.spellCast) return can;
  }
  // Damage is dealt by the battle; without one there is nothing to strike.
  if (!a.encounter) return {false, text::text("magic.nothingHappens")};
  auto who = caster.lock();
  // Charged after the last refusal, so a cast that can't run costs nothing; a scroll never costs
  // mp.
  if (!castFromScroll && who) who->mp -= mpCost;
  targets = target;
  int32_t power = spellSkillLevel(who.get(), powerSkill, scrollLevel);
  playCue(power);
  strike(a, target, power);
  return {true, ""};
}

void DamageSpell::attackOne(const CastAttributes& a, const ActorPtr& target, int32_t power) {
  combat::MagicAttackAttributes at;
  at.caster = caster.lock();
  at.targets = {target};
  at.damageRange = rangeAt(power);
  // The attack gets its own copy of the concrete spell, so later changes to this object don't
  // reach it.
  at.spell = std::static_pointer_cast<AbilityMold>(clone());
  at.location = aimed ? a.location : locationStruck;
  at.cantMiss = cantMiss;
  a.encounter->magicAttack(at);
}

void DamageSpell::strike(const CastAttributes& a, const ActorPtr& target, int32_t power) {
  if (!strikesEveryEnemy) {
    if (target) attackOne(a, target, power);
    return;
  }
  // Enemies are listed from the caster's point of view, so without a caster nobody is struck.
  auto who = caster.lock();
  if (!who) return;
  for (const auto& foe : a.encounter->getMyEnemyList(*who)) {
    // Tested as the loop reaches each foe, so one that died from an earlier hit of this cast is
    // passed over.
    if (!foe || foe->dead) continue;
    speech::speechManager().speak(foe->name());
    attackOne(a, foe, power);
  }
}

bool DamageSpell::shouldNotBeUsed(combat::Encounter* context) { return checkStandardSpellFailures(context); }

MagicBlizzard::MagicBlizzard(const ActorPtr& who) : DamageSpell("Blizzard", who) { strikesEveryEnemy = true; }

MagicFireBolt::MagicFireBolt(const ActorPtr& who) : DamageSpell("Fire Bolt", who) { aimed = true; }

// Queues one sound per bolt, matching the most bolts strike can send.
void MagicFireBolt::playCue(int32_t power) const {
  std::vector<std::pair<std::string, double>> bolts;
  for (int32_t i = 0; i < power; ++i) bolts.emplace_back(soundCue, soundDelay);
  playSpellCues(bolts);
}

// Power adds bolts as well as raising each bolt's range. The loop stops at the target's death: at
// power 4, a kill by the second bolt leaves two unsent.
void MagicFireBolt::strike(const CastAttributes& a, const ActorPtr& target, int32_t power) {
  for (int32_t i = 0; i < power && target && !target->dead; ++i) attackOne(a, target, power);
}

MagicHarm::MagicHarm(const ActorPtr& who) : DamageSpell("Harm", who) {}

MagicIceBlast::MagicIceBlast(const ActorPtr& who) : DamageSpell("Ice Blast", who) { aimed = true; }

MagicRayOfDestruction::MagicRayOfDestruction(const ActorPtr& who) : DamageSpell("Ray of Destruction", who) {
  strikesEveryEnemy = true;
}

bool MagicRayOfDestruction::shouldNotBeUsed(combat::Encounter* context) {
  if (DamageSpell::shouldNotBeUsed(context)) return true;
  auto who = host.lock();
  if (!who) who = caster.lock();
  // Worth using only while Primed is active on the user, since strike spends that effect.
  return !who || !SpellTracker::staticEffectActiveOnActor(SpellEffectType::Primed, who.get());
}

void MagicRayOfDestruction::strike(const CastAttributes& a, const ActorPtr& target, int32_t power) {
  if (auto who = caster.lock()) {
    // A cast that brings no tracker falls back on the shared one.
    SpellTracker& t = a.spellTracker ? *a.spellTracker : spellTracker();
    t.removeEffectBySpellEffect(SpellEffectType::Primed, *who);
  }
  DamageSpell::strike(a, target, power);
}

MagicRockFall::MagicRockFall(const ActorPtr& who) : DamageSpell("Rock Fall", who) { aimed = true; }

MagicSurge::MagicSurge(const ActorPtr& who) : DamageSpell("Surge", who) {
  strikesEveryEnemy = true;
  // This spell isn't aimed, so attackOne uses this place and ignores the cast's location.
  locationStruck = BodyLocation::Torso;
}

MagicUnholyLight::MagicUnholyLight(const ActorPtr& who) : DamageSpell("Unholy Light", who) { aimed = true; }

}  // namespace magic
