// Picking up from the floor's list, and the chests in it: the lock picked,
// a skeleton key turned or the lid bashed in, then the chest opened into
// the list.
#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "actors/skill.h"
#include "core/flow.h"
#include "game/exploration.h"
#include "game/game.h"
#include "items/argument_records.h"
#include "items/chest_key.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/party_items.h"
#include "menus/character_menus.h"
#include "menus/items_menus.h"
#include "menus/menu.h"
#include "menus/menu_controller.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

using HeroPtr = std::shared_ptr<actors::Actor>;
constexpr int32_t kBash = 1, kLeave = 2, kKey = 3;

// The party's own cell comes first, and is skipped among the room's cells so that it isn't
// searched twice. Outside a room it is the only one. The player is used unchecked, so callers must
// have made sure there is one.
std::vector<dungeon::Point> cellsHere(MenuController& c, const dungeon::Dungeon& floor) {
  dungeon::Point here = c.game.player->position;
  std::vector<dungeon::Point> cells = {here};
  if (auto room = game::roomAt(floor, here))
    for (dungeon::Point p : game::interiorCells(*room))
      if (p != here) cells.push_back(p);
  return cells;
}

// Takes the item off the ground: the party's cell first, else any cell of
// its room. False when it lies nowhere here.
bool takeFromGround(MenuController& c, const items::Item& item) {
  auto floor = game::partyFloor(c.game);
  if (!floor) return false;
  for (dungeon::Point p : cellsHere(c, *floor))
    if (auto ground = floor->ground(p); ground && ground->remove(item)) return true;
  return false;
}

// Compares addresses, so it finds this very item and not another of the same kind. The selections
// use it to refuse a row whose item no longer lies here.
bool onGroundHere(MenuController& c, const items::Item& item) {
  auto floor = game::partyFloor(c.game);
  if (!floor) return false;
  for (dungeon::Point p : cellsHere(c, *floor))
    for (const auto& i : floor->itemsAt(p))
      if (i.get() == &item) return true;
  return false;
}

int32_t rowIndexOf(const Menu& list, const items::Item& item) {
  for (size_t i = 0; i < list.items.size(); ++i)
    if (list.items[i].element.get<items::Item>().get() == &item) return static_cast<int32_t>(i);
  return -1;
}

void backToList(MenuController& c, const std::shared_ptr<Menu>& list) {
  if (!list) return;
  // A list whose last row has been taken is still set as the menu, but inactive.
  list->active = !list->items.empty();
  list->changed = true;
  c.game.setActiveMenu(list);
}

int32_t pickLocksLevel(const actors::Actor& hero) {
  auto skills = hero.getSkills();
  const auto* s = skills.get(SkillType::PickLocks);
  // Without the skill the level is 0, below the difficulty of any locked chest, which is at least
  // 1.
  return s && *s ? (*s)->level : 0;
}

std::string openingLine(const items::Item& chest) { return text::text("menus.chest.open", {{"chest", chest.name()}}); }

