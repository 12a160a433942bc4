/*
 * Declares three techniques that share the host's focus condition as their only link. Focus
 * refuses to start twice, while the other two stay out of the menu and are passed over by the AI
 * until the condition is there. None of the classes adds saved fields, so each hands its field
 * list straight to the base.
 */
#pragma once
// The monk's techniques: Focus makes him hard to hit, and only while
// focused can he break a limb or take a foe down.
#include <memory>

#include "abilities/technique.h"

namespace abilities {

// Looks the condition up on the actor at each call, so the answer changes as soon as the condition
// ends.
bool isFocused(const actors::Actor& actor);

class AbilityMonkFocus : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityMonkFocus";
  AbilityMonkFocus();
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityMonkFocus>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

class AbilityBreakLimb : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityBreakLimb";
  AbilityBreakLimb();
  bool shouldShowUpInMenu(magic::SpellTracker& tracker) override;
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityBreakLimb>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

class AbilityTakeDown : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityTakeDown";
  AbilityTakeDown();
  bool shouldShowUpInMenu(magic::SpellTracker& tracker) override;
  // Besides answering, this sets the preferred target when the technique can be used.
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityTakeDown>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

}  // namespace abilities
