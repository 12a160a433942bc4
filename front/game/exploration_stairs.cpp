// Resting and the stairs: going down and up a floor, and the town between.
#include "actors/actor.h"
#include "actors/part.h"
#include "actors/player.h"
#include "core/flow.h"
#include "core/random.h"
#include "dungeon/floors.h"
#include "game/exploration.h"
#include "game/game.h"
#include "items/inventory.h"
#include "magic/spell_tracker.h"

namespace game {
namespace {

bool onStairRoom(Game& g, bool down) {
  auto floor = partyFloor(g);
  if (!floor) return false;
  auto room = roomAt(*floor, g.player->position);
  return room && (down ? room->downstair : room->upstair);
}

// One cycle restores a fixed share of each maximum, capped at that maximum, so heroes of any size
// recover at the same relative pace.
void restCycle(actors::Actor& hero) {
  hero.mp = std::min(hero.maxMP, hero.mp + REST_MP_GAIN * hero.maxMP);
  // The undead regain magic only; their parts and total health stay as they were.
  if (hero.undead != UndeadType::None) return;
  double sum = 0;
  for (const auto& part : hero.body) {
    if (!part) continue;
    // A useless part does not heal, yet what it has left still counts in the total.
    if (!part->useless) part->hp = std::min(part->maxHP, part->hp + REST_HP_GAIN * part->maxHP);
    sum += part->hp;
  }
  // A hero's health is rebuilt from the body: parts at 12 and 5 and a useless one at 0 give 17.
  hero.hp = sum;
}

// The ground empties on leaving a floor, except in secret rooms.
void clearItemsForThisFloor(Game& g) {
  auto floor = partyFloor(g);
  if (!floor) return;
  for (int32_t x = 0; x < floor->ground.width(); ++x)
    for (int32_t y = 0; y < floor->ground.height(); ++y) {
      // Corridor and door cells belong to no room, so they are cleared too.
      auto room = roomAt(*floor, {x, y});
      if (!room || !room->secret) floor->ground(x, y)->items.clear();
    }
}

bool inShop(Game& g) {
  auto floor = partyFloor(g);
  if (!floor) return false;
  auto room = roomAt(*floor, g.player->position);
  return room && room->isShop && room->shop;
}

}  // namespace

// Heals in timed cycles, each followed by a game turn and, unless resting is undisturbed, a draw
// for an interruption. An interrupted rest keeps the healing of the cycles already done.
core::Task<void> doRest(Game& g, bool uninterrupted) {
  auto keep = g.shared_from_this();
  if (!g.player) co_return;
  // Resting in a shop is undisturbed whatever the caller asked for.
  if (inShop(g)) uninterrupted = true;
  g.say("explore.rest.resting");
  bool interrupted = false;
  for (int32_t cycle = 0; cycle < BASE_REST_ITERATIONS; ++cycle) {
    co_await core::sleep(BASE_REST_WAIT);
    for (const auto& hero : g.player->hero)
      if (hero && !hero->dead) restCycle(*hero);
    if (!g.battleActive()) magic::spellTracker().update(false, 100);
    // The game may have stopped during the wait, so this stands before the turn and ends the rest
    // without a word.
    if (!g.gameActive || g.gameEnded) co_return;
    g.nextTurn(0, true);
    if (!uninterrupted) {
      // With no branch rule in place the base chance stands; a rule giving 2 doubles it. The
      // chance applies to each cycle, so a longer rest carries a greater total risk.
      double multiplier = g.branchRestInterrupt.filled() ? g.branchRestInterrupt() : 1.0;
      double draw = core::nextRandom();
      if (draw < BASE_REST_PERCENTAGE * multiplier) {
        interrupted = true;
        break;
      }
    }
  }
  if (interrupted) {
    g.startRandomEncounter();
  } else {
    g.say("explore.rest.completed");
  }
}

// Away from the stairs the command gives the way to them and does not move the party; anywhere
// skips that check.
void doDownstair(Game& g, bool anywhere) {
  if (!g.player) return;
  if (!anywhere && !onStairRoom(g, true)) {
    giveDownStairDirections(g);
    return;
  }
  // A branch point at this floor decides (and may ask) before going down.
  if (g.branchDescent()) return;
  goDown(g);
}

void doUpstair(Game& g, bool anywhere) {
  if (!g.player) return;
  if (!anywhere && !onStairRoom(g, false)) {
    giveUpStairDirections(g);
    return;
  }
  // On the top floor, index 0, nothing happens. The test matters because goUp takes one from the
  // index without checking it.
  if (g.player->floor() > 0) goUp(g);
}

void goDown(Game& g) {
  if (!g.player) return;
  if (g.inOubliette()) {
    g.oublietteDescent();
    return;
  }
  if (g.atSunriseDoor()) {
    g.sunriseDescent();
    return;
  }
  int32_t index = g.player->floor();
  // The deepest floor has no floor below it, town or not.
  if (index >= MAX_DUNGEON_DEPTH - 1) return;
  // The town lies between the floor above TOWN_FLOOR and TOWN_FLOOR itself, so the first attempt
  // opens the town and leaves the floor unchanged. Once the party has left the town, the next
  // descent goes through, and the reset below makes a later crossing open it again.
  if (index + 1 == TOWN_FLOOR && g.townEntered != TownEntered::Left && !g.inVelmound()) {
    g.townEntered = TownEntered::FromAbove;
    g.openTown(TownEntered::FromAbove);
    return;
  }
  g.townEntered = TownEntered::None;
  g.clearFloorEncounters();
  // Must run before the floor is set, because it clears whichever floor the party is on at that
  // moment.
  clearItemsForThisFloor(g);
  g.player->setFloor(index + 1);
  // The path finder is built from one floor's walkmap, so it has to be replaced once the floor
  // changes.
  if (auto floor = partyFloor(g)) g.pathFinder = dungeon::PathFinder(floor->walkmap);
  // Floors are counted from 0 but spoken from 1: leaving index 0 arrives at index 1, spoken as
  // floor 2.
  g.say("explore.floor.descend", {{"floor", index + 2}});
  g.playerDescend();
  g.stockFloorLoot(index + 1);
  setAmbienceLevel(g);
  g.changeFloorDown();
  takeStep(g);
}

void goUp(Game& g) {
  if (!g.player) return;
  if (g.inOubliette()) {
    g.say("explore.stairs.oublietteNoWayUp");
    return;
  }
  int32_t index = g.player->floor();
  // The mirror of the descent: going up from TOWN_FLOOR meets the town first, but only in the
  // campaign.
  if (g.playerMode() == GameMode::Campaign && index == TOWN_FLOOR && g.townEntered != TownEntered::Left) {
    g.townEntered = TownEntered::FromBelow;
    g.openTown(TownEntered::FromBelow);
    return;
  }
  g.townEntered = TownEntered::None;
  g.clearFloorEncounters();
  clearItemsForThisFloor(g);
  g.player->setFloor(index - 1);
  if (auto floor = partyFloor(g)) g.pathFinder = dungeon::PathFinder(floor->walkmap);
  // The old index is already the spoken number of the floor above: from index 3 the party reaches
  // index 2, spoken as floor 3.
  g.say("explore.floor.climb", {{"floor", index}});
  setAmbienceLevel(g);
  g.changeFloorUp();
  g.playerAscend();
  g.stockFloorLoot(index - 1);
  // The arrival step comes last, so it acts on the new floor with its path finder and loot in
  // place.
  takeStep(g);
}

}  // namespace game
