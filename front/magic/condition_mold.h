#pragma once
// The base of every lasting condition on one actor: a status, a buff or
// debuff, or an affliction. A condition is paired with its SpellEffect
// (type, duration, fade rules) and is inert until the tracker tracks it;
// the effect's active flag is its life. Its time rules are the tracker's
// (update, startTurn, explorationStep); its modifiers are read by the
// attack resolution.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "magic/ability_mold.h"
#include "magic/spell_effect.h"

namespace actors {
class Part;
}

namespace magic {

class ConditionMold;

struct ConditionEventArgs {
  std::shared_ptr<actors::Actor> host;
};

// One listener to a condition's death or turn events. The owner tells the
// tracker's own handlers apart, so that they are added once.
struct ConditionListener {
  const void* owner = nullptr;
  std::function<void(ConditionMold&, const ConditionEventArgs&)> handler;
};

class ConditionMold : public AbilityMold, public std::enable_shared_from_this<ConditionMold> {
 public:
  static constexpr const char* saveClass = "ConditionMold";

  ConditionMold() { removesOnDeath = true; }

  // --- timing and activation
  double baseDuration = 0;  // the class's effect duration where a maker uses it
  double frequency = 0;     // time between two acts
  double currentDelay = 0;  // time gathered since the last act
  ActivationType activationType = ActivationType::None;
  double procChance = 0;  // a weapon template's chance per hit
  bool neverExpires = false;
  int32_t activeTurns = 0;  // turns left
  bool actOnExpire = false;  // acts instead of ending when the turns run out in battle
  bool missesTurn = false;
  bool hasChanceToMissTurn = false;
  double chanceToMissTurn = 0;
  int32_t missedTurns = 0;  // lost turns left; it ends when a lost turn brings this to 0
  std::string missedTurnMessage;
  bool fadesOnAction = false;
  bool justApplied = false;  // cleared by the next tracker update
  bool fadesOnHit = false;
  bool fadesWhenInstigatorDies = false;
  std::shared_ptr<actors::Actor> instigator;

  // --- link and text
  std::shared_ptr<SpellEffect> effect;
  std::shared_ptr<actors::Actor> target;
  std::shared_ptr<actors::Part> targetPart;  // where an affliction starts
  std::shared_ptr<AbilityMold> actingAbility;
  std::string appliedMessage;
  std::string removedMessage;
  std::string precondition;
  bool hasPrecondition = false;
  bool hasUniqueDeathSentence = false;
  std::string uniqueDeathSentence;

  // --- as a weapon's template
  std::string weaponAdjective;
  double weaponProcChance = 0;
  double weaponAquireChance = 0;
  WeaponCondition weaponCondition = WeaponCondition::None;
  std::vector<AbilityId> preventedAbilities;
  std::vector<AbilityId> instigatorPreventedAbilities;

  // --- combat modifiers
  bool affectsStrength = false;
  double strengthChangeAmount = 0;
  bool affectsIntelligence = false;
  double intelligenceChangeAmount = 0;
  bool affectsMeleeDamageOffensively = false;
  double meleeDamageChangeOffensively = 0;
  bool affectsMeleeDamageDefensively = false;
  double meleeDamageChangeDefensively = 0;
  bool affectsSpellDamageOffensively = false;
  double spellDamageChangeOffensively = 0;
  bool affectsSpellDamageDefensively = false;
  double spellDamageChangeDefensively = 0;
  bool affectsMeleeAccuracyOffensively = false;
  double meleeAccuracyChangeOffensively = 0;
  bool affectsMeleeAccuracyDefensively = false;
  double meleeAccuracyChangeDefensively = 0;
  bool affectsSpellAccuracyOffensively = false;
  double spellAccuracyChangeOffensively = 0;
  bool affectsSpellAccuracyDefensively = false;
  double spellAccuracyChangeDefensively = 0;
  bool affectsActionSpeed = false;
  double actionSpeedChange = 0;

  // Never saved: emptied by a load, refilled by the tracker.
  std::vector<ConditionListener> actorDied;
  std::vector<ConditionListener> actorTurned;

  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionMold>(*this); }

