// The equipment menus: a hero's body parts, what can go on the chosen
// part, and putting it on or taking it off, in and out of battle.
#include <algorithm>

#include "actors/actor.h"
#include "actors/part.h"
#include "actors/player.h"
#include "combat/constants.h"
#include "combat/encounter.h"
#include "game/game.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/party_items.h"
#include "items/wear_advice.h"
#include "menus/battle_menus.h"
#include "menus/items_menus.h"
#include "menus/menu.h"
#include "menus/menu_controller.h"
#include "speech/speech_manager.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace menus {
namespace {

using HeroPtr = std::shared_ptr<actors::Actor>;
using PartPtr = std::shared_ptr<actors::Part>;
// Negative, so that they can't meet the ids of candidate rows, which choicesFor counts up from 0.
// equipChoice tells taking off from putting on by these two codes.
constexpr int32_t kRemoveWorn = -1, kRemoveWielded = -2;

std::vector<HeroPtr> activeHeroes(MenuController& c) {
  return c.game.player ? c.game.player->activeHeroes() : std::vector<HeroPtr>{};
}

// Severed parts, and parts that can neither wield nor wear, are left out. A row's position in the
// parts menu is therefore no index into hero.body, and the callers read the part from the selected
// row's payload instead.
std::vector<PartPtr> activeParts(const actors::Actor& hero) {
  std::vector<PartPtr> out;
  for (const auto& p : hero.body)
    if (p && !p->severed && (p->canWield || p->canWear)) out.push_back(p);
  return out;
}

std::shared_ptr<Menu> partsMenu(const actors::Actor& hero, MenuType type) {
  return Menu::fromList(activeParts(hero), [](const PartPtr& p) { return p->displayName(); }, type);
}

std::string equipmentName(const actors::Actor& hero, bool several) {
  std::string name = items::heroFirstName(hero);
  if (several) name = text::definiteArticle(hero) + name;
  return text::text("explore.equipment.menu", {{"name", name}});
}

// The candidates for the part and the remove rows after them.
std::vector<MenuItem> choicesFor(MenuController& c, const actors::Actor& hero, const actors::Part& part,
                                 bool& anyCandidate) {
  std::vector<MenuItem> rows;
  anyCandidate = false;
  if (c.game.player) {
    for (auto& row : items::playerInventory(*c.game.player).searchToMenuByWearType(part.wearType)) {
      auto item = row.element.get<items::Item>();
      // An item that asks for a skill the hero lacks is passed over before it gets an id, so the
      // ids stay equal to the row positions: if the second of three items is refused, the other
      // two become 0 and 1.
      if (!item || (item->requiredSkill != SkillType::None && !hero.hasSkill(item->requiredSkill))) continue;
      row.id = static_cast<int32_t>(rows.size());
      rows.push_back(std::move(row));
    }
  }
  // Taken before the remove rows are added. A part that has something on it but no candidates thus
  // gives a list that isn't empty together with anyCandidate false, and offerForPart then says
  // there is nothing to put there while still offering the removal.
  anyCandidate = !rows.empty();
  auto removeRow = [&rows](const items::ItemPtr& item, int32_t code) {
    MenuItem row;
    row.name = text::text("menus.equip.removeItem", {{"item", item->name()}});
    row.id = code;
    row.element = MenuPayload::object(item);
    rows.push_back(std::move(row));
  };
  // The worn and the wielded item are held apart on the part, so one part can get both remove
  // rows.
  if (part.wearing && part.worn) removeRow(part.worn, kRemoveWorn);
  if (part.wielding && part.equipped) removeRow(part.equipped, kRemoveWielded);
  return rows;
}

// Equips or removes by the chosen row; false when the equipping was refused.
bool equipChoice(MenuController& c, const HeroPtr& hero, const PartPtr& part, const MenuItem& row, bool inBattle) {
  game::Game& g = c.game;
  auto item = row.element.get<items::Item>();
  if (!item) return false;
  // Both codes lead to the same removal, because the row's payload already says which item it is.
  if (row.id == kRemoveWorn || row.id == kRemoveWielded) {
    item->inUse = false;
    g.say(inBattle ? "menus.equip.unequippedInBattle" : "menus.equip.unequipped", {{"item", item->name()}});
    hero->remove(item);
    return true;
  }
  // The row was built when the menu opened, so the party's hold on the item is checked again
  // before it is put on.
  if (!g.player || !items::partyHolds(*g.player, *item)) return false;
  items::EquipResult result = hero->equipOn(item, part);
  if (!result.equipped) {
    speech::speechManager().speak(result.reason);
    return false;
  }
  // One equipping can push several items off the hero; each is named before the new item's own
  // message.
  for (const auto& removed : result.removedItems) g.say("menus.equip.removed", {{"item", removed}});
  item->inUse = true;
  // These two types change at the first equipping: the item becomes ordinary clothing or a weapon,
  // under a new name built from its old one. The message before setName gives the old name and the
  // one after it the new, so the order matters. With the type changed, a later equipping of the
  // same item takes the plain branch at the end.
  if (item->type == ItemType::SpecialHead) {
    g.say("menus.equip.skullCap", {{"item", item->name()}});
    item->type = ItemType::Clothing;
    item->setName(text::text("menus.equip.skullCapName", {{"item", item->name()}}));
    g.say("menus.equip.equipped", {{"item", item->name()}});
  } else if (item->type == ItemType::SpecialLimb) {
    g.say("menus.equip.club", {{"item", item->name()}});
    item->type = ItemType::Weapon;
    item->setName(text::text("menus.equip.clubName", {{"item", item->name()}}));
    g.say("menus.equip.equippedClub", {{"item", item->name()}});
  } else {
    g.say("menus.equip.equipped", {{"item", item->name()}});
  }
  return true;
}

HeroPtr heroAtCategory(MenuController& c, const Menu& menu) {
  auto heroes = activeHeroes(c);
  // Must come before the clamp, whose upper bound would be -1 for an empty list, below its lower
  // bound of 0.
  if (heroes.empty()) return nullptr;
  // The category is the hero's position among the active heroes, pulled into range in case the
  // party has shrunk: with three heroes, 5 gives the last one and -1 the first.
  size_t index = static_cast<size_t>(std::clamp<int32_t>(menu.categoryId, 0, static_cast<int32_t>(heroes.size()) - 1));
  return heroes[index];
}

// Serves the first opening in equipmentMenu as well as every return to a parts menu, since both
// need the menu active, marked as changed and not yet spoken.
void reopen(MenuController& c, const std::shared_ptr<Menu>& menu) {
  menu->active = true;
  menu->changed = true;
  menu->spoken = false;
  c.game.setActiveMenu(menu);
}

// The part chosen is spoken, the hero and part held, and what may go on it
// offered; no rows when nothing can.
std::vector<MenuItem> offerForPart(MenuController& c, const HeroPtr& hero, const PartPtr& part) {
  speech::speechManager().speak(part->describe([](const items::Item& i) { return i.name(); }));
  bool any = false;
  auto rows = choicesFor(c, *hero, *part, any);
  // The item menu's rows carry items, not the hero or the part, so both are kept here for the next
  // selection. The hero's link to the part is weak and has to be locked when read.
  hero->selectedPart = part;
  c.equipping = hero;
  c.game.say(any ? "menus.equip.canPutHere" : "menus.equip.nothingToPut", {{"name", items::heroFirstName(*hero)}});
  return rows;
}

}  // namespace

