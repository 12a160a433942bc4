/*
 * Implements the monk's techniques around one shared state, the focus condition on the host. Focus
 * starts that condition, and the other two look it up both for the menu and for the AI's choice.
 * Break Limb settles its own damage and hands the encounter a finished hit, while Take Down fills
 * in an attack and lets the encounter fight it out. Each refuses an impossible use before the base
 * act runs, so a refusal comes ahead of the turn delay as well.
 */
#include "abilities/monk.h"

#include <algorithm>

#include "abilities/support_techniques.h"
#include "abilities/technique_ranks.h"
#include "actors/actor.h"
#include "actors/part.h"
#include "combat/battle_conditions.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "items/item.h"
#include "magic/generic_condition.h"
#include "magic/seams.h"
#include "magic/spell_cues.h"
#include "text/text.h"

namespace abilities {

bool isFocused(const actors::Actor& actor) { return combat::effectOn(SpellEffectType::MonkFocus, actor); }

// ------------------------------------------------------------ Focus

AbilityMonkFocus::AbilityMonkFocus() {
  activeTechnique(*this, "Focus", AbilityId::MonkFocus, JobType::Monk, Disposition::Beneficial, EffectFamily::Buff);
  relatedSkills = {SkillType::MonkFocus};
  doesntRequireTarget = true;
}

bool AbilityMonkFocus::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  return standardFailures(battle) || isFocused(*h);
}

void AbilityMonkFocus::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h) return;
  if (isFocused(*h)) return refuse(text::text("magic.abilities.focus.alreadyFocused", {{"name", h->name()}}));
  AbilityMold::act(a);
  const auto& r = TECHNIQUE_RANKS.focus;
  auto c = std::make_shared<magic::GenericCondition>();
  c->activeTurns = 3;
  c->appliedMessage = text::text("magic.abilities.focus.concentrating", {{"name", h->name()}});
  c->removedMessage = text::text("magic.abilities.focus.broken", {{"name", h->name()}});
  c->affectsMeleeAccuracyDefensively = true;
  // The evasion is worked out from the skill rank once, when the condition starts; a rank gained
  // while focused doesn't alter this object.
  c->meleeAccuracyChangeDefensively = risingByRank(r.evasion, r.evasionPerRank, skillRank(SkillType::MonkFocus));
  c->neverExpires = true;
  c->instigator = h;
  startBattleCondition(c, SpellEffectType::MonkFocus, "MonkFocus", h, h, 100000);
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
}

// ------------------------------------------------------------ Break Limb

AbilityBreakLimb::AbilityBreakLimb() {
  activeTechnique(*this, "Break Limb", AbilityId::BreakLimb, JobType::Monk, Disposition::Harmful,
                  EffectFamily::Damage);
  relatedSkills = {SkillType::Break};
  isCompoundAbility = true;
}

bool AbilityBreakLimb::shouldShowUpInMenu(magic::SpellTracker& tracker) {
  (void)tracker;
  auto h = self();
  return h && isFocused(*h);
}

bool AbilityBreakLimb::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  return standardFailures(battle) || !isFocused(*h);
}

namespace {

// The monk's striking part and what it strikes with.
std::pair<std::shared_ptr<actors::Part>, std::shared_ptr<items::Item>> strikingPart(const actors::Actor& a) {
  // Searches in order of preference: a body weapon on a part still fit for use, then one on a
  // useless part, then a wielded item, then the first part with no weapon. An empty body gives two
  // nulls, so callers must check both.
  for (const auto& p : a.body)
    if (p->hasBodyWeapon && p->bodyItem && !p->useless) return {p, p->bodyItem};
  for (const auto& p : a.body)
    if (p->hasBodyWeapon && p->bodyItem) return {p, p->bodyItem};
  for (const auto& p : a.body)
    if (p->wielding && p->equipped) return {p, p->equipped};
  if (!a.body.empty()) return {a.body.front(), nullptr};
  return {nullptr, nullptr};
}

}  // namespace

