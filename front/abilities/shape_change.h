#pragma once
// Shape change for a few turns: the shaman's Animal Form, which turns it
// into a bear, and the unstable form of ratkin and of the wererat plague,
// which answers the bearer's own actions. Both put the gear they took off
// back on when the form ends.
#include <cstdint>
#include <memory>
#include <vector>

#include "abilities/technique.h"
#include "actors/shape_changer.h"

namespace abilities {

struct UnstableFormTuning {
  double triggerHealthRatio = 0.75;
  double procChance = 0.01;
  double hpScale = 1.4;
  double biteGrowthPerLevel = 0.05;
  bool biteMatchesWeapon = true;
  int32_t formTurns = 4;
};
inline constexpr UnstableFormTuning unstableForm{};

class AbilityShapeChange : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityShapeChange";
  AbilityShapeChange();
  std::shared_ptr<actors::ShapeChanger> changer;
  std::vector<int32_t> itemsRemoved;  // their ids
  std::vector<std::shared_ptr<items::Item>> removedItems;
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  // Changes back and puts the gear on again.
  void remove() override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityShapeChange>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("changer", self.changer);
    v("itemsRemoved", self.itemsRemoved);
    v("removedItems", self.removedItems);
  }
};

class AbilityShapeChangePassive : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityShapeChangePassive";
  AbilityShapeChangePassive();
  std::shared_ptr<actors::ShapeChanger> changer;
  MonsterType changeTo = MonsterType::Unspecified;
  bool plague = false;
  std::vector<int32_t> itemsRemoved;
  // On the taken-action event: the host's own action may change it.
  void onEncounterEvent(combat::Encounter* battle, const combat::EncounterEventArgs& args) override;
  void remove() override;
  std::shared_ptr<magic::AbilityMold> clone() const override {
    return std::make_shared<AbilityShapeChangePassive>(*this);
  }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("changer", self.changer);
    v("changeTo", self.changeTo);
    v("plague", self.plague);
    v("itemsRemoved", self.itemsRemoved);
  }
};

// The bite's scale for a change into that species.
double unstableBiteScale(const actors::Actor& host, MonsterType into);

// Fills the magic module's maker of the wererat plague's unstable form.
void wirePlagueForms();

}  // namespace abilities
