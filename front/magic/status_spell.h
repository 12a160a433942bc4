#pragma once
// What every status spell shares: the eight steps of a cast (the checks,
// the payment, the power, the cue, resistance, the effect and the
// condition it starts) and the foes' gate. Each spell names its effect,
// its text family and the condition it makes.
#include <memory>
#include <string>

#include "magic/condition_mold.h"
#include "magic/magic_mold.h"

namespace magic {

class StatusSpell : public MagicMold {
 public:
  // name: the spell's row; textFamily: its texts under magic.spells.
  StatusSpell(std::string_view name, const char* textFamily, SpellEffectType effectType, const ActorPtr& who);

  SpellEffectType effectType() const { return effectType_; }
  bool resistible() const;

  CastResult cast(const CastAttributes& attributes) override;
  bool shouldNotBeUsed(combat::Encounter* context) override;

 protected:
  // The condition the spell starts at that power, its settings made.
  virtual std::shared_ptr<ConditionMold> makeCondition(int32_t power) = 0;
  // The effect's duration at that power.
  virtual double effectDuration(int32_t power) const {
    (void)power;
    return 100000;
  }
  // Whether the target resists at that power (the draws of step 6).
  virtual bool resists(const actors::Actor& target, int32_t power) const;
  // What takes hold once the target has not resisted; the base makes the
  // effect and starts the condition.
  virtual void takeHold(const ActorPtr& target, int32_t power, SpellTracker& tracker);
  // The precondition recorded in a victim's death; empty for none.
  virtual std::string preconditionText() const;
  // A text of the spell's family about an actor.
  std::string spellText(const char* key, const actors::Actor& about) const;

  const char* textFamily;  // a class constant, never saved
  const actors::Actor* pending_ = nullptr;  // the target while its condition is made
  SkillType powerSkill = SkillType::None;

 private:
  SpellEffectType effectType_;
};

}  // namespace magic