void AbilityBreakLimb::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h || refuseGoneTarget(a.target)) return;
  const ActorPtr& t = a.target;
  std::vector<std::shared_ptr<actors::Part>> limbs;
  for (const auto& p : t->body)
    if (p->rigid && !p->useless && !p->severed) limbs.push_back(p);
  // Only rigid limbs that are neither useless nor severed count. Refusing here, before the base
  // act and the delay, means a target without such limbs costs no turn.
  if (limbs.empty()) return refuse(text::text("magic.abilities.breakLimb.noLimbs", {{"name", h->name()}}));
  AbilityMold::act(a);
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
  // Checked after the delay is added, so trying this on a target that can't be harmed still uses
  // the turn.
  if (magic::seams().mayTakeDamage.wired() && !magic::seams().mayTakeDamage(*t)) {
    speak("magic.abilities.breakLimb.cannotBeHarmed", {{"name", t->name()}});
    return;
  }
  std::vector<std::shared_ptr<actors::Part>> safe;
  for (const auto& p : limbs)
    if (!p->fatal) safe.push_back(p);
  // A draw below 0.8 narrows the choice to limbs that aren't fatal; otherwise fatal ones stay in
  // the pool. If every limb is fatal, no draw is made and the full list stands.
  if (!safe.empty() && core::nextRandom() < 0.8) limbs = safe;
  const auto& r = TECHNIQUE_RANKS.breakLimb;
  if (core::nextRandom() < fallingByRank(r.failChance, r.failCutPerRank, skillRank(SkillType::Break)) ||
      limbs.empty()) {
    speak("magic.abilities.breakLimb.fails", {{"name", h->name()}});
    return;
  }
  auto limb = *core::pick(limbs);
  auto [part, weapon] = strikingPart(*h);
  std::vector<std::pair<std::string, double>> cues = {{"BoneBreak", 300}};
  if (t->sounds.struck.hasCue()) cues.emplace_back(t->sounds.struck.nextCue().value_or(""), 0);
  magic::playSpellCues(cues);
  speak("magic.abilities.breakLimb.snaps",
        {{"name", h->name()}, {"target", t->name()}, {"limb", limb->displayName()}});
  // Five times the maximum takes the limb well below zero whatever it had left: with a maximum of
  // 20 it loses 100, so a full limb ends at -80.
  double amount = 5 * limb->maxHP;
  limb->hp -= amount;
  // Outside an encounter the limb is still damaged, but nothing below runs.
  if (!a.encounter) return;
  if (part && weapon) a.encounter->surveyDamage(limb, h, t, part, weapon, amount);
  // The attack is described after the fact, with the result fixed as a hit, so that the encounter
  // can finish it like another attack. The limb has already lost its points above.
  auto at = combat::newAttackAttributes();
  at.attacker = h;
  at.defender = t;
  at.encounter = a.encounter;
  at.attackingPart = part;
  at.item = weapon;
  at.targetPart = limb;
  combat::AttackOutcome out;
  out.targetedPart = limb;
  out.damage = amount;
  out.result = HitResult::Hit;
  a.encounter->finishAttack(at, out);
  a.encounter->checkBattleCompletion(a.encounter->_player);
}

// ------------------------------------------------------------ Take Down

AbilityTakeDown::AbilityTakeDown() {
  activeTechnique(*this, "Take Down", AbilityId::ThrowEnemy, JobType::Monk, Disposition::Harmful,
                  EffectFamily::Damage);
  relatedSkills = {SkillType::ThrowEnemy};
  isCompoundAbility = true;
}

bool AbilityTakeDown::shouldShowUpInMenu(magic::SpellTracker& tracker) {
  (void)tracker;
  auto h = self();
  return h && isFocused(*h);
}

bool AbilityTakeDown::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  if (standardFailures(battle) || !isFocused(*h)) return true;
  // Foes already sitting are left out. The check also has a side effect: it stores a random
  // standing foe as the preferred target, so a false result always comes with a fresh choice.
  ActorList standing;
  for (const auto& f : livingEnemies(battle))
    if (f->bodyPosition != BodyPosition::Sitting) standing.push_back(f);
  if (standing.empty()) return true;
  preferredTarget = *core::pick(standing);
  return false;
}

void AbilityTakeDown::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h || refuseGoneTarget(a.target)) return;
  AbilityMold::act(a);
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
  if (!a.encounter) return;
  const auto& r = TECHNIQUE_RANKS.throwEnemy;
  int32_t rank = skillRank(SkillType::ThrowEnemy);
  auto at = combat::newAttackAttributes();
  at.attacker = h;
  at.defender = a.target;
  at.encounter = a.encounter;
  at.location = a.location;
  // The throw can't miss; rank shows in the knockdown bonus and in the damage multiplier, which
  // builds on a base of 1.
  at.cantMiss = true;
  at.knockdownMassBonus = risingByRank(r.massBonus, r.massBonusPerRank, rank);
  at.weaponDamageMultiplier = risingByRank(1, r.damagePerRank, rank);
  a.encounter->fight(at);
}

}  // namespace abilities
