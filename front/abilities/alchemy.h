#pragma once
// The alchemist's passives: Analyze Mixture identifies the party's
// potions and Distill brews one every forty steps while few home-made ones
// are carried, both before each step of exploring; Practiced Hand and
// Catalysis do nothing of their own.
#include <cstdint>
#include <string>

#include "abilities/technique.h"

namespace abilities {

inline constexpr int32_t DISTILL_STEPS = 40;
inline constexpr int32_t DISTILL_POTION_CAP = 5;

// The Alchemist's passive of that name and activation.
void alchemistMarker(magic::AbilityMold& a, const char* name, AbilityActivation activation);

class AbilityAnalyzeMixture : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityAnalyzeMixture";
  AbilityAnalyzeMixture();
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityAnalyzeMixture>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

class AbilityPracticedHand : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityPracticedHand";
  AbilityPracticedHand();
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityPracticedHand>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

class AbilityCatalysis : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityCatalysis";
  AbilityCatalysis();
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityCatalysis>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

class AbilityDistill : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityDistill";
  AbilityDistill();
  // Steps since the last brew; a saved count that is negative or not whole
  // counts from 0.
  double stepsTowardPotion = 0;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityDistill>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("stepsTowardPotion", self.stepsTowardPotion);
  }
};

}  // namespace abilities