void equipmentMenu(MenuController& c) {
  auto heroes = activeHeroes(c);
  if (heroes.empty()) return;
  auto menu = partsMenu(*heroes.front(), MenuType::Equipment);
  menu->name = equipmentName(*heroes.front(), false);
  menu->repeatName = true;
  menu->returnToPrevious = false;
  menu->canCancel = true;
  menu->categories = static_cast<int32_t>(heroes.size());
  // Each active hero is one category. With a single hero there is nothing to switch between, so
  // the categories are turned off.
  menu->hasCategories = heroes.size() > 1;
  menu->categoryId = 0;
  reopen(c, menu);
}

void equipmentCategoryChanged(MenuController& c, Menu& menu, bool) {
  HeroPtr hero = heroAtCategory(c, menu);
  if (!hero) return;
  auto fresh = partsMenu(*hero, MenuType::Equipment);
  // The rows are replaced inside the same menu, which keeps its categoryId, already set to the new
  // hero. The selection goes back to 0 because the old position may not exist among this hero's
  // parts.
  menu.items = std::move(fresh->items);
  menu.name = equipmentName(*hero, true);
  menu.setSelection(0);
  menu.spoken = false;
  menu.changed = true;
}

void selectEquipmentPart(MenuController& c) {
  game::Game& g = c.game;
  auto menu = g.activeMenu();
  HeroPtr hero = menu ? heroAtCategory(c, *menu) : nullptr;
  PartPtr part = menu ? menu->getSelectionObject().get<actors::Part>() : nullptr;
  if (!hero || !part) return;
  auto rows = offerForPart(c, hero, part);
  // With no candidate and nothing to take off there is no second menu to show, so the parts menu
  // comes back for another choice.
  if (rows.empty()) return reopen(c, menu);
  auto select = std::make_shared<Menu>(std::move(rows), MenuType::EquipmentSelect);
  select->categoryId = menu->categoryId;
  openBattleMenu(c, select);
}