  // A new condition of this kind on the actor; nothing when resisted. The
  // caller tracks it. The base answers a blank condition.
  virtual std::shared_ptr<ConditionMold> apply(const ActorPtr& actor);
  // A new condition from a weapon's template, started at the struck part;
  // nothing when resisted or already present. The base answers a blank one.
  virtual std::shared_ptr<ConditionMold> applyToPart(const ActorPtr& actor, const std::shared_ptr<actors::Part>& part,
                                                     const std::shared_ptr<ConditionMold>& tmpl);
  // The condition, after its start notice on the actor. The base answers a
  // blank one.
  virtual std::shared_ptr<ConditionMold> applyCondition(const ActorPtr& actor,
                                                        const std::shared_ptr<ConditionMold>& condition);
  // The periodic or final act.
  virtual void actNow() {}
  void describe() const override {}

  void onActorDeath(const ConditionEventArgs& args);
  void onActorTurned(const ConditionEventArgs& args);
  std::string toString() const { return name; }

  // Whether the target lives.
  bool targetAlive() const;
  // The start notice rule: the actor lives and no active effect of this
  // condition's first type is on it yet. Asked before the condition is
  // tracked.
  bool freshOn(const actors::Actor& actor) const;
  // Marks the effect inactive; whether it was active.
  bool endEffect();

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("baseDuration", self.baseDuration);
    v("frequency", self.frequency);
    v("currentDelay", self.currentDelay);
    v("activationType", self.activationType);
    v("procChance", self.procChance);
    v("neverExpires", self.neverExpires);
    v("activeTurns", self.activeTurns);
    v("actOnExpire", self.actOnExpire);
    v("missesTurn", self.missesTurn);
    v("hasChanceToMissTurn", self.hasChanceToMissTurn);
    v("chanceToMissTurn", self.chanceToMissTurn);
    v("missedTurns", self.missedTurns);
    v("missedTurnMessage", self.missedTurnMessage);
    v("fadesOnAction", self.fadesOnAction);
    v("justApplied", self.justApplied);
    v("fadesOnHit", self.fadesOnHit);
    v("fadesWhenInstigatorDies", self.fadesWhenInstigatorDies);
    v("instigator", self.instigator);
    v("effect", self.effect);
    v("target", self.target);
    v("targetPart", self.targetPart);
    v("actingAbility", self.actingAbility);
    v("appliedMessage", self.appliedMessage);
    v("removedMessage", self.removedMessage);
    v("precondition", self.precondition);
    v("hasPrecondition", self.hasPrecondition);
    v("hasUniqueDeathSentence", self.hasUniqueDeathSentence);
    v("uniqueDeathSentence", self.uniqueDeathSentence);
    v("weaponAdjective", self.weaponAdjective);
    v("weaponProcChance", self.weaponProcChance);
    v("weaponAquireChance", self.weaponAquireChance);
    v("weaponCondition", self.weaponCondition);
    v("preventedAbilities", self.preventedAbilities);
    v("instigatorPreventedAbilities", self.instigatorPreventedAbilities);
    v("affectsStrength", self.affectsStrength);
    v("strengthChangeAmount", self.strengthChangeAmount);
    v("affectsIntelligence", self.affectsIntelligence);
    v("intelligenceChangeAmount", self.intelligenceChangeAmount);
    v("affectsMeleeDamageOffensively", self.affectsMeleeDamageOffensively);
    v("meleeDamageChangeOffensively", self.meleeDamageChangeOffensively);
    v("affectsMeleeDamageDefensively", self.affectsMeleeDamageDefensively);
    v("meleeDamageChangeDefensively", self.meleeDamageChangeDefensively);
    v("affectsSpellDamageOffensively", self.affectsSpellDamageOffensively);
    v("spellDamageChangeOffensively", self.spellDamageChangeOffensively);
    v("affectsSpellDamageDefensively", self.affectsSpellDamageDefensively);
    v("spellDamageChangeDefensively", self.spellDamageChangeDefensively);
    v("affectsMeleeAccuracyOffensively", self.affectsMeleeAccuracyOffensively);
    v("meleeAccuracyChangeOffensively", self.meleeAccuracyChangeOffensively);
    v("affectsMeleeAccuracyDefensively", self.affectsMeleeAccuracyDefensively);
    v("meleeAccuracyChangeDefensively", self.meleeAccuracyChangeDefensively);
    v("affectsSpellAccuracyOffensively", self.affectsSpellAccuracyOffensively);
    v("spellAccuracyChangeOffensively", self.spellAccuracyChangeOffensively);
    v("affectsSpellAccuracyDefensively", self.affectsSpellAccuracyDefensively);
    v("spellAccuracyChangeDefensively", self.spellAccuracyChangeDefensively);
    v("affectsActionSpeed", self.affectsActionSpeed);
    v("actionSpeedChange", self.actionSpeedChange);
  }
};

}  // namespace magic
