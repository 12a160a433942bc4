// The battle's commands reached by their keys, the hand-over of the turn
// to the hero's battle menu, and the item menus, each through the menu
// controller the game holds when called.
#include "game/battle_item_wiring.h"

#include "actors/actor.h"
#include "actors/player.h"
#include "combat/encounter.h"
#include "game/game.h"
#include "items/wear_advice.h"
#include "menus/battle_menus.h"
#include "menus/items_menus.h"
#include "menus/menu.h"
#include "menus/menu_controller.h"

namespace game {
namespace {

// A battle command by key acts only while a hero's turn waits at its menu.
bool heroTurnAtMenu(Game& g) {
  if (!g.menus || !g.encounter || !g.encounter->heroAtMenu()) return false;
  const auto& menu = g.activeMenu();
  return !(menu && menu->active && menu->wait);
}

}  // namespace

void wireBattleAndItemMenus(Game& g) {
  auto command = [&g](void (*act)(menus::MenuController&)) {
    return [&g, act] {
      if (heroTurnAtMenu(g)) act(*g.menus);
    };
  };
  auto anytime = [&g](void (*act)(menus::MenuController&)) {
    return [&g, act] {
      if (g.menus) act(*g.menus);
    };
  };
  g.fight.fill([&g](bool pickAmmo) {
    if (heroTurnAtMenu(g)) menus::doBattleFight(*g.menus, pickAmmo);
  });
  g.defend.fill(command(menus::doBattleDefend));
  g.retreat.fill(command(menus::doBattleRetreat));
  g.battleMagicMenu.fill(command(menus::doBattleMagic));
  g.battleGet.fill(command(menus::doBattleGet));
  g.battleInventory.fill(command(menus::inventoryMenu));
  g.battleEquip.fill(command(menus::doBattleEquip));
  g.throwAction.fill(command(menus::doBattleThrow));
  g.techniques.fill(command(menus::doBattleTechniques));

  g.battleMenuHandOff.fill([&g] {
    auto& e = g.encounter;
    if (!e || !e->active || !e->heroInAction) return;
    auto hero = e->heroInAction;
    const auto& entry = e->currentCombatant();
    if (!hero->ready || hero->actsAlone() || !entry || entry->fighter != hero) return;
    const auto& menu = g.activeMenu();
    if (!menu || menu->type != MenuType::Battle || menu->id == hero->id) return;
    auto battleMenu = hero->getBattleMenu();
    battleMenu->changed = true;
    g.setActiveMenu(battleMenu);
  });

  g.inventoryMenu.fill(anytime(menus::inventoryMenu));
  g.equipmentMenu.fill(anytime(menus::equipmentMenu));
  g.compareMenu.fill(anytime(menus::compareMenu));
  g.wearMenu.fill(anytime(menus::wearMenu));
  g.wearMenuApplies.fill([&g] { return g.menus && menus::onWearableList(*g.menus); });
  g.wearVerdict.fill([&g](std::shared_ptr<items::Item> item) -> std::string {
    if (!item) return {};
    if (!g.player) return item->name();
    return items::wearVerdict(*item, g.player->activeHeroes());
  });
}

}  // namespace game
