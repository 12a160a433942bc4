#pragma once
// The techniques that strike: several blows at one foe, shots spread over
// the foes, a sure shot, a holy blow, a sweep at every foe, a charge with
// everything the host holds, and a breath of fire.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/technique.h"

namespace items {
class Item;
}

namespace abilities {

using ItemPtr = std::shared_ptr<items::Item>;

// Flurry.
class AbilityBonusAttack : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityBonusAttack";
  AbilityBonusAttack();
  int32_t attacks = 0;  // blows of this use
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityBonusAttack>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("attacks", self.attacks);
  }
};

class AbilityMultiShot : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityMultiShot";
  AbilityMultiShot();
  std::optional<std::string> unusableReason() const override;
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityMultiShot>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

class AbilityTrueShot : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityTrueShot";
  AbilityTrueShot();
  std::optional<std::string> unusableReason() const override;
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityTrueShot>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

class AbilitySmite : public Technique {
 public:
  static constexpr const char* saveClass = "AbilitySmite";
  AbilitySmite();
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilitySmite>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

class AbilityWhirlwind : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityWhirlwind";
  AbilityWhirlwind();
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityWhirlwind>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

// Charge.
class AbilityLeap : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityLeap";
  AbilityLeap();
  std::optional<std::string> unusableReason() const override;
  bool shouldShowUpInMenu(magic::SpellTracker& tracker) override;
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityLeap>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

class AbilityBreatheFire : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityBreatheFire";
  AbilityBreatheFire();
  double breathPower = 1;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityBreatheFire>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("breathPower", self.breathPower);
  }
};

// The actor's melee weapons: its wielded weapons that are not ranged (none
// when it wields only ranged ones), or with nothing wielded its natural
// weapons that use no ammunition on usable parts. heldOnly counts a
// wielded weapon only while a part holds it.
std::vector<ItemPtr> meleeWeapons(const actors::Actor& actor, bool heldOnly);
// The first wielded ranged weapon, or null.
ItemPtr rangedWeapon(const actors::Actor& actor);
// Why a shot cannot be taken: no ranged weapon (the given key), or one
// that needs ammunition none can be found for.
std::optional<std::string> shotRefusal(const actors::Actor& actor, const char* noWeaponKey);

}  // namespace abilities
