// A damaging spell on its targets: the amount drawn in the spell's range
// for each target, scaled by resistances, gear, curses, the caster's
// intelligence (or a given power) and threat, taken by one part or every
// part at the aimed place, with what spills over carried through.
#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/part.h"
#include "actors/wounds.h"
#include "combat/battle_conditions.h"
#include "combat/battle_sound_queue.h"
#include "combat/combat_deps.h"
#include "combat/constants.h"
#include "combat/damage_rules.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "magic/condition_mold.h"
#include "magic/magic_mold.h"
#include "magic/seams.h"
#include "speech/speech_manager.h"

namespace combat {

// Works out and applies one spell's damage for each living target in turn. A missing caster
// returns at once, before the sounds are played and the battle's end is checked.
void Encounter::magicAttack(const MagicAttackAttributes& at) {
  if (!at.caster) return;
  actors::Actor& caster = *at.caster;
  // An ability that is not a MagicMold leaves spell null, so it counts as element None and strikes
  // a single part.
  auto spell = at.spell ? std::dynamic_pointer_cast<magic::MagicMold>(at.spell) : nullptr;
  Element element = spell ? spell->element : Element::None;
  bool casterCursed = effectOn(SpellEffectType::Curse, caster);
  for (const auto& target : at.targets) {
    if (!target || target->dead) continue;
    actors::Actor& struck = *target;
    // 1 and 2.
    double resist = elementResistanceOf(struck, element);
    double amount = core::randomFloat(at.damageRange.lower, at.damageRange.upper) * resist;
    bool targetCursed = effectOn(SpellEffectType::Curse, struck);
    // A curse on one side alone replaces the draw with an end of the range; with both or neither
    // cursed the draw stands. For a range of 10 to 20 and a resist of 0.5, a cursed target takes
    // 10, a cursed caster deals 5, and otherwise it is 5 to 10.
    if (targetCursed && !casterCursed) amount = at.damageRange.upper * resist;
    else if (casterCursed && !targetCursed) amount = at.damageRange.lower * resist;
    amount *= itemElementFactor(struck, element);
    // 3.
    amount *= damageMultiplier;
    if (at.power) {
      amount *= *at.power * BASE_STAT_MODIFIER;
    } else {
      // Changes add up before they scale: +0.2 and -0.5 give I = -0.3, a factor of 0.7. A given
      // power bypasses both intelligence and these conditions.
      double I = 0;
      for (const auto& c : conditionsOn(caster))
        if (c->affectsIntelligence) I += c->intelligenceChangeAmount;
      amount *= caster.currentIntelligence * (1 + I) * BASE_STAT_MODIFIER;
    }
    amount *= caster.threat;
    if (magic::seams().mayTakeDamage.wired() && !magic::seams().mayTakeDamage(struck)) amount = 0;
    // Keeps a NaN, infinite or negative product from reaching the part's hit points or the damage
    // records.
    if (!std::isfinite(amount) || amount < 0) amount = 0;
    if (caster.isPlayerCharacter()) recordDamage(amount, 2);
    if (struck.isPlayerCharacter()) recordDamage(amount, 4);
    if (struck.sounds.struck.hasCue())
      battleSoundQueue().enqueueSound(struck.sounds.struck.nextCue().value_or(""), 1000, struck.sizePitch());
    // 4. An aim holds only with luck.
    BodyLocation location = at.location;
    // The draw comes last in the test, so a random location or a spell that can't miss uses up no
    // random number.
    if (location != BodyLocation::Random && !at.cantMiss && core::nextRandom() > AIMED_FATAL_PENALTY)
      location = BodyLocation::Random;
    std::vector<std::shared_ptr<actors::Part>> parts;
    if (spell && spell->affectsAllMatchingPartsAtLocation) {
      for (const auto& p : struck.partsAt(location))
        if (!p->severed) parts.push_back(p);
    }
    if (parts.empty()) {
      // Also the fallback when a spell for all matching parts found none unsevered at the
      // location.
      auto one = location == BodyLocation::Random ? struck.getRandomPart() : struck.getPartFromLocation(location);
      if (one) parts.push_back(one);
    }
    // 5.
    double overflow = 0;
    for (const auto& part : parts) {
      // Hit points below zero count as 0, so the excess never exceeds the damage taken. Each part
      // takes the full amount, and the largest excess is kept, not the sum: 12 damage on parts
      // with 8 and 5 left gives 4 and 7, so 7 carries through.
      double before = std::max(0.0, part->hp);
      auto taken = applyPartDamage(struck, *part, amount);
      struck.dead = actors::isTargetDead(struck);
      if (taken.damage > 0) {
        if (!part->defaultTarget) speech::speechManager().speak(part->displayName());
        say("combat.attack.damage", {{"amount", getDamage(taken.damage)}});
      }
      if (taken.spared) speakFateReprieve(struck, *part);
      if (!taken.spared) overflow = std::max(overflow, taken.damage - before);
      if (!struck.dead && taken.damage > 0) surveyDamage(part, at.caster, target, nullptr, nullptr, taken.damage);
      checkLifeSigns(target, false);
      if (struck.dead) {
        setDeathDetails(at.caster, target, nullptr, at.spell, this);
        deathCleanUp(struck);
        battleSoundQueue().enqueueSound(struck.deathCue());
        addScore(caster, struck);
        // Stops here so that the remaining parts don't run the death steps and score the kill
        // again.
        break;
      }
    }
    if (overflow > 0) carryThrough(at.caster, target, overflow, nullptr, nullptr, at.spell);
    // 6.
    damageMultiplier = defaultMultiplierFor(caster);
    // Reset inside the loop, after carryThrough, so each later target starts from the caster's
    // default multiplier.
    criticalHit = false;
    if (!struck.dead && struck.healthRatio() > 0.3) speech::speechManager().speak(struck.healthCondition());
  }
  combatDeps().soundManagerPlay();
  checkBattleCompletion(_player);
}

}  // namespace combat
