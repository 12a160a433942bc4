#pragma once
// The floors' late-bound services: what the dungeon code needs of modules
// it may not include, filled once by the start-up wiring. An entry that was
// never filled fails with "dungeonDeps.<name> has not been wired up yet."
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/late_bound.h"
#include "dungeon/world_refs.h"

namespace combat {
struct EncounterSpecific;
}

namespace dungeon {

struct DungeonDeps {
  DungeonDeps();

  // Whether the party saw the item lying on the ground before (an item's
  // seenOnGround), and whether it is a corpse: the traveller stops for
  // anything else it finds underfoot.
  core::LateBound<bool(const items::Item&)> itemSeenOnGround{"dungeonDeps", "itemSeenOnGround"};
  core::LateBound<bool(const items::Item&)> itemIsCorpse{"dungeonDeps", "itemIsCorpse"};
  // The makers of a labyrinth floor's items while a labyrinth run is on;
  // nothing otherwise (the default), when the floor's own makers are
  // taken.
  core::LateBound<std::optional<std::vector<MonsterType>>(int32_t floor)> labyrinthItemMakers{"dungeonDeps",
                                                                                                 "labyrinthItemMakers"};
  // A new scroll of the Identify spell, for the starter cache: the spells
  // make it.
  core::LateBound<std::shared_ptr<items::Item>()> newIdentifyScroll{"dungeonDeps", "newIdentifyScroll"};
  // A branch's boss battle by its factory's name: the battle makes it.
  core::LateBound<std::shared_ptr<combat::EncounterSpecific>(const std::string& name)> branchEncounter{
      "dungeonDeps", "branchEncounter"};
};

DungeonDeps& dungeonDeps();

}  // namespace dungeon
