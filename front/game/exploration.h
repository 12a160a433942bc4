#pragma once
// Walking the floors: the move of one cell, the arrival processing of the
// step after it, spoken directions and location, describing the room,
// picking up and dropping, resting, the stairs and the exploration menus.
// Every operation acts on the game's player and its current floor; without
// either it does nothing. wireExploration fills the game's seams with them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/task.h"
#include "dungeon/dungeon.h"
#include "dungeon/point.h"

namespace actors {
class Actor;
}

namespace game {

class Game;

// One stretch of a spoken route: a direction and how many cells it runs.
struct DirectionRun {
  Direction direction = Direction::North;
  int32_t count = 0;
  bool operator==(const DirectionRun&) const = default;
};

// Cuts a route into runs. The path holds the cells after the start, in
// walking order; a diagonal step counts in its east or west run and in its
// north or south run, in that order.
std::vector<DirectionRun> directionRuns(dungeon::Point start, const std::vector<dungeon::Point>& path);

// A drop count typed by the player: trimmed whole-number text (a sign is
// allowed) is read and clamped to 0..stack; anything else is the stack.
int32_t readDropCount(std::string_view text, int32_t stack);

// The room whose interior holds the cell; door cells are corridor.
std::shared_ptr<dungeon::Room> roomAt(const dungeon::Dungeon& floor, dungeon::Point cell);
// The interior cells of a room, column by column.
std::vector<dungeon::Point> interiorCells(const dungeon::Room& room);

// A cue heard from one side of the party.
void playOnSide(const std::string& cue, Direction side);

// The floor the party walks, or null.
std::shared_ptr<dungeon::Dungeon> partyFloor(Game& g);

void moveParty(Game& g, Direction direction);
void takeStep(Game& g);
// Before the arrival's step: every hero's on-move abilities (the thief's
// sense for secrets, the alchemist's passives) act on the current floor.
void actOnMove(Game& g);
void addUnexploredCells(Game& g, dungeon::Point cell);
void addDelay(Game& g, double units);

void listDirectionsToCell(Game& g, dungeon::Point cell, const std::string& label);
void giveDownStairDirections(Game& g);
void giveUpStairDirections(Game& g);
void doClosestUnexplored(Game& g);
void doLocation(Game& g);

void describeHere(Game& g);
void describeRoomDoors(Game& g);
bool itemsHere(Game& g);
void doGet(Game& g);
core::Task<void> doDrop(Game& g);
core::Task<void> doRest(Game& g, bool uninterrupted);

void doDownstair(Game& g, bool anywhere);
void doUpstair(Game& g, bool anywhere);
void goDown(Game& g);
void goUp(Game& g);

// The rain on the two floors under the open sky (louder on the upper one,
// never in the Velmound run) and the town's loop while in town.
void setAmbienceLevel(Game& g);
// The open sky's rain at a volume, started when not yet falling.
void setRain(Game& g, double volume);
// Opens the portal to the town, or with it open takes the party back to
// where it was; a portal opened fewer than 35 arrivals ago is recharging.
core::Task<void> townPortal(Game& g);

// The hand-drawn spot at the party's cell, or null; its words, and the
// secret door a push from it opens (reported true once opened).
dungeon::DungeonSpot* spotHere(Game& g);
void stepOnSpot(Game& g);
std::string spotWords(Game& g);
bool pushSecretDoor(Game& g, Direction direction);

// A secret the party learnt of: whether one is known, and the route to it
// under the label, with the locate-secret words.
bool secretKnown(Game& g);
void directionsToSecret(Game& g, const std::string& label);
// The living heroes with an active locate-secret ability, and the search
// by the first that has uses left (else the first).
std::vector<std::shared_ptr<actors::Actor>> secretSeekers(Game& g);
bool seekerHasUses(Game& g);
void doLocateSecret(Game& g);

// A random item pile on the party's cell (a testing tool).
void itemPileHere(Game& g);

void contextMenu(Game& g);
void contextAction(Game& g);
void travelMenu(Game& g);
// Runs the action of the exploration menu's row with that id; a stale or
// unknown id does nothing.
void runExploreChoice(Game& g, int32_t id);

// Fills the game's seams of the party and of exploring.
void wireExploration(Game& g);

}  // namespace game
