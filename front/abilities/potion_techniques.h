#pragma once
// The alchemist's battle techniques over a carried potion: Invert Mixture
// uses one on a single target with its effect turned around, Volatile
// Flask throws one at a whole side at reduced strength. Both are chosen in
// two stages (the potion, then the target or side) by the hero alone.
#include <cstdint>
#include <memory>

#include "abilities/technique.h"

namespace abilities {

inline constexpr double VOLATILE_FLASK_POTENCY = 0.6;

// The living members of the actor's side: the heroes for a hero, else the
// foes.
ActorList ownSide(combat::Encounter* battle, const actors::Actor& actor);
// Whether the inverted potion is meant for the own side.
bool targetsOwnSide(const items::Item& potion);
// The potion's effect turned around, on the target, at that potency scale.
void invertPotion(const std::shared_ptr<items::Item>& potion, const ActorPtr& user, const ActorPtr& target,
                  combat::Encounter* battle, double scale);
// The potion activated on the target as if thrown, at that potency scale.
void throwPotion(const std::shared_ptr<items::Item>& potion, const ActorPtr& user, const ActorPtr& target,
                 combat::Encounter* battle, double scale);

class AbilityPotionTechnique : public Technique {
 public:
  AbilityPotionTechnique(const char* label, AbilityId id, int32_t cost);
  std::shared_ptr<items::Item> chosenPotion;

  // Stage 1: the party's potions.
  std::shared_ptr<menus::Menu> potionMenu(combat::Encounter* battle);
  void updateStage(int32_t stage, const menus::MenuItem& selection) override;
  bool shouldShowUpInMenu(magic::SpellTracker& tracker) override;
  bool shouldNotBeUsed(combat::Encounter* battle) override {
    (void)battle;
    return true;
  }
  // Pays the points and uses up one unit of the chosen potion; false, with
  // nothing paid, when there is no potion (or it is gone), no host, or too
  // few points.
  bool spendAndConsume();

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("chosenPotion", self.chosenPotion);
  }
};

class AbilityInvertMixture : public AbilityPotionTechnique {
 public:
  static constexpr const char* saveClass = "AbilityInvertMixture";
  AbilityInvertMixture();
  std::shared_ptr<menus::Menu> getMenuAtStage(int32_t stage, combat::Encounter* battle) override;
  void finalize(const menus::MenuItem& selection) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityInvertMixture>(*this); }
};

class AbilityVolatileFlask : public AbilityPotionTechnique {
 public:
  static constexpr const char* saveClass = "AbilityVolatileFlask";
  // The ids of the two rows of the side menu.
  static constexpr int32_t kAllies = 0, kEnemies = 1;
  AbilityVolatileFlask();
  std::shared_ptr<menus::Menu> getMenuAtStage(int32_t stage, combat::Encounter* battle) override;
  void finalize(const menus::MenuItem& selection) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityVolatileFlask>(*this); }
};

}  // namespace abilities
