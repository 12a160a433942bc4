#pragma once
// One entry of a battle's turn queue: the fighter, the delay it has
// gathered, and its name in this battle.
#include <cstdint>
#include <memory>
#include <string>

namespace actors {
class Actor;
}

namespace combat {

struct Combatant {
  static constexpr const char* saveClass = "Combatant";

  std::shared_ptr<actors::Actor> fighter;
  int32_t delay = 0;
  std::string battleName;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("fighter", self.fighter);
    v("delay", self.delay);
    v("battleName", self.battleName);
  }
};

}  // namespace combat
