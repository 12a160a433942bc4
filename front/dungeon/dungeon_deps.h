#pragma once
// The floors' late-bound services: what the dungeon code needs of modules
// it may not include, filled once by the start-up wiring. An entry that was
// never filled fails with "dungeonDeps.<name> has not been wired up yet."
#include "core/late_bound.h"
#include "dungeon/world_refs.h"

namespace dungeon {

struct DungeonDeps {
  // Whether the party saw the item lying on the ground before (an item's
  // seenOnGround), and whether it is a corpse: the traveller stops for
  // anything else it finds underfoot.
  core::LateBound<bool(const items::Item&)> itemSeenOnGround{"dungeonDeps", "itemSeenOnGround"};
  core::LateBound<bool(const items::Item&)> itemIsCorpse{"dungeonDeps", "itemIsCorpse"};
};

DungeonDeps& dungeonDeps();

}  // namespace dungeon
