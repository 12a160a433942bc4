#pragma once
// Items for floor tests. A floor only holds, moves and saves the items on
// its tiles; it never looks inside one. So a test item is an opaque token
// that is only ever compared, kept alive by a small owner of its own.
#include <memory>

#include "dungeon/world_refs.h"

namespace item_tokens {

inline std::shared_ptr<items::Item> token() {
  auto owner = std::make_shared<int>(0);
  return std::shared_ptr<items::Item>(owner, reinterpret_cast<items::Item*>(owner.get()));
}

}  // namespace item_tokens
