#pragma once
// The decision maker every actor carries: which side it fights for and how
// it chooses. Each actor owns one, copied with the actor.
#include <memory>
#include <vector>

#include "core/enums.h"

namespace actors {
class Actor;
}

namespace combat {

// How strongly the AI aims at an actor in each battle row.
inline constexpr double BATTLE_ROW_BACK_WEIGHT = 1;
inline constexpr double BATTLE_ROW_FRONT_WEIGHT = 3;

struct AI {
  static constexpr const char* saveClass = "AI";

  bool targetNPC = false;  // false: fights the heroes; true: fights the foes
  Personality personality = Personality::None;
  // Stored weights of gear and target choice.
  double armorWeight = 2;
  double weaponDamageWeight = 5;
  double weaponHardnessWeight = 5;
  double statsWeight = 2;
  double massWeight = 2;
  double hpWeight = 2;
  std::vector<std::weak_ptr<actors::Actor>> threats;  // candidates of the last choice
  std::vector<std::weak_ptr<actors::Actor>> allies;

  // Every field, with lists of their own.
  std::shared_ptr<AI> clone() const { return std::make_shared<AI>(*this); }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("targetNPC", self.targetNPC);
    v("personality", self.personality);
    v("armorWeight", self.armorWeight);
    v("weaponDamageWeight", self.weaponDamageWeight);
    v("weaponHardnessWeight", self.weaponHardnessWeight);
    v("statsWeight", self.statsWeight);
    v("massWeight", self.massWeight);
    v("hpWeight", self.hpWeight);
    v("threats", self.threats);
    v("allies", self.allies);
  }
};

}  // namespace combat
