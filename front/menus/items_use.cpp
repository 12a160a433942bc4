// Using an item from the inventory: its targets, the use, what it
// identified, and the list brought up to date after it.
#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "combat/constants.h"
#include "combat/encounter.h"
#include "game/exploration.h"
#include "game/game.h"
#include "items/argument_records.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/party_items.h"
#include "magic/spell_tracker.h"
#include "menus/battle_menus.h"
#include "menus/items_menus.h"
#include "menus/menu.h"
#include "menus/menu_controller.h"
#include "text/text.h"

namespace menus {
namespace {

using HeroPtr = std::shared_ptr<actors::Actor>;

// The one using it: the acting hero in battle, else the first living hero
// the player drives.
HeroPtr userOf(MenuController& c) {
  game::Game& g = c.game;
  if (g.battleActive() && g.encounter && g.encounter->heroInAction) return g.encounter->heroInAction;
  if (!g.player) return nullptr;
  for (const auto& h : g.player->hero)
    if (h && !h->dead && !h->aiOnly) return h;
  return nullptr;
}

bool knownKind(MenuController& c, const items::Item& item) {
  // Once a group has been identified, other items of the same stackType count as known even if
  // they aren't marked themselves.
  return item.identified() || (c.game.player && c.game.player->hasIdentifiedGroup(item.stackType));
}

// What is offered depends on what is known. An item not yet known gets creatures and the whole
// pack. A known one that works on items gets just the items passing its filter, one that works on
// all gets creatures and the unfiltered pack, and any other known one gets creatures alone.
std::vector<MenuItem> targetRows(MenuController& c, const items::ItemPtr& item) {
  game::Game& g = c.game;
  std::vector<MenuItem> rows;
  auto add = [&rows](const std::string& name, MenuPayload payload) {
    MenuItem row;
    row.name = name;
    row.id = static_cast<int32_t>(rows.size());
    row.element = std::move(payload);
    rows.push_back(std::move(row));
  };
  bool known = knownKind(c, *item);
  bool onItemsOnly = known && item->worksOn == WorksOn::Items;
  if (!onItemsOnly) {
    if (g.battleActive() && g.encounter) {
      // Foes come first only for an item known to be harmful. One that is harmful but unknown
      // lists the heroes first like any other, so the order doesn't give it away.
      bool hostileFirst = known && item->disposition == Disposition::Harmful;
      const auto& first = hostileFirst ? g.encounter->foes : g.encounter->heroes;
      const auto& second = hostileFirst ? g.encounter->heroes : g.encounter->foes;
      for (const auto* side : {&first, &second})
        for (const auto& a : *side) {
          if (!a || a->dead) continue;
          // Tells the side by address, which works because first and second refer to the
          // encounter's own lists; copies would never match.
          bool foe = side == &g.encounter->foes;
          add(foe && !a->combatName.empty() ? a->combatName : a->name(), MenuPayload::object(a, PayloadKind::Actor));
        }
    } else if (g.player) {
      // Outside battle dead heroes are listed as well, while in battle the dead of both sides are
      // left out.
      for (const auto& h : g.player->hero)
        if (h) add(h->name(), MenuPayload::object(h, PayloadKind::Actor));
    }
  }
  bool anything = !known || item->worksOn == WorksOn::All;
  if (g.player && (anything || onItemsOnly))
    for (const auto& other : items::playerInventory(*g.player).items)
      if (other && (anything || item->filter(*other))) add(other->name(), MenuPayload::object(other));
  return rows;
}

// After a use: one off an expendable's stack, the list relabelled and
// active again, and the turn's end in battle.
void afterUse(MenuController& c, const std::shared_ptr<Menu>& list, const items::ItemPtr& item, bool identifiedNow,
              bool inBattle) {
  game::Game& g = c.game;
  // The use itself can end the game, and then neither the menu nor the turn is touched any more.
  if (g.gameEnded) return;
  if (!list) return;
  g.setActiveMenu(list);
  if (item->expendible) {
    int32_t index = -1;
    for (size_t i = 0; i < list->items.size(); ++i)
      if (list->items[i].element.get<items::Item>() == item) index = static_cast<int32_t>(i);
    // A stack of three goes down to two and keeps its row. The last one leaves both the pack and
    // the list, the row by the index found above, which is -1 if the list doesn't show the item.
    if (item->stackable && item->inStack > 1) {
      --item->inStack;
    } else {
      if (g.player) items::playerItemRemove(*item);
      if (index >= 0) list->removeSelection(index);
    }
  }
  if (!list->items.empty()) {
    // Verdict labels belong to the inventory. Other lists, and an inventory in which something has
    // just been identified, get the items' plain names.
    if (list->type == MenuType::Inventory && !identifiedNow) {
      labelWithVerdicts(c, *list);
    } else {
      for (auto& row : list->items)
        if (auto i = row.element.get<items::Item>()) row.name = i->name();
    }
    list->active = true;
    list->spoken = true;
    list->changed = true;
  }
  // The list closes when this use ended the battle, or outside battle
  // when the item closes menus; a battle goes on with the next turn.
  if (inBattle) {
    if (!g.battleActive()) {
      list->active = false;
    } else {
      // The item's time cost is charged here, and just when the battle is still going on after the
      // use.
      g.nextTurn(combat::BASE_ITEM_USE_DELAY_PENALTY, true);
    }
  } else if (item->breaksMenu) {
    list->active = false;
  }
}

void useItem(MenuController& c, const items::ItemPtr& item, items::ItemTarget target,
             const std::shared_ptr<Menu>& list, const char* identifiedKey) {
  game::Game& g = c.game;
  HeroPtr user = userOf(c);
  if (!user) return;
  // Both states are noted before the activation, which can change them: the item may become
  // identified and the battle may end. Read afterwards, they could no longer show what this use
  // brought about.
  bool wasKnown = item->identified();
  bool inBattle = g.battleActive();
  items::ItemActivationAttributes a;
  a.user = user;
  a.target = std::move(target);
  a.encounter = g.encounter.get();
  a.spellTracker = &magic::spellTracker();
  a.currentDungeon = game::partyFloor(c.game);
  a.location = WorldLocation::Nowhere;
  item->activate(a);
  bool identifiedNow = !wasKnown && item->identified();
  if (identifiedNow) {
    g.say(identifiedKey, {{"item", item->singularName()}});
    // Teaches the party the whole group, so that knownKind is true for the others of that
    // stackType. Magical items and those that don't stack are identified one by one.
    if (item->stackable && !item->isMagic && g.player) g.player->identifyGroup(item->stackType);
  }
  afterUse(c, list, item, identifiedNow, inBattle);
}

}  // namespace

void itemActivateMenu(MenuController& c, const items::ItemPtr& item) {
  game::Game& g = c.game;
  std::shared_ptr<Menu> list = g.activeMenu();
  // The rows of the target menu carry the targets, so the item to be used is kept in the
  // controller, where selectItemUseTarget finds it.
  c.usableItemSelected = item;
  // An item that needs no target is passed as its own target and used at once, with no menu
  // between.
  if (item->doesntRequireTarget) return useItem(c, item, item, list, "explore.useItem.identified");
  std::vector<MenuItem> rows = targetRows(c, item);
  if (rows.empty()) {
    g.say("explore.useItem.noTargets");
    if (list) {
      // No target menu is opened, so the list is marked to be presented again.
      list->changed = true;
      list->spoken = false;
    }
    return;
  }
  g.say("explore.useItem.chooseTarget");
  openBattleMenu(c, std::make_shared<Menu>(std::move(rows), MenuType::ItemUse));
}

void selectItemUseTarget(MenuController& c) {
  game::Game& g = c.game;
  auto menu = g.activeMenu();
  items::ItemPtr item = c.usableItemSelected;
  // The item was remembered when the target menu opened, so it must still be in the party's hands
  // when the target is chosen.
  if (!menu || !item || !g.player || !items::partyHolds(*g.player, *item)) return;
  MenuPayload row = menu->getSelectionObject();
  items::ItemTarget target;
  // A row's payload is either a creature or an item; a row with neither leaves the menu open and
  // uses nothing.
  if (auto who = row.get<actors::Actor>()) {
    target = who;
  } else if (auto other = row.get<items::Item>()) {
    target = other;
  } else {
    return;
  }
  menu->active = false;
  // The menu below the targets is the list the item came from, handed on so that afterUse can
  // bring it up to date and make it the active menu again.
  useItem(c, item, std::move(target), menu->previousMenu, "menus.inventory.identifiedOnUse");
}

}  // namespace menus
