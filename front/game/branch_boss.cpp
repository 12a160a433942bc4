// Choosing and filling the room of a branch's boss.
#include "game/branch_boss.h"

#include <algorithm>

#include "dungeon/placement.h"
#include "game/exploration.h"

namespace game {
namespace {

bool freeRoom(const dungeon::Room& room) {
  return room.guardians.empty() && room.friendlies.empty() && room.feature.empty();
}

// No cell gives no room, and placeBranchBoss takes that null as a floor without a place for the
// boss.
std::shared_ptr<dungeon::Room> roomOf(dungeon::Dungeon& floor, std::optional<dungeon::Point> cell) {
  return cell ? roomAt(floor, *cell) : nullptr;
}

}  // namespace

std::shared_ptr<dungeon::Room> branchBossRoom(dungeon::Dungeon& floor, const BranchBoss& boss) {
  if (!boss.anyRoom) return roomOf(floor, dungeon::getRoomDownStairCell(floor));
  // This pass only learns which kinds of room exist; the placement searches do the choosing. If
  // the two plain rooms of a floor both hold guardians, candidates ends true and freeCandidate
  // false, so a free stair-up room is tried next.
  bool candidates = false, freeCandidate = false;
  for (const auto& room : floor.rooms) {
    if (!room || room->upstair || room->secret) continue;
    candidates = true;
    freeCandidate = freeCandidate || freeRoom(*room);
  }
  if (freeCandidate)
    return roomOf(floor, dungeon::getDistantRoomCell(floor, false, false, std::nullopt,
                                                     [](const dungeon::Room& room) { return freeRoom(room); }));
  if (candidates) {
    auto upstair = std::find_if(floor.rooms.begin(), floor.rooms.end(), [](const auto& room) {
      return room && room->upstair && !room->secret && freeRoom(*room);
    });
    if (upstair != floor.rooms.end()) return *upstair;
  }
  return roomOf(floor, dungeon::getRandomRoomCell(floor, true, false));
}

std::shared_ptr<dungeon::Room> placeBranchBoss(dungeon::Dungeon& bottomFloor, BranchBoss& boss) {
  if (boss.placed) return nullptr;
  std::shared_ptr<dungeon::Room> room = branchBossRoom(bottomFloor, boss);
  if (!room) return nullptr;
  // Marked only once a room is found, so a floor without one leaves the boss to be placed by a
  // later call.
  boss.placed = true;
  boss.room = room->id;
  // Added to the guardians already there, since the last fallback of branchBossRoom does not ask
  // for a free room.
  room->guardians.insert(room->guardians.end(), boss.actors.begin(), boss.actors.end());
  room->encounterActive = true;
  room->isShop = false;
  room->encounterText = boss.encounterText;
  room->encounterExploit = boss.exploit;
  return room;
}

// The stored id does not say which floor it belongs to, so the floor is compared as well. Before
// placing there is no id and the answer is false.
bool isBranchBossRoom(const BranchBoss& boss, int32_t partyFloor, int32_t bottomLevel, const dungeon::Room& room) {
  return boss.room && partyFloor == bottomLevel && *boss.room == room.id;
}

}  // namespace game
