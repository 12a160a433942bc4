#pragma once
// The brawler's body-to-body techniques: Bash knocks a foe down, Grapple
// holds one, and while holding it Head-Butt and Grab Weapon, each of which
// ends the hold.
#include <memory>

#include "abilities/technique.h"

namespace magic {
class ConditionMold;
}

namespace abilities {

// The host's hold: the active condition it instigated whose effect holds
// Grapple, or null. A hold whose held foe is gone (after a load) is none.
std::shared_ptr<magic::ConditionMold> findGrapple(const actors::Actor& host);

class AbilityBash : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityBash";
  AbilityBash();
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityBash>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

class AbilityGrapple : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityGrapple";
  AbilityGrapple();
  // The largest size the host can hold.
  double reach() const;
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityGrapple>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

// Grab Weapon.
class AbilityGrappleDisarm : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityGrappleDisarm";
  AbilityGrappleDisarm();
  bool shouldShowUpInMenu(magic::SpellTracker& tracker) override;
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityGrappleDisarm>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

class AbilityHeadButt : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityHeadButt";
  AbilityHeadButt();
  bool shouldShowUpInMenu(magic::SpellTracker& tracker) override;
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityHeadButt>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

}  // namespace abilities
