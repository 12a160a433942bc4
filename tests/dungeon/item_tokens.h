#pragma once
// Things of other modules for floor tests. A floor only holds, moves and
// saves the items on its tiles (and a room its shop); it never looks inside
// one, though each tile's inventory is the items module's own. So a test's item is an opaque token that is only ever compared,
// kept alive by a small owner of its own.
#include <memory>

#include "dungeon/world_refs.h"
#include "items/inventory.h"

namespace item_tokens {

template <typename T>
std::shared_ptr<T> tokenOf() {
  auto owner = std::make_shared<int>(0);
  return std::shared_ptr<T>(owner, reinterpret_cast<T*>(owner.get()));
}

inline std::shared_ptr<items::Item> token() { return tokenOf<items::Item>(); }

}  // namespace item_tokens