void selectEquipmentItem(MenuController& c) {
  auto menu = c.game.activeMenu();
  HeroPtr hero = c.equipping;
  PartPtr part = hero ? hero->selectedPart.lock() : nullptr;
  const MenuItem* row = menu ? menu->current() : nullptr;
  if (!hero || !part || !row) return;
  MenuItem chosen = *row;
  // The result isn't needed outside battle: after a refusal as after a success the parts menu
  // below is opened again, and no time is charged.
  equipChoice(c, hero, part, chosen, false);
  if (menu->previousMenu) reopen(c, menu->previousMenu);
}

void doBattleEquip(MenuController& c) {
  game::Game& g = c.game;
  HeroPtr hero = g.encounter ? g.encounter->heroInAction : nullptr;
  if (!hero || !g.player || items::playerInventory(*g.player).items.empty()) return;
  auto menu = partsMenu(*hero, MenuType::BattleEquip);
  menu->name = text::text("menus.equip.menuTitle", {{"name", items::heroFirstName(*hero)}});
  openBattleMenu(c, menu);
}

void selectBattleEquipPart(MenuController& c) {
  game::Game& g = c.game;
  // In battle the hero is the one whose turn it is, not a category of the menu, so these menus
  // have no switching between heroes.
  HeroPtr hero = g.encounter ? g.encounter->heroInAction : nullptr;
  auto menu = g.activeMenu();
  PartPtr part = menu ? menu->getSelectionObject().get<actors::Part>() : nullptr;
  if (!hero || !part) return;
  auto rows = offerForPart(c, hero, part);
  if (rows.empty()) return reopen(c, menu);
  openBattleMenu(c, std::make_shared<Menu>(std::move(rows), MenuType::BattleEquipItem));
}

void selectBattleEquipItem(MenuController& c) {
  game::Game& g = c.game;
  auto menu = g.activeMenu();
  HeroPtr hero = g.encounter ? g.encounter->heroInAction : nullptr;
  PartPtr part = hero ? hero->selectedPart.lock() : nullptr;
  const MenuItem* row = menu ? menu->current() : nullptr;
  // The part was chosen for c.equipping. If another hero is acting by now, the choice is dropped,
  // not applied to the wrong one.
  if (!hero || !part || !row || hero != c.equipping) return;
  MenuItem chosen = *row;
  bool done = equipChoice(c, hero, part, chosen, true);
  // A refused equipping still ends the turn, at no cost in time.
  installPlaceholderBattleMenu(c, true);
  // equipChoice also returns true for a removal, so taking something off costs the same delay as
  // putting it on.
  if (done) addCombatantDelay(c, combat::BASE_INVENTORY_DELAY_PENALTY);
  hero->ready = false;
}

}  // namespace menus
