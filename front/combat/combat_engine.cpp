/*
 * Resolves one strike from the attack order to an outcome, in steps that each feed the next:
 * accuracy becomes a hit threshold, a roll is compared with it, and armour, skill, element and
 * shield factors then shape the damage. Misses, deflections, blocks and absorbed blows return
 * early. The damage is only reported, not taken from the defender, yet the strike does leave
 * marks: it can seat the defender, break or lodge the item and set its holder. Small helpers keep
 * zero or non-finite stats out of the arithmetic. The steps share one stream of random draws, so
 * moving a step changes which draw it gets.
 */
#include "combat/combat_engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "combat/battle_conditions.h"
#include "combat/battle_sound_queue.h"
#include "combat/combat_deps.h"
#include "combat/constants.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "items/item.h"
#include "items/item_constants.h"
#include "magic/condition_mold.h"
#include "magic/skill_levels.h"

namespace combat {

// The clamp comes before the cast because casting a double outside the int32 range is undefined
// behaviour. So -2.7 gives -2 and 3e9 gives 2147483647.
int32_t truncToInt(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double hi = static_cast<double>(std::numeric_limits<int32_t>::max());
  constexpr double lo = static_cast<double>(std::numeric_limits<int32_t>::min());
  return static_cast<int32_t>(std::trunc(std::clamp(value, lo, hi)));
}

double elementResistanceOf(const actors::Actor& actor, Element element) {
  const auto& known = actor.resistances.elementResistances;
  if (!known.contains(element)) return 1;
  double r = known.at(element);
  return std::isfinite(r) ? r : 1;
}

// A result above 1 raises the damage when the actor is the defender. Gear with 0.3 for the
// opposing element and 0.1 for the element itself gives 1 + 0.3 - 0.1 = 1.2. While
// getOpposingElement is not wired, the opposite is looked up as None instead of throwing.
double itemElementFactor(const actors::Actor& actor, Element element) {
  if (element == Element::None) return 1;
  auto bonus = actor.getMyItemElements();
  Element opposing = combatDeps().getOpposingElement.wired() ? combatDeps().getOpposingElement(element) : Element::None;
  double plus = bonus.contains(opposing) ? bonus.at(opposing) : 0;
  double minus = bonus.contains(element) ? bonus.at(element) : 0;
  return 1 + plus - minus;
}

// Negative values and infinities also end up as the floor, so the sign of a quotient never flips
// because of a bad divisor.
double safeDivisor(double value, double floor) {
  if (!std::isfinite(value) || value < floor) return floor;
  return value;
}

namespace {

constexpr double kTinySize = 1e-9;

// Mass of the limb behind the item: the holding part plus its direct parent, so a hand of 1 on an
// arm of 4 gives 5. The fallback serves an item without a living holder; with neither the mass is
// 0, which later brings the accuracy down to 0.
double holderMass(const items::Item& item, const actors::Part* fallback) {
  auto holder = item.equippedBy.lock();
  const actors::Part* p = holder ? holder.get() : fallback;
  if (!p) return 0;
  double m = p->mass;
  if (auto parent = p->parent.lock()) m += parent->mass;
  return m;
}

// A coordination() of 0 makes the product 0 rather than NaN, thanks to the floored divisor. The
// stance bonus is for the defender only, while sitting weakens either side.
double coordinationOf(const actors::Actor& a, bool defender) {
  double c = a.coordination() * (a.currentCoordination / safeDivisor(a.coordination(), kTinySize));
  if (!std::isfinite(c)) c = 0;
  if (a.bodyPosition == BodyPosition::Sitting) c *= SITTING_ATTACK_PENALTY;
  if (defender && a.stance == Stance::Defensive) c *= DEFENSIVE_STANCE_BONUS;
  return c;
}

// Half as much again for each level, up to the cap: hardness 2 at level 2 becomes 4.
double ironSkinned(double hardness, int32_t level) {
  return std::min(hardness * (1 + 0.5 * level), items::MAXIMUM_HARDNESS);
}

// The skill hardens the body alone; worn armour is added afterwards, neither multiplied nor
// capped. Hardness 2 at iron skin level 2 under armour of 3 gives 4 + 3 = 7. A part with
// wearsParent takes the armour of its parent, or its own when the parent is gone.
double partArmour(const actors::Actor& defender, const actors::Part& part) {
  double h = part.m ? part.m->hardness : 0;
  int32_t iron = magic::skillLevel(defender, SkillType::IronSkin);
  if (iron > 0) h = ironSkinned(h, iron);
  const actors::Part* wearer = &part;
  if (part.wearsParent)
    if (auto parent = part.parent.lock()) wearer = parent.get();
  if (wearer->worn) h += wearer->worn->parameters.defenseHardness();
  return h;
}

bool isShot(const AttackAttributes& a) { return a.thrown; }

// Every skill a shield may be used with; one the block rule has no
// factors for fails loudly.
bool isShieldSkill(SkillType s) {
  return s == SkillType::Shields || s == SkillType::Bucklers || s == SkillType::LargeShields;
}

}  // namespace

// Only a standing defender can fall, and only to a mass that reaches the total at the part's
// location. The balance itself is not reduced, only tested: with balance 10 and threshold 0.5, a
// balance part worth 4 leaves 6 and the defender stands, while one worth 5 leaves 5 and it falls.
// Other parts cost balanceMax times the ratio of striking mass to body mass. Falling seats the
// defender at once, and a seated flier is within reach of later blows.
KnockState CombatEngine::calculateMass(double mass, actors::Actor& defender, const actors::Part& part) {
  double m = defender.getTotalMassByLocation(part.location);
  if (mass < m || defender.bodyPosition != BodyPosition::Standing) return KnockState::None;
  bool falls;
  if (part.usedForBalance) {
    falls = defender.balance - part.balance <= defender.balance * defender.balanceTreshold;
  } else {
    double share = mass / safeDivisor(defender.mass(), kTinySize);
    falls = defender.balance - defender.balanceMax * share <= defender.balance * defender.balanceTreshold;
  }
  if (!falls) return KnockState::None;
  bool flier = defender.flying;
  defender.bodyPosition = BodyPosition::Sitting;
  text::Params p{{"name", defender.name()}};
  if (mass >= defender.mass()) {
    say(flier ? "combat.knockdown.spiralingToGround" : "combat.knockdown.sprawlingThroughAir", p);
    return KnockState::KnockedAirborne;
  }
  say(flier ? "combat.knockdown.knockedOutOfAir" : "combat.knockdown.knockedOver", p);
  return KnockState::KnockedOver;
}

// Throws when item, part, attacker or defender is missing. The protector step runs before that
// check and before the references are taken, so whatever it changes in the order is what the
// strike uses.
AttackOutcome CombatEngine::attack(AttackAttributes& at) {
  AttackOutcome out;
  // 1. The trace and a protector.
  combatDeps().lastActions.clear();
  if (at.encounter) at.encounter->turnOntoProtector(at);
  // 2.
  if (!at.item || !at.targetPart || !at.attacker || !at.defender)
    throw std::runtime_error("Null item, part, attacker, or defender in attack method.");
  actors::Actor& attacker = *at.attacker;
  actors::Actor& defender = *at.defender;
  items::Item& item = *at.item;
  bool shot = isShot(at);
  // 3. An item nobody holds strikes from the attacking part.
  if (item.equippedBy.expired()) {
    if (!shot) say("combat.attack.notEquipped", {{"item", item.name()}});
    // This link outlasts the strike; holderMass reads it below.
    if (at.attackingPart) item.equippedBy = at.attackingPart;
  }
  // 4. Fragile shots may break.
  if (shot && item.fragile) {
    // Decided before the hit is known, so a shot that misses can break too. A chance of 0.25
    // breaks it on draws above 0.75.
    double chance = (item.parameters.m && item.parameters.m->isFragile) ? items::FRAGILE_AMMO_LOSS_CHANCE
                                                                     : items::SPECIAL_AMMO_LOSS_CHANCE;
    if (core::nextRandom() > 1 - chance) item.isBroken = true;
  }
  // 5. Skill level.
  int32_t L = 1;
  // Without the skill the attacker still counts as level 1, which also earns the per-level bonuses
  // below.
  if (item.useSkill != SkillType::None) {
    int32_t lv = magic::skillLevel(attacker, item.useSkill);
    if (lv > 0) L = lv;
  }
  // 6. Reach.
  if (!shot && !at.cantMiss) {
    bool defenderFlies = defender.flying && defender.bodyPosition == BodyPosition::Standing;
    if (defenderFlies && !attacker.flying && attacker.size() < FLIER_REACH_SIZE) {
      if (core::nextRandom() < FLIER_OUT_OF_REACH_CHANCE) {
        say("combat.attack.outOfReach", {{"name", defender.name()}});
        out.result = HitResult::Miss;
        return out;
      }
    }
  }
  // 7. Accuracy.
  double attackerSize = safeDivisor(attacker.size(), kTinySize);
  // Both size ratios are capped, so a tiny item or a tiny attacker cannot push the accuracy up
  // without limit.
  double s1 = item.usesAmmo ? 1.0 : std::min(attacker.size() / safeDivisor(item.size, kTinySize), MAXIMUM_ITEM_SIZE_RATIO);
  double s2 = std::min(defender.size() / attackerSize, MAXIMUM_DEFENDER_SIZE_RATIO);
  double a = item.accuracy * s1 * s2 + L * WEAPON_ACCURACY_SKILL_BONUS;
  double hMass = holderMass(item, at.attackingPart.get());
  // An item heavier than the limb behind it loses accuracy in proportion: a limb of 6 with an item
  // of 8 keeps 0.75. A lighter item gains nothing.
  double massRatio = hMass / safeDivisor(item.mass, kTinySize);
  if (massRatio < 1) a *= massRatio;
  if (!std::isfinite(a)) a = 0;
  // 8. Coordination ratio.
  double ac = coordinationOf(attacker, false);
  double dc = coordinationOf(defender, true);
  // A shot ignores the defender's coordination; a melee blow is measured against it.
  double coordinationRatio = shot ? ac : ac / safeDivisor(dc, kTinySize);
  if (!std::isfinite(coordinationRatio)) coordinationRatio = MINIMUM_COORDINATION_PENALTY;
  coordinationRatio = std::max(coordinationRatio, MINIMUM_COORDINATION_PENALTY);
  // 9. The chance.
  double E = std::min(a * 100, MAXIMUM_ACCURACY);
  // The accuracy sets the low end of this draw, so a better attacker has a higher worst case.
  int32_t D = core::randomInt(truncToInt(E), static_cast<int32_t>(MAXIMUM_ACCURACY));
  auto part = at.targetPart;
  if (at.aimed && defender.undead != UndeadType::Zombie)
    D = truncToInt(D * (part->fatal ? AIMED_FATAL_PENALTY : AIMED_NONFATAL_PENALTY));
  // Clamped after the aiming penalty, so even a hard aimed blow keeps the minimum chance. With D
  // 80 and a ratio of 0.75, H is 60: a final roll up to 60 hits, 61 to 79 is deflected in melee,
  // and 80 or more misses.
  int32_t H = std::clamp(truncToInt(D * coordinationRatio), static_cast<int32_t>(MINIMUM_ACCURACY),
                         static_cast<int32_t>(MAXIMUM_ACCURACY));
  // 10. The roll.
  int32_t N = core::randomInt(0, 100);
  bool hidden = effectOn(SpellEffectType::Hidden, attacker);
  // Low rolls are good for the attacker. A 0 stays 0 through the condition factors and the dodge
  // bonus, and it also meets the roll condition for an assassination.
  if ((hidden && !at.aimed) || at.cantMiss) N = 0;
  if (!shot) {
    if (auto c = firstConditionOn(defender, [](const magic::ConditionMold& m) { return m.affectsMeleeAccuracyDefensively; }))
      N = truncToInt(N * c->meleeAccuracyChangeDefensively);
    if (auto c = firstConditionOn(attacker, [](const magic::ConditionMold& m) { return m.affectsMeleeAccuracyOffensively; }))
      N = truncToInt(N * c->meleeAccuracyChangeOffensively);
  }
  // 11. Dodge.
  int32_t K = magic::skillLevel(defender, SkillType::Dodge);
  // The dodge bonus grows with the roll: 50 against level 5 adds 5. The share is kept in O so that
  // a miss is spoken as a dodge only when the roll would have hit without it.
  int32_t O = K > 0 ? truncToInt(N * 0.02 * K) : 0;
  N += O;
  // 12.
  if (!shot && H < N && N < D) {
    out.result = HitResult::Deflected;
    return out;
  }
  if (N > H) {
    if (N - O <= H) say("combat.attack.dodges", {{"name", defender.name()}});
    out.result = HitResult::Miss;
    return out;
  }
  // 13. A loose hit lands anywhere.
  if (!at.aimed && N > H - 15)
    if (auto p = defender.getRandomPart()) part = p;
  // Set only once the blow has hit; misses and deflections return without it. The steps below use
  // this part, not the one in the order.
  out.targetedPart = part;
  // 14. Armour.
  double armour = partArmour(defender, *part);
  double weaponHardness = item.parameters.hardness();
  if (item.isBodyWeapon || item.bodyItem) {
    if (magic::skillLevel(attacker, SkillType::IronSkin) > 0) weaponHardness = ironSkinned(weaponHardness, L);
  }
  double armourRatio = at.ignoreArmor ? 0 : armour / safeDivisor(weaponHardness, kTinySize);
  if (!std::isfinite(armourRatio)) armourRatio = 0;
  // 15. Knock-down.
  double M = item.mass + hMass;
  // Runs before the damage is known, so a blow that ends up blocked or absorbed can still have
  // knocked the defender down.
  if (item.parameters.attackType != AttackType::Pierce)
    out.opponent = calculateMass(M * (1 + at.knockdownMassBonus), defender, *part);
  // 16. Base damage.
  double push = M * attacker.currentStrength * 0.1;
  double W = item.damage * at.weaponDamageMultiplier;
  auto tmpl = attacker.race ? actors::MonsterTemplate::templateOf(attacker.race->monsterType()) : nullptr;
  bool usesThings = !tmpl || tmpl->usesThings;
  double low, high, best, damage;
  if (usesThings) {
    // Armour sets how much is lost, and push shrinks the upper loss. With W 20, ratio 0.5 and push
    // 4, the loss runs from 1 to 8 and the damage from 12 to 19. A push of 12 brings both bounds
    // to 1. Keeping high at or above low gives the draw a valid range.
    low = W * armourRatio * 0.1;
    high = std::max(std::max(armourRatio * W + 1 - push + low, 0.0), low);
    best = W;
    damage = W - core::randomFloat(low, high);
  } else {
    // Species that do not use things strike with their own damage range: 10 to 20 at ratio 0.5 and
    // push 4 loses 5 to 7.
    double lower = tmpl->damageRange.lower, upper = tmpl->damageRange.upper;
    low = lower * armourRatio;
    high = std::max(std::max(upper * armourRatio + 1 - push, 0.0), low);
    best = upper;
    damage = upper - core::randomFloat(low, high);
  }
  // 17. Curses.
  bool defenderCursed = effectOn(SpellEffectType::Curse, defender);
  bool attackerCursed = effectOn(SpellEffectType::Curse, attacker);
  // One cursed side replaces the draw with its best or worst end, 19 or 12 in the example above;
  // when both are cursed the draw stands.
  if (defenderCursed && !attackerCursed) damage = best - low;
  else if (attackerCursed && !defenderCursed) damage = best - high;
  // 18. A small weapon against a large target.
  double sizeRatio = item.size / safeDivisor(defender.size(), kTinySize);
  if (sizeRatio < 1)
    damage *= std::max(sizeRatio, shot ? tuning.projectileSizeDamageFloor : tuning.bodySizeDamageFloor);
  // 19. Skill, and the defender's skill with its armour.
  damage *= 1 + L * WEAPON_DAMAGE_SKILL_BONUS;
  if (part->worn) damage *= 1 - 0.05 * magic::skillLevel(defender, part->worn->useSkill);
  // 20. Multipliers and stats.
  if (at.damageMultiplier != 0) damage *= at.damageMultiplier;
  damage *= attacker.depthDamage * attacker.threat;
  if (shot) {
    damage *= attacker.currentCoordination * BASE_STAT_MODIFIER;
  } else if (usesThings || attacker.isPlayerCharacter()) {
    // Changes are summed before they apply, so 0.2 and -0.1 give a factor of 1.1.
    double S = 0;
    for (const auto& c : conditionsOn(attacker))
      if (c->affectsStrength) S += c->strengthChangeAmount;
    damage *= attacker.currentStrength * (1 + S) * BASE_STAT_MODIFIER;
  }
  // 21. Protector, resistance and elements.
  damage *= at.protectorMultiplier;
  damage *= elementResistanceOf(defender, at.element);
  damage *= itemElementFactor(defender, at.element);

  // 22. Shields.
  for (const auto& p : defender.body) {
    auto held = p->worn && isShieldSkill(p->worn->useSkill) ? p->worn
                : p->equipped && isShieldSkill(p->equipped->useSkill) ? p->equipped
                                                                       : nullptr;
    if (!held) continue;
    const items::Item& shield = *held;
    double f = 1 + (defender.stance == Stance::Defensive ? 0.3 : 0), e = 1;
    // Skill counts as at least 1. A Shields item at level 2 in defensive stance has f 1.7 and e
    // 1.1, so a base block of 0.2 becomes 0.34.
    int32_t k = std::max(1, magic::skillLevel(defender, shield.useSkill));
    if (shield.useSkill == SkillType::Shields) {
      f += 0.2 * k, e += 0.05 * k;
    } else if (shield.useSkill == SkillType::Bucklers) {
      f += 0.2 * k, e += 0.025 * k;
    } else {
      throw std::runtime_error("Shield has no use type.");
    }
    if (core::nextRandom() <= shield.baseBlockPercentage * f) {
      if (held->useSound && held->useSound->hasCue()) battleSoundQueue().enqueueSound(held->useSound->nextCue().value_or(""));
      double r = shield.parameters.defenseHardness() / safeDivisor(weaponHardness, kTinySize);
      // With W 20, r 0.5, e 1.1 and low 1, a block takes off between 1.1 and 13.1.
      damage -= core::randomFloat(W * r * e * 0.1, (r * W + 1) * e + low);
      if (!(damage > 0)) {
        out.result = HitResult::Blocked;
        out.damage = 0;
        return out;
      }
    }
    break;
  }
  // 23. Defensive stance.
  if (defender.stance == Stance::Defensive) damage *= 0.8;
  // Written as a negated test so that NaN also counts as absorbed.
  if (!(damage > 0)) {
    out.result = HitResult::Absorbed;
    out.damage = 0;
    return out;
  }
  // 24. Assassination.
  int32_t assassin = magic::skillLevel(attacker, SkillType::Assassinate);
  if (N < 3 && assassin > 0) {
    // The chance is drawn only for a weakened defender, whose condition makes it easier to hit. At
    // level 2 the damage is multiplied by 2.5.
    bool weakened = firstConditionOn(defender, [](const magic::ConditionMold& c) {
                      return c.affectsMeleeAccuracyDefensively && c.meleeAccuracyChangeDefensively < 1;
                    }) != nullptr;
    if (weakened && core::nextRandom() < 0.6) {
      say("combat.attack.assassination", {{"name", attacker.name()}});
      damage *= 2 + 0.25 * assassin;
    }
  }
  // 25. A piercing shot lodges.
  if (shot && item.parameters.attackType == AttackType::Pierce && damage >= item.baseDamage()) {
    if (item.fragile) item.isBroken = true;
    say("combat.attack.lodges", {{"item", item.singularName()}, {"name", defender.name()}, {"part", part->displayName()}});
    part->struckBY.push_back(at.item);
  }
  // 26. Melee damage changes.
  if (!shot) {
    if (auto c = firstConditionOn(defender, [](const magic::ConditionMold& m) { return m.affectsMeleeDamageDefensively; }))
      damage *= c->meleeDamageChangeDefensively;
    if (auto c = firstConditionOn(attacker, [](const magic::ConditionMold& m) { return m.affectsMeleeDamageOffensively; }))
      damage *= c->meleeDamageChangeOffensively;
  }
  // 27.
  out.result = HitResult::Hit;
  // An infinite product passes the test for absorbed blows, so it is caught here and becomes 0.
  out.damage = std::isfinite(damage) ? damage : 0;
  return out;
}

}  // namespace combat
