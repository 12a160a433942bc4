#pragma once
// A branch's boss waits in one room of the branch's bottom floor: the room
// chosen for it and the placing, done once however often the party enters
// the branch. The branch records call these when the party first reaches a
// branch's first floor.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "dungeon/dungeon.h"
#include "dungeon/room.h"
#include "dungeon/world_refs.h"

namespace game {

// What placing a branch's boss battle needs of it.
struct BranchBoss {
  bool placed = false;
  // The boss may wait in any room; otherwise in the room of the stair down.
  bool anyRoom = true;
  dungeon::ActorList actors;
  std::string encounterText;
  std::string exploit;
  // The id of the room it waits in, once placed.
  std::optional<int32_t> room;
};

// The room for the boss on that floor: the stair-down room unless it may
// wait anywhere; else a distant free room (no guardians, friendlies or
// feature) that holds no stair up and is not secret; else, when such rooms
// exist but none is free, a free stair-up room; else a random room.
std::shared_ptr<dungeon::Room> branchBossRoom(dungeon::Dungeon& floor, const BranchBoss& boss);

// Places the boss on the branch's bottom floor the first time: its foes
// guard the room, whose battle waits and which stops being a shop, with the
// boss's encounter text and exploit. Null when it was placed before or the
// floor has no room for it.
std::shared_ptr<dungeon::Room> placeBranchBoss(dungeon::Dungeon& bottomFloor, BranchBoss& boss);

// The party stands in the boss's room on the branch's bottom floor.
bool isBranchBossRoom(const BranchBoss& boss, int32_t partyFloor, int32_t bottomLevel, const dungeon::Room& room);

}  // namespace game
