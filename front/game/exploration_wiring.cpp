// The game's seams of the party and of exploring, filled from the player
// record and the exploration operations.
#include "abilities/locate_secret.h"
#include "actors/player.h"
#include "dungeon/blueprint_legend.h"
#include "dungeon/dungeon_cache.h"
#include "dungeon/floors.h"
#include "game/exploration.h"
#include "game/game.h"
#include "game/world_wiring.h"

namespace game {

void wireExploration(Game& g) {
  // The run's one player: the game's new player is the player.
  g.createPlayer.fill([&g] {
    g.player = actors::newPlayer();
    actors::Player::players() = {g.player};
  });
  g.partyPosition.fill([&g] { return g.player ? g.player->position : dungeon::Point{}; });
  g.lastPosition.fill([&g] { return g.player ? g.player->lastPosition : dungeon::Point{}; });
  g.floorIndex.fill([&g] { return g.player ? g.player->floor() : 0; });
  g.playerMode.fill([&g] { return g.player ? g.player->mode : GameMode::Campaign; });
  g.ownsTownPortal.fill([&g] { return g.player && g.player->hasTownPortal; });
  // Only the thief's hunch counts its uses; anything else offers none.
  g.locateSecretUsesLeft.fill([](std::shared_ptr<magic::AbilityMold> ability) {
    auto hunch = std::dynamic_pointer_cast<abilities::AbilityLocateSecret>(ability);
    return hunch ? hunch->usesLeft() : 0;
  });
  g.knownStair.fill([&g](dungeon::Stair stair, int32_t floor) -> std::optional<dungeon::Point> {
    if (!g.player) return std::nullopt;
    auto cell = g.player->stairCell(stair == dungeon::Stair::Up ? actors::StairDirection::Up
                                                                : actors::StairDirection::Down,
                                    floor);
    if (!cell) return std::nullopt;
    return dungeon::Point{cell->x, cell->y};
  });
  g.unexploredCells.fill([&g](int32_t floor) {
    std::vector<dungeon::Point> out;
    if (!g.player || floor < 0 || static_cast<size_t>(floor) >= g.player->unexploredCells.size()) return out;
    for (const auto& cell : g.player->unexploredCells[static_cast<size_t>(floor)])
      if (cell) out.push_back({cell->x, cell->y});
    return out;
  });
  g.knownSecretLocation.fill([&g]() -> std::optional<dungeon::FloorPoint> {
    if (!g.player || !g.player->knownSecretLocation || !g.player->knownSecretFloor) return std::nullopt;
    return dungeon::FloorPoint{*g.player->knownSecretFloor, *g.player->knownSecretLocation};
  });
  g.deepestPoint.fill([&g] { return g.player ? g.player->deepestPoint : std::nullopt; });
  // Taking the stairs: the party arrives at the stair it came by, and a
  // floor is stocked with its share of the campaign's items on arrival.
  g.playerDescend.fill([&g] {
    if (g.player) g.player->descend(partyFloor(g));
  });
  g.playerAscend.fill([&g] {
    if (g.player) g.player->ascend(partyFloor(g));
  });
  g.stockFloorLoot.fill([&g](int32_t index) {
    if (auto floor = dungeon::dungeonFloor(index); floor && g.player)
      dungeon::dungeonCache().stockFloor(*floor, g.player->hero);
    rollFloorThemedRoom(g, index);
  });

  g.moveKey.fill([&g](Direction d) { moveParty(g, d); });
  // The step after a move processes its arrival, the on-move abilities first.
  g.arrival.fill([&g] {
    if (!g.player || !g.gameActive || g.player->position == g.player->lastPosition) return;
    actOnMove(g);
    takeStep(g);
  });
  g.doLocation.fill([&g] { doLocation(g); });
  g.doClosestUnexplored.fill([&g] { doClosestUnexplored(g); });
  g.describeHere.fill([&g] { describeHere(g); });
  g.doGet.fill([&g] { doGet(g); });
  g.doDrop.fill([&g] { return doDrop(g); });
  g.doRest.fill([&g] { return doRest(g, false); });
  g.doDownstair.fill([&g](bool anywhere) { doDownstair(g, anywhere); });
  g.doUpstair.fill([&g](bool anywhere) { doUpstair(g, anywhere); });
  g.contextMenu.fill([&g] { contextMenu(g); });
  g.contextAction.fill([&g] { contextAction(g); });
  g.travelMenu.fill([&g] { travelMenu(g); });
  g.townPortal.fill([&g] { return townPortal(g); });
  g.secretKnown.fill([&g] { return secretKnown(g); });
  g.directionsToSecret.fill([&g](std::string label) { directionsToSecret(g, label); });
  g.secretSearch.fill([&g] { doLocateSecret(g); });
  g.itemPile.fill([&g] { itemPileHere(g); });

  // The hand-drawn floors' legend: a room's name and text, a spot's words
  // and the secret door it opens. A generated floor has none.
  g.drawnRoom.fill([&g](std::shared_ptr<dungeon::Room> room) -> std::optional<DrawnRoom> {
    auto floor = partyFloor(g);
    if (!floor || !room) return std::nullopt;
    std::optional<dungeon::RoomEntry> entry = dungeon::blueprintRoom(*floor, room->key);
    if (!entry) return std::nullopt;
    return DrawnRoom{entry->name.value_or(""), entry->text.value_or("")};
  });
  g.stepOnSpot.fill([&g] { stepOnSpot(g); });
  g.spotWords.fill([&g] { return spotWords(g); });
  g.pushSecretDoor.fill([&g](Direction d) { return pushSecretDoor(g, d); });
}

}  // namespace game