// A coroutine that waits several times, so chest and list come in by value: its frame then owns
// them until the end, where references could dangle after the first wait.
core::Task<void> openChest(MenuController& c, items::ItemPtr chest, std::shared_ptr<Menu> list) {
  game::Game& g = c.game;
  // Holds the game alive across the waits.
  auto keep = g.shared_from_this();
  std::string opening = openingLine(*chest);
  co_await speech::speechManager().speakAndWait(opening);
  if (int32_t index = rowIndexOf(*list, *chest); index >= 0) list->items[static_cast<size_t>(index)].name = chest->name();
  // Gold alone is something found.
  if (chest->contains.empty() && chest->goldContained <= 0) {
    g.say("menus.chest.empty", {{"chest", chest->name()}});
    backToList(c, list);
    co_return;
  }
  c.sounds.play("ChestOpen", std::nullopt);
  co_await core::sleep(1200);
  c.sounds.play("SearchChest", std::nullopt);
  co_await core::sleep(1000);
  if (chest->goldContained > 0 && g.player) {
    c.sounds.play("Coins", std::nullopt);
    g.player->setGold(g.player->gold() + chest->goldContained);
    g.say("menus.chest.gold", {{"gold", chest->goldContained}});
    // Set to zero once paid out, so that opening the chest again gives no second payment.
    chest->goldContained = 0;
  }
  g.say("menus.chest.discovered");
  std::vector<std::string> names;
  auto floor = game::partyFloor(g);
  int32_t nextId = 0;
  // New ids start above the highest one present. If the list holds ids 0, 2 and 3, the next is 4,
  // while counting rows would give 3 a second time.
  for (const auto& row : list->items) nextId = std::max(nextId, row.id + 1);
  for (const auto& item : chest->contains) {
    if (!item) continue;
    // The contents are laid on the party's cell as well as added to the list. selectPickUpRow
    // refuses rows whose item isn't on the ground here, so without this step they could be seen
    // but not taken.
    if (floor) floor->ground(g.player->position)->add(item);
    MenuItem row;
    row.name = verdictLabel(c, item);
    row.id = nextId++;
    row.element = MenuPayload::object(item);
    list->addSelection(std::move(row));
    names.push_back(item->name());
  }
  if (!names.empty()) g.say("menus.chest.found", {{"items", text::joinList(names)}});
  // The items now lie on the ground. Left in the chest too, they would be laid out again at the
  // next opening; with the contents and the gold gone, that opening reports an empty chest.
  chest->contains.clear();
  backToList(c, list);
}

void offerToForceChest(MenuController& c, const items::ItemPtr& chest, const std::shared_ptr<Menu>& list) {
  game::Game& g = c.game;
  // Looked up just to decide whether the key row is offered; selectChestForce searches again when
  // the row is chosen, as the key may be gone by then.
  bool key = g.player && items::findChestKey(items::playerInventory(*g.player).items) != nullptr;
  g.say(key ? "menus.chest.forceOfferKey" : "menus.chest.forceOffer");
  std::vector<MenuItem> rows;
  auto add = [&rows, &chest](const char* name, int32_t id) {
    MenuItem row;
    row.name = text::text(name);
    row.id = id;
    // Each row carries the chest itself, so whichever is chosen, selectChestForce gets the chest
    // from the selection and the choice from the id.
    row.element = MenuPayload::object(chest);
    rows.push_back(std::move(row));
  };
  if (key) add("menus.chest.useKey", kKey);
  add("menus.chest.bash", kBash);
  add("menus.chest.leave", kLeave);
  openOver(c, list, std::make_shared<Menu>(std::move(rows), MenuType::ChestForce));
}

void tryChest(MenuController& c, const items::ItemPtr& chest, const std::shared_ptr<Menu>& list) {
  game::Game& g = c.game;
  // A difficulty below 1 means unlocked. Picking, key and bashing all set it to 0, so a chest once
  // opened comes straight through here the next time.
  if (chest->lockDifficulty < 1) return c.blocking([&c, chest, list] { return openChest(c, chest, list); });
  std::vector<HeroPtr> pickers;
  for (const auto& h : g.player->hero)
    if (h && h->hasSkill(SkillType::PickLocks)) pickers.push_back(h);
  if (pickers.empty()) {
    g.say("menus.chest.noLockPicker");
    return offerToForceChest(c, chest, list);
  }
  for (const auto& h : pickers) {
    // No chance is involved: the first hero whose level reaches the difficulty opens it, so level
    // 3 is enough for 3 and level 2 isn't.
    if (pickLocksLevel(*h) >= chest->lockDifficulty) {
      g.say("menus.chest.picksLock", {{"name", h->name()}});
      chest->lockDifficulty = 0;
      return c.blocking([&c, chest, list] { return openChest(c, chest, list); });
    }
  }
  g.say("menus.chest.notSkilled");
  offerToForceChest(c, chest, list);
}

}  // namespace

