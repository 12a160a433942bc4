#pragma once
// The abilities that add to a battle or wind a fighter up: Sub-Divide's
// clone, Count Down's charge toward a devastating spell, and the water
// elementals' Restore, whose uses are counted per battle.
#include <cstdint>
#include <string>

#include "abilities/technique.h"
#include "combat/combatant.h"

namespace abilities {

class AbilityDivide : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityDivide";
  AbilityDivide();
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityDivide>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

// Loses the user's turns while it counts, then leaves it Primed; it pays
// nothing and charges no turn of its own.
class AbilityCountDown : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityCountDown";
  AbilityCountDown();
  std::string countDownMessage;
  int32_t countDownTurns = 0;
  std::string appliedMessage;
  std::string removedMessage;
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityCountDown>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("countDownMessage", self.countDownMessage);
    v("countDownTurns", self.countDownTurns);
    v("appliedMessage", self.appliedMessage);
    v("removedMessage", self.removedMessage);
  }
};

class AbilityRestore : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityRestore";
  AbilityRestore();
  int32_t limit = 0;  // uses per battle; 0 is unlimited
  // This battle's uses so far.
  static int32_t usesIn(const combat::Encounter* battle);
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityRestore>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("limit", self.limit);
  }
};

// The entry of the actor in the battle's queue, or nothing.
std::shared_ptr<combat::Combatant> combatantOf(combat::Encounter& battle, const actors::Actor& actor);

}  // namespace abilities
