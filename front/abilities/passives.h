#pragma once
// The passive techniques: the blows that come with a fighter's and a
// thief's training, answered on the battle's attack events, and the sense
// for hidden doors that acts on every step of exploring.
#include <cstdint>

#include "abilities/technique.h"

namespace abilities {

// After a blow, another with the same weapon at the same place.
class AbilityDoubleAttack : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityDoubleAttack";
  // A chain of extra blows stops here, so a foe that cannot die does not
  // keep the battle in one turn for ever.
  static constexpr int32_t kMaxExtraBlows = 20;
  AbilityDoubleAttack();
  double activationPercentage = 0.05;
  void onEncounterEvent(combat::Encounter* battle, const combat::EncounterEventArgs& args) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityDoubleAttack>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("activationPercentage", self.activationPercentage);
  }

 private:
  int32_t chain_ = 0;  // extra blows of the chain under way
};

class AbilityCriticalHit : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityCriticalHit";
  AbilityCriticalHit();
  double initialPercentage = 0.2, activationPercentage = 0.01, initialMultiplier = 0.9, multiplier = 0.1;
  void onEncounterEvent(combat::Encounter* battle, const combat::EncounterEventArgs& args) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityCriticalHit>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("initialPercentage", self.initialPercentage);
    v("activationPercentage", self.activationPercentage);
    v("initialMultiplier", self.initialMultiplier);
    v("multiplier", self.multiplier);
  }
};

class AbilitySneakAttack : public Technique {
 public:
  static constexpr const char* saveClass = "AbilitySneakAttack";
  AbilitySneakAttack();
  double initialMultiplier = 1.5, multiplier = 0.5;
  void onEncounterEvent(combat::Encounter* battle, const combat::EncounterEventArgs& args) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilitySneakAttack>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("initialMultiplier", self.initialMultiplier);
    v("multiplier", self.multiplier);
  }
};

// Acts before each step with {dungeon: the current floor}.
class AbilitySenseSecret : public Technique {
 public:
  static constexpr const char* saveClass = "AbilitySenseSecret";
  AbilitySenseSecret();
  double baseSenseChance = 0.15, increaseChancePerSkill = 0.15;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilitySenseSecret>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("baseSenseChance", self.baseSenseChance);
    v("increaseChancePerSkill", self.increaseChancePerSkill);
  }
};

// The skill level of a passive's attacker: nothing (-1) when the attacker
// is gone, has no jobs or lacks the skill.
int32_t passiveSkillLevel(const ActorPtr& attacker, SkillType skill);

}  // namespace abilities
