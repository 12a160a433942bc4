// How a hero's battle command ends the turn, the aim it is given, and the
// way back to the battle menu.
#include "actors/actor.h"
#include "combat/encounter.h"
#include "game/game.h"
#include "menus/battle_menus.h"
#include "menus/menu.h"
#include "menus/menu_controller.h"
#include "text/text.h"

namespace menus {

// Call this before the active menu is replaced, since the fallback aim is read from it. Outside an
// encounter the aim is None.
BodyLocation targetLocation(MenuController& c) {
  game::Game& g = c.game;
  auto& e = g.encounter;
  if (!e) return BodyLocation::None;
  BodyLocation aim = g.actions ? combat::Encounter::target(*g.actions) : BodyLocation::None;
  if (aim == BodyLocation::None) aim = e->menuAimFor(g.activeMenu());
  // An aim of None does not overwrite the remembered one.
  if (aim != BodyLocation::None && e->active) e->lastAim = aim;
  return aim;
}

void installPlaceholderBattleMenu(MenuController& c, bool wait) {
  MenuItem row;
  row.name = text::text("menus.battle.placeholder");
  row.id = 0;
  auto menu = std::make_shared<Menu>(std::vector<MenuItem>{std::move(row)}, MenuType::Battle);
  menu->placeholder = true;
  // With no cancel and no way back, the hero cannot return from the placeholder to the command
  // just spent.
  menu->canCancel = false;
  menu->returnToPrevious = false;
  menu->waitOne = true;
  menu->changed = true;
  menu->wait = wait;
  menu->active = true;
  if (auto& e = c.game.encounter) {
    if (e->battleQueue.size() > 1) menu->changed = true;
    // With nobody queued the menu waits, even if the caller passed false.
    if (e->battleQueue.empty()) menu->wait = true;
  }
  c.game.setActiveMenu(menu);
}

void addCombatantDelay(MenuController& c, int32_t base) {
  auto& e = c.game.encounter;
  if (!e || !e->currentCombatant()) return;
  const auto& entry = e->currentCombatant();
  // An entry without a fighter counts as speed 1. The delay is added to what the entry already
  // has, so repeated calls add up.
  double speed = entry->fighter ? entry->fighter->speed() : 1;
  entry->delay += e->computeDelay(speed, base);
}

void endTurnWaiting(MenuController& c, int32_t base) {
  // The hero is taken before the other steps, so the one marked not ready is the one who acted.
  auto hero = c.game.encounter ? c.game.encounter->heroInAction : nullptr;
  installPlaceholderBattleMenu(c, true);
  addCombatantDelay(c, base);
  if (hero) hero->ready = false;
}

void backToBattleMenu(MenuController& c) {
  auto& e = c.game.encounter;
  if (!e || !e->heroInAction) return;
  auto menu = e->heroInAction->getBattleMenu();
  // Without an ammunition row the selection stays as getBattleMenu left it.
  for (size_t i = 0; i < menu->items.size(); ++i)
    if (menu->items[i].id == actors::Actor::AMMUNITION_ROW) menu->setSelection(static_cast<int32_t>(i));
  menu->changed = true;
  menu->active = true;
  c.game.setActiveMenu(menu);
}

void openBattleMenu(MenuController& c, const std::shared_ptr<Menu>& menu) {
  std::shared_ptr<Menu> from = c.game.activeMenu();
  // A menu already closed is not made the way back, and a menu reopened while active is not linked
  // to itself.
  if (from && from != menu && from->active) menu->previousMenu = from;
  menu->returnToPrevious = true;
  menu->canCancel = true;
  menu->active = true;
  menu->changed = true;
  menu->spoken = false;
  c.game.setActiveMenu(menu);
}

}  // namespace menus
