#pragma once
// The game's seams of room features, themed rooms and shops, filled from
// the floors' features and shops; and the questions the menus and the
// battle ask of them.
#include <memory>
#include <vector>

#include "dungeon/room.h"

namespace dungeon {
class Quest;
}
namespace combat {
class Encounter;
}

namespace game {

class Game;

void wireWorld(Game& g);
// Rolls the floor's themed room (once per floor), when the floor is made
// or first stocked.
void rollFloorThemedRoom(Game& g, int32_t floorIndex);
// The party's quests, for the character menus' quest list.
std::vector<std::shared_ptr<dungeon::Quest>> partyQuests(const Game& g);
// After a battle that started in a room: the room feature's verdict. The
// room battles started here call it from their completion; a battle
// started elsewhere over a room's guardians calls it the same way.
void afterRoomBattle(Game& g, const std::shared_ptr<dungeon::Room>& room, combat::Encounter& battle);
// A room's battle has started: the feature's onBattle hook.
void roomBattleStarted(Game& g, const std::shared_ptr<dungeon::Room>& room, combat::Encounter& battle);

}  // namespace game
