/*
 * Holds the one DeathItems table, built on first use and replaced by an unfilled one on reset.
 */
#include "actors/death_items.h"

#include "core/global_reset.h"

namespace actors {

namespace {
DeathItems& table() {
  static DeathItems t;
  return t;
}
const core::ResetHook kReset([] { table() = DeathItems(); });
}  // namespace

DeathItems& deathItems() { return table(); }

}  // namespace actors
