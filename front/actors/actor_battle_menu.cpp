// A hero's battle menu: its rows and their command codes.
#include "actors/actor.h"
#include "actors/job_lists.h"
#include "actors/player.h"
#include "items/party_items.h"
#include "magic/ability_mold.h"
#include "menus/menu.h"
#include "text/text.h"

namespace actors {

namespace {

// The command codes of the battle menu's rows.
enum Command : int32_t {
  // The numbers are command codes, not positions: the stand row carries 7 yet is pushed first, and
  // retreat carries 5 yet comes last. Reordering the rows leaves the codes as they are.
  kFight = 0,
  kDefend = 1,
  kThrow = 3,
  kPickUp = 4,
  kRetreat = 5,
  kEquipment = 6,
  kStand = 7,
  kMagic = 8,
  kTechniques = 9,
  kInventory = 10,
  kTimeline = 11,
  kStatus = 12,
};

menus::MenuItem row(const char* key, int32_t id, const text::Params& params = {}) {
  menus::MenuItem item;
  item.name = text::text(key, params);
  item.id = id;
  return item;
}

// Whether the party (or a foe itself) has ammunition the weapon shoots.
bool hasAmmoFor(const Actor& actor, const items::Item& weapon) {
  // With a party the shared inventory is searched, without one the actor's own. Only the item type
  // and stack type are compared, so the count left in a stack plays no part.
  auto player = actor.party();
  items::ItemList pool = player ? items::playerInventory(*player).items : actor.inv->items;
  for (const auto& i : pool)
    if (i && i->type == ItemType::Ammunition && i->stackType == weapon.ammoType) return true;
  return false;
}

}  // namespace

std::shared_ptr<menus::Menu> Actor::getBattleMenu() const {
  std::vector<menus::MenuItem> rows;
  // An actor sitting because too much balance is gone gets no stand row, since canStand stays
  // false until refreshStandingCapability finds enough sound parts.
  if (bodyPosition == BodyPosition::Sitting && canStand) rows.push_back(row("actors.battleMenu.stand", kStand));
  rows.push_back(row("actors.battleMenu.fight", kFight));
  // The row needs both a wielded weapon that shoots and matching ammunition at hand. Its label
  // names the chosen ammunition once there is one, but the code is the same either way.
  if (auto weapon = usesAmmo(); weapon && hasAmmoFor(*this, *weapon))
    rows.push_back(chosenAmmo ? row("actors.battleMenu.ammunitionChosen", AMMUNITION_ROW, {{"ammo", chosenAmmo->name()}})
                              : row("actors.battleMenu.ammunition", AMMUNITION_ROW));
  if (!jobListCombatSpells(job).empty()) rows.push_back(row("actors.battleMenu.magic", kMagic));
  // Active abilities of the race are enough for this row, so an actor whose jobs give no
  // techniques can still have it.
  if (!jobListTechniques(job).empty() || (race && !race->activeAbilities().empty()))
    rows.push_back(row("actors.battleMenu.techniques", kTechniques));
  rows.push_back(row("actors.battleMenu.defend", kDefend));
  rows.push_back(row("actors.battleMenu.timeline", kTimeline));
  rows.push_back(row("actors.battleMenu.throw", kThrow));
  rows.push_back(row("actors.battleMenu.pickUp", kPickUp));
  rows.push_back(row("actors.battleMenu.equipment", kEquipment));
  rows.push_back(row("actors.battleMenu.inventory", kInventory));
  rows.push_back(row("actors.battleMenu.status", kStatus));
  rows.push_back(row("actors.battleMenu.retreat", kRetreat));

  auto menu = std::make_shared<menus::Menu>(std::move(rows), MenuType::Battle);
  menu->active = true;
  menu->canCancel = false;
  menu->returnToPrevious = false;
  // This is the actor's own id, unlike the row ids above, which are command codes.
  menu->id = id;
  return menu;
}

}  // namespace actors
