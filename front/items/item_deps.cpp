/*
 * Keeps the one service table in a function-local static, built on first use, which the reset hook
 * replaces with a fresh one.
 */
#include "items/item_deps.h"

#include "core/global_reset.h"

namespace items {

ItemDeps::ItemDeps() {
  isSpentAmmo.set([](const Item&) { return false; });
}

namespace {
ItemDeps& table() {
  static ItemDeps t;
  return t;
}
const core::ResetHook kReset([] { table() = ItemDeps(); });
}  // namespace

ItemDeps& itemDeps() { return table(); }

}  // namespace items
