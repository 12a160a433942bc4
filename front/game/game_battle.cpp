/*
 * Fills the battle seams with calls on the encounter the game holds at the moment of each call.
 * The lambdas keep a reference to the game, not to a battle, so an encounter replaced by a load is
 * used from the next call on without wiring again. While there is no encounter, the operations
 * that need one do nothing, or answer false or an empty string.
 */
#include "game/game_battle.h"

#include <memory>

#include "actors/player.h"
#include "combat/encounter.h"
#include "combat/major_encounter_distances.h"
#include "game/game.h"
#include "menus/menu.h"

namespace game {
namespace {

// The foe the battle menu points at, when a target menu is open.
std::shared_ptr<actors::Actor> menuTarget(const Game &g) {
  const auto &menu = g.activeMenu();
  if (!menu || !menu->active)
    return nullptr;
  return menu->getSelectionObject().get<actors::Actor>();
}

} // namespace

void wireBattleSeams(Game &g) {
  // The game holds an idle battle until one starts.
  g.takeSharedEncounter.fill([&g] {
    // An encounter already there is kept, so asking again cannot replace a running battle.
    if (!g.encounter)
      g.encounter = std::make_shared<combat::Encounter>();
  });
  g.battleActive.fill([&g] { return g.encounter && g.encounter->active; });
  g.markEncounterInactive.fill([&g] {
    if (g.encounter)
      g.encounter->active = false;
  });
  g.advanceEncounter.fill([&g](double seconds) {
    if (!g.encounter)
      return;
    g.encounter->update(seconds, actors::getPlayer(), g.activeMenu(),
                        actors::Player::currentDungeon());
  });
  g.turnOrder.fill([&g] {
    if (g.encounter)
      g.say("game.battleTimeline", {{"timeline", g.encounter->getTimeLine()}});
  });
  g.aimCycle.fill([&g](int32_t step) -> std::string {
    if (!g.encounter)
      return {};
    return g.encounter->cycleAim(g.activeMenu(), menuTarget(g), step);
  });
  g.fight.fill([&g](bool) {
    auto &e = g.encounter;
    if (!e)
      return;
    BodyLocation aim = combat::Encounter::target(*g.actions);
    // The menu's aim is asked for only when the actions give None.
    if (aim == BodyLocation::None)
      aim = e->menuAimFor(g.activeMenu());
    // An attack without an aim leaves lastAim as it was, yet heroFight is still called with None.
    if (aim != BodyLocation::None && e->active)
      e->lastAim = aim;
    e->heroFight(menuTarget(g), aim);
  });
  g.defend.fill([&g] {
    if (g.encounter)
      g.encounter->heroDefend();
  });
  g.setMajorEncounterDistances.fill(
      [&g] { combat::setMajorEncounterDistances(g.gameContext()); });
  g.retreat.fill([&g] {
    if (g.encounter)
      g.encounter->heroFlee(actors::getPlayer());
  });
}

} // namespace game
