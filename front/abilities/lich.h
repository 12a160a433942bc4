#pragma once
// The lich's own abilities: Transform, which restores and rearms it in
// its final form, and Decrepit Ash, which spreads zombie rot among the
// living.
#include "abilities/technique.h"

namespace abilities {

inline constexpr double LICH_TRANSFORM_DAMAGE = 0.4;
inline constexpr double LICH_FINAL_HP = 5000;
inline constexpr double ASH_STRIKE_DRAW = 0.6;

class AbilityLich : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityLich";
  AbilityLich();
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityLich>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

class AbilityAsh : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityAsh";
  AbilityAsh();
  bool shouldNotBeUsed(combat::Encounter* battle) override {
    (void)battle;
    return false;
  }
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityAsh>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

}  // namespace abilities