void selectPickUpRow(MenuController& c) {
  game::Game& g = c.game;
  auto list = g.activeMenu();
  auto item = list ? list->getSelectionObject().get<items::Item>() : nullptr;
  if (!item || !g.player || !onGroundHere(c, *item)) return;
  // Asked before the check for what can't be lifted, so a chest that is also stationary is opened
  // instead of being refused.
  if (item->openable) return tryChest(c, item, list);
  if (item->stationary) return g.say("menus.pickUp.cannotLift", {{"item", item->name()}});
  if (packFullFor(c, *item)) return g.say("menus.pickUp.packFull", {{"item", item->name()}});
  // The item goes into the pack before it leaves the ground. If the pack doesn't take it, the
  // function ends here with the item still lying there and still listed.
  if (!items::playerItemAdd(*g.player, item)) return;
  takeFromGround(c, *item);
  if (int32_t index = rowIndexOf(*list, *item); index >= 0) list->removeSelection(index);
  // Spent ammunition the party can no longer take goes from the list too.
  for (int32_t i = static_cast<int32_t>(list->items.size()) - 1; i >= 0; --i) {
    // Runs from the last row to the first, since removing a row moves up those after it, which
    // have been looked at already.
    auto other = list->items[static_cast<size_t>(i)].element.get<items::Item>();
    if (other && items::isSpentAmmo(*g.player, *other)) list->removeSelection(i);
  }
  g.say("menus.pickUp.pickedUp", {{"item", item->name()}});
  // Such an item works at once on the party's carrier, who is both user and target.
  if (item->activatesOnPickUp) {
    items::ItemActivationAttributes a;
    a.user = items::partyCarrier(*g.player);
    a.target = a.user;
    a.currentDungeon = game::partyFloor(g);
    item->activate(a);
  }
  g.tutorialPrompt("pack");
  backToList(c, list);
}

void selectChestForce(MenuController& c) {
  game::Game& g = c.game;
  auto menu = g.activeMenu();
  auto chest = menu ? menu->getSelectionObject().get<items::Item>() : nullptr;
  std::shared_ptr<Menu> list = menu ? menu->previousMenu : nullptr;
  if (!chest || !list || !g.player) return;
  int32_t code = menu->getSelectionId();
  menu->active = false;
  // Leaving and a chest that is no longer here end the same way, with the lock unchanged.
  if (code == kLeave || !onGroundHere(c, *chest)) return backToList(c, list);
  if (code == kKey) {
    auto key = items::findChestKey(items::playerInventory(*g.player).items);
    if (!key) return backToList(c, list);
    // One key is spent for each chest: a stack of three becomes two, and a single key leaves the
    // pack.
    if (key->stackable && key->inStack > 1) {
      --key->inStack;
    } else {
      items::playerItemRemove(*key);
    }
    chest->lockDifficulty = 0;
    HeroPtr who;
    // Serves the message alone: the first living hero is named as turning the key, or the first of
    // the party if none is alive.
    for (const auto& h : g.player->hero)
      if (h && !h->dead) {
        who = h;
        break;
      }
    if (!who && !g.player->hero.empty()) who = g.player->hero.front();
    g.say("menus.chest.keyTurned", {{"name", who ? who->name() : std::string()}});
  } else if (code == kBash) {
    int32_t lost = 0;
    // Bashing ruins everything but the first item: of four inside, three are lost. With one or
    // none nothing is lost and the plain message is given. The gold isn't touched.
    if (chest->contains.size() > 1) {
      lost = static_cast<int32_t>(chest->contains.size()) - 1;
      chest->contains.resize(1);
    }
    chest->lockDifficulty = 0;
    c.sounds.play("hitthud", std::nullopt);
    if (lost > 0) {
      g.say("menus.chest.bashedRuining", {{"chest", chest->name()}, {"count", lost}});
    } else {
      g.say("menus.chest.bashed", {{"chest", chest->name()}});
    }
  } else {
    return backToList(c, list);
  }
  // The list replaces the menu of choices before the opening starts, and openChest makes it active
  // again when it has finished.
  g.setActiveMenu(list);
  c.blocking([&c, chest, list] { return openChest(c, chest, list); });
}

}  // namespace menus
