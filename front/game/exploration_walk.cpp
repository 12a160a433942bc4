// The move of one cell and the arrival processing of the step after it.
#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "audio/sound_engine.h"
#include "content/calendar.h"
#include "core/random.h"
#include "dungeon/floors.h"
#include "game/exploration.h"
#include "game/game.h"
#include "items/item.h"
#include "magic/ability_mold.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"

namespace game {
namespace {

using dungeon::Point;

// Compares coordinates, because the list holds pointers to copied cells and pointer equality would
// never match. Null entries are passed over.
bool listed(const std::vector<actors::CellRef>& cells, Point p) {
  return std::any_of(cells.begin(), cells.end(), [&](const actors::CellRef& c) { return c && c->x == p.x && c->y == p.y; });
}

// Guardians count only while the room's encounter is active; friendlies count whatever that flag
// says.
bool fightWaits(const dungeon::Room& room) {
  return (!room.guardians.empty() && room.encounterActive) || !room.friendlies.empty();
}

}  // namespace

void playOnSide(const std::string& cue, Direction side) {
  audio::CueOptions options;
  options.pan = side == Direction::East ? 1.0 : side == Direction::West ? -1.0 : 0.0;
  audio::soundEngine().play(cue, options);
}

// Falls back to the player class's current dungeon when no floor is found under the player's floor
// number. A non-null result also proves that g.player is set, which moveParty, addUnexploredCells
// and takeStep rely on.
std::shared_ptr<dungeon::Dungeon> partyFloor(Game& g) {
  if (!g.player) return nullptr;
  if (auto floor = dungeon::dungeonFloor(g.player->floor())) return floor;
  return actors::Player::currentDungeon();
}

// Changes only the position. The arrival seam then sees it differ from lastPosition and runs
// actOnMove and takeStep, which makes the two equal again and so permits the next move.
void moveParty(Game& g, Direction direction) {
  auto floor = partyFloor(g);
  if (!floor || !g.gameActive || g.inputDisabled || g.menuState != MenuState::None) return;
  actors::Player& p = *g.player;
  // The last move's arrival has not been processed yet: a second move in
  // the same step would skip the middle cell's arrival altogether.
  if (p.position != p.lastPosition) return;
  Point here = p.position;
  if (floor->pathTo(here, direction)) {
    if (floor->ground.contains(here))
      for (const auto& item : floor->itemsAt(here))
        if (item) item->seenOnGround = true;
    Point next = dungeon::step(here, direction);
    if (floor->inflatedGrid(next).door) playOnSide("dooropen", direction);
    // The door left behind sounds from the opposite side: walking east out of a door cell plays it
    // panned to the west, at -1.0.
    if (floor->inflatedGrid(here).door) playOnSide("doorclose", dungeon::opposite(direction));
    p.position = next;
    return;
  }
  // A true result ends the attempt here, so the wall sound and the sealed-door line come only when
  // no secret door gave way.
  if (g.pushSecretDoor(direction)) return;
  playOnSide("WalkWall", direction);
  Point next = dungeon::step(here, direction);
  // A step at the map's edge may lead off the grid, so the bounds are tested before the cell is
  // read.
  if (floor->inflatedGrid.contains(next) && floor->inflatedGrid(next).sealed) g.say("explore.move.sealedDoor");
}

// Lists the neighbours of a cell that can be walked to, are unexplored and are not listed yet.
// takeStep removes them again once they are explored.
void addUnexploredCells(Game& g, Point cell) {
  auto floor = partyFloor(g);
  if (!floor) return;
  g.player->ensureFloorTracking(floor->floor);
  auto& list = g.player->unexploredCellsHere();
  for (Direction d : dungeon::kDirections) {
    if (!floor->pathTo(cell, d)) continue;
    Point next = dungeon::step(cell, d);
    if (floor->explored(next) || listed(list, next)) continue;
    list.push_back(std::make_shared<dungeon::Cell>(floor->inflatedGrid(next)));
  }
}

// The rollover is checked before the units are added. A total that reaches DAY_LENGTH stays until
// the next call, which moves the calendar on, resets to 0 and then adds its own units.
void addDelay(Game& g, double units) {
  if (!g.battleActive()) magic::spellTracker().update(false, units);
  if (g.runningDayTotal >= DAY_LENGTH) {
    g.runningDayTotal = 0;
    core::Calendar::setDay(core::Calendar::day() + 1);
  }
  g.runningDayTotal += units;
}

// Loops over copies of the hero list and of each ability list, so an ability may change those
// lists while it acts without invalidating the loops.
void actOnMove(Game& g) {
  auto floor = partyFloor(g);
  if (!floor || !g.player) return;
  magic::AbilityAttributes attributes;
  attributes.dungeon = floor;
  for (const auto& hero : std::vector<std::shared_ptr<actors::Actor>>(g.player->hero))
    if (hero)
      for (const auto& job : hero->job)
        for (const auto& ability : std::vector<std::shared_ptr<magic::AbilityMold>>(job->abilities))
          if (ability && ability->activation == AbilityActivation::OnMove) ability->act(attributes);
}

// The explored flags change only near the end, because the drawn text, addUnexploredCells and
// beenHere must read them as they were before this step. The random encounter is rolled last, once
// it is known whether a battle or menu is open.
void takeStep(Game& g) {
  auto floor = partyFloor(g);
  if (!floor) return;
  actors::Player& p = *g.player;
  Point c = p.position;
  // 1.
  p.lastTownPortal += 1;
  p.lastPosition = c;
  p.stepsSinceLastEncounter += 1;
  // 2.
  if (p.knownSecretLocation && p.knownSecretFloor == p.floor() && *p.knownSecretLocation == c) {
    p.knownSecretLocation.reset();
    p.knownSecretFloor.reset();
  }
  // 3.
  if (!g.inOubliette() && p.floor() >= p.lowestLevel) p.deepestPoint = dungeon::FloorPoint{p.floor(), c};
  // 4.
  magic::spellTracker().explorationStep();
  // 5.
  items::ItemList found;
  if (floor->ground.contains(c)) found = floor->itemsAt(c);
  // 6.
  std::shared_ptr<dungeon::Room> room = roomAt(*floor, c);
  bool featureMet = false;
  if (room) {
    // Stays true until a drawn entry, a shop or a feature has been met; a step onto a cell outside
    // any room resets it.
    bool first = !p.hasHeardRoomName;
    bool shop = room->isShop && room->shop;
    std::optional<DrawnRoom> drawn = first ? g.drawnRoom(room) : std::nullopt;
    if (drawn) {
      if (!drawn->name.empty()) g.say("explore.room.drawnName", {{"name", drawn->name}});
      if (!drawn->text.empty() && !floor->explored(c)) speech::speechManager().speak(drawn->text);
    }
    if (first && shop) {
      g.say("explore.shop.entered", {{"shop", g.shopName(*room)}});
      g.say("explore.shop.keeper", {{"race", g.shopKeeperRace(room)}});
    }
    // A waiting fight holds the feature back. In a room with no drawn entry or shop,
    // hasHeardRoomName then stays false, so a later step tries again.
    if (first && !room->feature.empty() && !fightWaits(*room)) {
      std::string description = g.featureDescription(room);
      if (!description.empty()) speech::speechManager().speak(description);
      // Set even for an empty description, so the first visit below can still take place.
      featureMet = true;
    }
    if (first && shop) g.say("explore.shop.gold", {{"gold", g.shopGold(room)}});
    if (first && (drawn || shop || featureMet)) p.hasHeardRoomName = true;
    p.ensureFloorTracking(p.floor());
    if (room->downstair && !p.stairCell(actors::StairDirection::Down, p.floor()))
      p.rememberStairCell(actors::StairDirection::Down, p.floor(), std::make_shared<dungeon::Cell>(floor->inflatedGrid(c)));
    if (room->upstair && !g.inOubliette() && !p.stairCell(actors::StairDirection::Up, p.floor()))
      p.rememberStairCell(actors::StairDirection::Up, p.floor(), std::make_shared<dungeon::Cell>(floor->inflatedGrid(c)));
    for (Point cell : interiorCells(*room)) {
      addUnexploredCells(g, cell);
      // The items on the party's own cell are in found already and would otherwise be counted
      // twice.
      if (cell != c)
        for (const auto& item : floor->itemsAt(cell)) found.push_back(item);
    }
  } else {
    addUnexploredCells(g, c);
  }
  // 7.
  if (!found.empty()) {
    // The first item alone picks the sound for everything found, and those underfoot come before
    // the rest of the room's. A null first entry plays the metal sound.
    const auto& first = found.front();
    bool remains = first && (first->type == ItemType::BodyPart || first->type == ItemType::Corpse ||
                             first->type == ItemType::SpecialHead || first->type == ItemType::SpecialLimb);
    audio::soundEngine().play(remains ? "Squish" : "MetalMove");
    g.tutorialPrompt("get");
  }
  // 8, 9, 10, 11.
  audio::CueOptions stepCue;
  stepCue.roomReverb = room ? 100.0 : 0.0;
  audio::soundEngine().play("Step", stepCue);
  addDelay(g, 100);
  g.setMajorEncounterDistances();
  // 11. A second lair here waits while the first one's battle runs: two
  // battles at once would orphan the first, already announced.
  for (const auto& startBattle : g.lairBattlesHere())
    if (startBattle && !g.battleActive()) startBattle();
  // 12. A room's battle waits while another is already under way.
  if (room) {
    if (fightWaits(*room) && !g.battleActive()) g.startRoomEncounter(room);
    if (!p.hasBeenNotifiedForStairwell && (room->downstair || room->upstair)) {
      // A room with stairs both ways announces only the way down.
      if (room->downstair) {
        g.say(g.atSunriseDoor() ? "velmound.sunriseStair" : "explore.stairs.downHere");
      } else {
        g.say(g.inOubliette() ? "explore.stairs.oublietteRubbleHere" : "explore.stairs.upHere");
      }
      p.hasBeenNotifiedForStairwell = true;
    }
  } else {
    p.hasBeenNotifiedForStairwell = false;
    p.hasHeardRoomName = false;
  }
  // 13, 14.
  g.stepOnSpot();
  // The room cannot be null here, since featureMet is set only inside the room branch.
  if (featureMet && !g.battleActive()) g.firstVisitToFeature(room);
  // 15.
  if (floor->explored(c)) {
    p.beenHere = true;
  } else {
    p.beenHere = false;
    floor->explored(c) = 1;
    if (room)
      for (Point cell : interiorCells(*room)) floor->explored(cell) = 1;
  }
  // 16.
  auto& unexplored = p.unexploredCellsHere();
  // The line is due only when this step empties the list: two entries that are both explored take
  // it from 2 to 0, while a list already empty compares 0 with 0 and stays silent.
  size_t before = unexplored.size();
  std::erase_if(unexplored, [&](const actors::CellRef& cell) { return !cell || floor->explored(cell->x, cell->y); });
  if (unexplored.size() < before && unexplored.empty()) g.say("explore.directions.explorationComplete");
  // 17.
  if (!g.battleActive() && !g.menuOpen() && !(room && room->isShop && room->shop) &&
      p.stepsSinceLastEncounter > GRACE_STEPS) {
    // Without a branch's multiplier the base rate holds.
    double rate = g.branchEncounterRate.filled() ? g.branchEncounterRate() : 1.0;
    double draw = core::nextRandom();
    if (draw < BASE_STEP_PERCENTAGE * rate) g.startRandomEncounter();
  }
}

}  // namespace game
