/*
 * A plain record of one turn: who acts, on whom, with what and in which way. Its members are also
 * listed once by name in a visitor function, so code that walks the record needs no list of its
 * own.
 */
#pragma once
// What the monster AI decided an actor does on its turn; the battle carries
// it out.
#include <memory>
#include <string>

#include "core/enums.h"

namespace actors {
class Actor;
class Part;
}  // namespace actors
namespace items {
class Item;
}
namespace magic {
class AbilityMold;
}

namespace combat {

// A fresh action holds null pointers and None for both kinds, so a reader must check a pointer
// before using it.
struct Action {
  static constexpr const char* saveClass = "Action";

  std::shared_ptr<actors::Actor> performer;
  std::shared_ptr<actors::Actor> target;
  std::shared_ptr<items::Item> prop;
  BattleActionType type = BattleActionType::None;
  std::string description;
  std::shared_ptr<actors::Part> targetPart;
  std::shared_ptr<magic::AbilityMold> spellToCast;
  std::shared_ptr<magic::AbilityMold> techToUse;
  BattleActionSubType subType = BattleActionSubType::None;

  // Self is a template parameter so that one list serves both const and changeable actions. A
  // member left out here is not visited.
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("performer", self.performer);
    v("target", self.target);
    v("prop", self.prop);
    v("type", self.type);
    v("description", self.description);
    v("targetPart", self.targetPart);
    v("spellToCast", self.spellToCast);
    v("techToUse", self.techToUse);
    v("subType", self.subType);
  }
};

}  // namespace combat
