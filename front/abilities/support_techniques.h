#pragma once
// The techniques that change the fighters rather than strike: the
// barbarian's rage, the paladin's guard over a friend and the thief's
// hiding.
#include "abilities/technique.h"

namespace abilities {

class AbilityRage : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityRage";
  AbilityRage();
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityRage>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

class AbilityProtect : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityProtect";
  AbilityProtect();
  double damageMultiplier = 1.5;  // of the blows the protector takes instead
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityProtect>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("damageMultiplier", self.damageMultiplier);
  }
};

// How much a friend's job asks to be guarded: lower first.
double protectPriority(const actors::Actor& friendActor);

class AbilityHide : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityHide";
  AbilityHide();
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityHide>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

// Starts a battle effect of one type on the actor and hands back the
// condition, applied and tracked.
std::shared_ptr<magic::ConditionMold> startBattleCondition(const std::shared_ptr<magic::ConditionMold>& condition,
                                                           SpellEffectType type, const char* effectName,
                                                           const ActorPtr& on, const ActorPtr& caster,
                                                           double duration);

}  // namespace abilities
