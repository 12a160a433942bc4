/*
 * Turns a skill level into an extra blow, a larger damage multiplier or a look into the
 * neighbouring cells. The three battle techniques answer onEncounterEvent, act only for their own
 * host against a living target, and read their level through passiveSkillLevel. Critical hit and
 * sneak attack add to the encounter's shared damageMultiplier, so they can stack. The sense works
 * outside combat, through act and the dungeon grid.
 */
#include "abilities/passives.h"

#include "actors/actor.h"
#include "actors/player.h"
#include "combat/battle_conditions.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "dungeon/dungeon.h"
#include "magic/skill_levels.h"
#include "magic/spell_cues.h"

namespace abilities {

int32_t passiveSkillLevel(const ActorPtr& attacker, SkillType skill) {
  if (!attacker || !attacker->hasJob()) return -1;
  // A level above zero counts even when hasSkill says no, and a listed skill at level 0 returns 0
  // rather than -1, which is why callers test for less than zero.
  if (!attacker->hasSkill(skill) && magic::skillLevel(*attacker, skill) <= 0) return -1;
  return magic::skillLevel(*attacker, skill);
}

namespace {

void passive(Technique& t, const char* name, AbilityId id, JobType job, AbilityActivation when) {
  activeTechnique(t, name, id, job, Disposition::Harmful, EffectFamily::Damage);
  t.type = AbilityType::Passive;
  t.activation = when;
  t.usableIn = UsableIn::CombatOnly;
}

}  // namespace

AbilityDoubleAttack::AbilityDoubleAttack() {
  passive(*this, "Double Attack", AbilityId::DoubleAttack, JobType::Fighter, AbilityActivation::AfterAttack);
}

void AbilityDoubleAttack::onEncounterEvent(combat::Encounter* battle, const combat::EncounterEventArgs& args) {
  if (!battle || !args.target || args.target->dead) return;
  int32_t skill = passiveSkillLevel(args.attacker, SkillType::DoubleAttack);
  if (skill < 0 || args.attacker != self() || chain_ >= kMaxExtraBlows) return;
  // At skill 3 the threshold is 0.05 * 3 = 0.15, and a roll above it ends the attempt.
  if (core::nextRandom() > activationPercentage * skill) return;
  speak("magic.abilities.doubleAttack.strikes", {{"name", args.attacker->name()}});
  auto again = combat::newAttackAttributes();
  again.attacker = args.attacker;
  again.defender = args.target;
  again.location = args.attackLocation;
  again.attackingPart = args.attackingPart;
  again.encounter = battle;
  // Raised before fight and lowered after it, so an event that arrives while the extra blow is
  // being fought sees the deeper count and the chain ends at kMaxExtraBlows.
  ++chain_;
  battle->fight(again);
  --chain_;
}

AbilityCriticalHit::AbilityCriticalHit() {
  passive(*this, "Critical Hit", AbilityId::CriticalHit, JobType::Thief, AbilityActivation::BeforeAttack);
}

void AbilityCriticalHit::onEncounterEvent(combat::Encounter* battle, const combat::EncounterEventArgs& args) {
  if (!battle || !args.target || args.target->dead) return;
  int32_t skill = passiveSkillLevel(args.attacker, SkillType::CriticalHit);
  if (skill < 0 || args.attacker != self()) return;
  if (core::nextRandom() > initialPercentage + activationPercentage * skill) return;
  // Added, not assigned, to keep what other techniques put in. At skill 5 the threshold above is
  // 0.2 + 0.05 = 0.25 and this adds 0.9 + 0.5 = 1.4.
  battle->damageMultiplier += initialMultiplier + multiplier * skill;
  battle->criticalHit = true;
}

AbilitySneakAttack::AbilitySneakAttack() {
  passive(*this, "Sneak Attack", AbilityId::SneakAttack, JobType::Thief, AbilityActivation::BeforeAttack);
}

void AbilitySneakAttack::onEncounterEvent(combat::Encounter* battle, const combat::EncounterEventArgs& args) {
  if (!battle || !args.target || args.target->dead) return;
  int32_t skill = passiveSkillLevel(args.attacker, SkillType::SneakAttack);
  if (skill < 0 || args.attacker != self()) return;
  // There is no roll here: a hidden attacker gets the bonus unless the target stands defensively.
  // At skill 2 it is 1.5 + 0.5 * 2 = 2.5.
  if (!combat::effectOn(SpellEffectType::Hidden, *args.attacker) || args.target->stance == Stance::Defensive) return;
  battle->damageMultiplier += initialMultiplier + multiplier * skill;
}

AbilitySenseSecret::AbilitySenseSecret() {
  activeTechnique(*this, "Sense Secrets", AbilityId::SenseSecrets, JobType::Thief, Disposition::Neutral,
                  EffectFamily::None);
  type = AbilityType::Passive;
  activation = AbilityActivation::OnMove;
  usableIn = UsableIn::OutsideCombatOnly;
  relatedSkills = {SkillType::SenseSecrets};
  abilityPointCost = 0;
  doesntRequireTarget = true;
}

void AbilitySenseSecret::act(const magic::AbilityAttributes& attributes) {
  auto h = self();
  if (!h || !attributes.dungeon) return;
  auto party = h->party();
  if (!party) return;
  if (!h->hasSkill(SkillType::SenseSecrets) && magic::skillLevel(*h, SkillType::SenseSecrets) <= 0) return;
  int32_t skill = magic::skillLevel(*h, SkillType::SenseSecrets);
  // Fortune scales the whole chance: at skill 2 and fortune 1 it is 0.15 + 0.3 = 0.45.
  if (core::nextRandom() > (baseSenseChance + increaseChancePerSkill * skill) * h->currentFortune) return;
  auto& grid = attributes.dungeon->inflatedGrid;
  const dungeon::Point at = party->position;
  const dungeon::Point around[] = {{at.x, at.y - 1}, {at.x, at.y + 1}, {at.x + 1, at.y}, {at.x - 1, at.y}};
  bool revealed = false;
  for (const auto& p : around) {
    if (!grid.contains(p)) continue;
    auto& cell = grid(p);
    if (!cell.hidden) continue;
    cell.hidden = false;
    cell.knownSecret = true;
    // The party's list receives a copy of the cell, so both flags must be set before this line.
    party->unexploredCellsHere().push_back(std::make_shared<dungeon::Cell>(cell));
    revealed = true;
  }
  if (!revealed) return;
  magic::playSpellCue("MysterySound", 300);
  speak("magic.abilities.senseSecrets.notices", {{"name", h->name()}});
}

}  // namespace abilities
