// The town portal and the loops of the open sky and of the town.
#include "actors/player.h"
#include "audio/sound_engine.h"
#include "core/flow.h"
#include "dungeon/floors.h"
#include "dungeon/placement.h"
#include "game/exploration.h"
#include "game/game.h"

namespace game {
namespace {

// The party stands on that floor's cell: the floor becomes the one walked,
// with paths over its walk map.
void placeParty(Game& g, int32_t index, dungeon::Point cell) {
  actors::Player& p = *g.player;
  p.setFloor(index);
  if (auto floor = dungeon::dungeonFloor(index)) {
    actors::Player::currentDungeon() = floor;
    g.pathFinder = dungeon::PathFinder(floor->walkmap);
  }
  p.position = p.lastPosition = cell;
}

core::Task<void> portalSounds() {
  co_await core::sleep(2000);
  audio::soundEngine().play("portal");
  co_await core::sleep(2000);
}

}  // namespace

void setRain(Game& g, double volume) {
  ExploreState& e = g.explore;
  if (!e.rainVolume) g.startRain(volume);
  g.setRainVolume(volume);
  e.rainVolume = volume;
}

void setAmbienceLevel(Game& g) {
  int32_t index = g.floorIndex();
  ExploreState& e = g.explore;
  // The two floors nearest the surface hear the rain, the upper one louder.
  if ((index == 0 || index == 1) && !g.inVelmound()) {
    setRain(g, index == 0 ? RAIN_VOLUME_FLOOR_0 : RAIN_VOLUME_FLOOR_1);
  } else if (e.rainVolume) {
    g.stopRain();
    e.rainVolume.reset();
  }
  bool town = g.inTown();
  if (town && !e.townAmbience) {
    g.startTownAmbience();
    e.townAmbience = true;
  } else if (!town && e.townAmbience) {
    g.stopTownAmbience();
    e.townAmbience = false;
  }
}

core::Task<void> townPortal(Game& g) {
  auto keep = g.shared_from_this();
  if (!g.player) co_return;
  actors::Player& p = *g.player;
  if (p.portalOpen) {
    g.say("explore.portal.createReturn");
    co_await portalSounds();
    p.portalOpen = false;
    placeParty(g, p.floorBeforePort, p.postionBeforePort);
    p.currentDungeonBranch = p.branchBeforePort;
    if (g.inTown()) g.closeTownScreen();
    g.setInTown(false);
    g.say("explore.portal.returned", {{"floor", p.floor() + 1}});
    takeStep(g);
    co_return;
  }
  if (g.inTown()) {
    g.say("explore.portal.inTown");
    co_return;
  }
  if (p.lastTownPortal < TOWN_PORTAL_THRESHOLD && !DEBUG_BUILD) {
    g.say("explore.portal.recharging");
    co_return;
  }
  g.say("explore.portal.create");
  co_await portalSounds();
  p.postionBeforePort = p.position;
  p.floorBeforePort = p.floor();
  p.branchBeforePort = p.currentDungeonBranch;
  p.lastTownPortal = 0;
  p.currentDungeonBranch.reset();
  // The town lies below floor index 1: the party comes out of its stair down.
  int32_t above = TOWN_FLOOR - 1;
  dungeon::Point stair = p.position;
  if (auto floor = dungeon::dungeonFloor(above))
    if (auto cell = dungeon::getRoomDownStairCell(*floor)) stair = *cell;
  placeParty(g, above, stair);
  g.townEntered = TownEntered::FromAbove;
  g.setInTown(true);
  p.portalOpen = true;
  g.openTown(TownEntered::FromAbove);
}

}  // namespace game
