/*
 * Works out what a blow takes from a body part and its owner, and what a kill leaves on record. A
 * strike's amount goes through applyPartDamage, which may ask fate to spare the part and reports
 * back the damage that really landed. The words for that result, the party's score and the
 * victim's death record are separate steps that the caller runs afterwards.
 */
#include "combat/damage_rules.h"

#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/death_condition.h"
#include "actors/part.h"
#include "actors/player.h"
#include "combat/combat_engine.h"
#include "combat/constants.h"
#include "combat/encounter.h"
#include "core/numbers.h"
#include "core/random.h"
#include "magic/magic_mold.h"
#include "magic/spell_tracker.h"
#include "text/text.h"

namespace combat {

// The tiers stand highest first, and the first one passed wins. Fortune 2.5 fails the test above
// 3, passes the one above 2 and gives 0.05; exactly 1 passes none and gives 0.
double fateReprieveChance(double fortune) {
  for (const auto& tier : FATE_REPRIEVE_TIERS)
    if (fortune > tier.fortuneAbove) return tier.chance;
  return 0;
}

PartDamage applyPartDamage(actors::Actor& actor, actors::Part& part, double amount) {
  PartDamage out{amount, false};
  // An infinite or NaN amount counts as no damage, or it would stay in the hit points for good.
  if (!std::isfinite(out.damage)) out.damage = 0;
  if (out.damage > 0 && part.hp > 0 && out.damage >= part.hp) {
    double chance = fateReprieveChance(actor.currentFortune);
    if (core::nextRandom() < chance) {
      // A part with 8 points struck for 12 takes 7 and keeps 1. A part with less than 1 point left
      // takes nothing.
      out.damage = std::max(0.0, part.hp - 1);
      out.spared = true;
    }
  }
  // This must come before the part's own loss, since the cap reads the points the part still has.
  // A blow of 10 on a part with 4 costs the actor 4 and leaves the part at -6.
  actor.hp -= std::clamp(out.damage, 0.0, std::max(0.0, part.hp));
  part.hp -= out.damage;
  return out;
}

void speakFateReprieve(const actors::Actor& actor, const actors::Part& part) {
  say(actor.named ? "combat.wounds.fateSparesNamed" : "combat.wounds.fateSpares",
      {{"name", actor.name()}, {"part", part.displayName()}});
}

std::string getDamage(double amount) {
  if (amount < 1) return text::text("combat.attack.damageLight");
  if (amount > 100) return text::text("combat.attack.damageExtreme");
  return core::formatNumber(std::trunc(amount));
}

void addScore(const actors::Actor& killer, const actors::Actor& victim) {
  auto party = actors::getPlayer();
  if (!party) return;
  // The death of one of the party's own heroes scores nothing.
  if (std::find_if(party->hero.begin(), party->hero.end(), [&](const auto& h) { return h.get() == &victim; }) !=
      party->hero.end())
    return;
  // A killer of no danger scores nothing rather than infinity.
  if (!(killer.dangerLevel > 0)) return;
  party->score += truncToInt(victim.dangerLevel / killer.dangerLevel * SCORE_PER_DANGER_LEVEL);
}

void setDeathDetails(const std::shared_ptr<actors::Actor>& killer, const std::shared_ptr<actors::Actor>& victim,
                     const std::shared_ptr<actors::Part>& part, const std::shared_ptr<magic::AbilityMold>& spell,
                     Encounter*) {
  if (!victim) return;
  auto d = std::make_shared<actors::DeathCondition>();
  d->killedBy = killer;
  if (actors::actorDeps().today.wired()) d->dateDied = actors::actorDeps().today();
  d->deathBy = DeathBy::Battle;
  d->preconditions = actors::DeathCondition::getPreconditions(*victim);
  // A spell takes precedence over the striking part, so no weapon is recorded beside it.
  if (spell) {
    d->deathBy = DeathBy::Spell;
    d->fatalSpell = std::dynamic_pointer_cast<magic::MagicMold>(spell);
  } else if (part) {
    // A natural-weapon part that wields nothing killed with its own weapon.
    d->weaponUsed = part->hasBodyWeapon && !part->equipped ? part->bodyItem : part->equipped;
  }
  victim->deathDetails = d;
  magic::spellTracker().clearDeathConditions(*victim);
}

}  // namespace combat
