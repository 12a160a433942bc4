// The hero's battle menu by command code, and the commands that end the
// turn at once or open a list of foes, ammunition or things on the ground.
#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "combat/attack_attributes.h"
#include "combat/battle_conditions.h"
#include "combat/constants.h"
#include "combat/encounter.h"
#include "game/exploration.h"
#include "game/game.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/party_items.h"
#include "menus/battle_menus.h"
#include "menus/character_menus.h"
#include "menus/items_menus.h"
#include "menus/menu.h"
#include "menus/menu_controller.h"
#include "text/text.h"

namespace menus {
namespace {

using HeroPtr = std::shared_ptr<actors::Actor>;

HeroPtr heroInAction(MenuController& c) { return c.game.encounter ? c.game.encounter->heroInAction : nullptr; }

bool shiftHeld(MenuController& c) { return c.game.actions && c.game.actions->modifiers().shift; }

std::shared_ptr<Menu> listOf(const items::ItemList& list, MenuType type) {
  return Menu::fromList(list, [](const items::ItemPtr& i) { return i->name(); }, type);
}

}  // namespace

// Runs the command of the chosen row for the hero whose turn it is. Each command decides itself
// whether the turn ends; a code without a case does nothing.
void selectBattleRow(MenuController& c) {
  std::shared_ptr<Menu> menu = c.game.activeMenu();
  // The placeholder between turns, or a menu whose hero's turn is not now.
  if (!menu || menu->wait || menu->placeholder) return;
  if (!c.game.encounter || !c.game.encounter->heroAtMenu()) return;
  HeroPtr hero = heroInAction(c);
  switch (menu->getSelectionId()) {
    case battle_code::kFight:
      return doBattleFight(c, shiftHeld(c));
    case battle_code::kDefend:
      return doBattleDefend(c);
    case battle_code::kThrow:
      return doBattleThrow(c);
    case battle_code::kPickUp:
      return doBattleGet(c);
    case battle_code::kRetreat:
      return doBattleRetreat(c);
    case battle_code::kEquipment:
      // In this switch only the equipment row is refused to a hero in stasis, and the refusal
      // leaves the menu as it is.
      if (hero && combat::effectOn(SpellEffectType::Stasis, *hero)) return c.game.say("menus.battle.stasis");
      return doBattleEquip(c);
    case battle_code::kStand:
      return doBattleStand(c);
    case battle_code::kMagic:
      return doBattleMagic(c);
    case battle_code::kTechniques:
      return doBattleTechniques(c);
    case battle_code::kInventory:
      return inventoryMenu(c);
    case battle_code::kTimeline:
      if (c.game.encounter) c.game.say("game.battleTimeline", {{"timeline", c.game.encounter->getTimeLine()}});
      return;
    case battle_code::kStatus:
      return characterStatusMenu(c);
    case battle_code::kAmmunition:
      return chooseAmmoCommand(c);
    default:
      return;
  }
}

// Opens the list of foes unless ammunition must be chosen first. A hero who needs ammunition is
// sent to that list with fightAfterAmmo set; pickAmmo asks for a single round instead. Both ways
// come back here through selectAmmo with pickAmmo false, so the one-round question is not put
// twice.
void doBattleFight(MenuController& c, bool pickAmmo) {
  auto& e = c.game.encounter;
  HeroPtr hero = heroInAction(c);
  if (!e || !hero) return;
  std::shared_ptr<items::Item> weapon = hero->usesAmmo();
  if (hero->needsAmmo()) {
    c.actorHolding = hero;
    c.game.say("menus.ammo.needed", {{"name", hero->name()}, {"weapon", weapon->name()}});
    c.fightAfterAmmo = true;
    return chooseAmmoMenu(c, *weapon, false);
  }
  if (pickAmmo && weapon) {
    c.game.say("menus.ammo.chooseOneRound");
    c.actorHolding = hero;
    return chooseAmmoMenu(c, *weapon, true);
  }
  openBattleMenu(c, std::make_shared<Menu>(e->enemyMenu(), MenuType::BattleEnemy));
}

// Strikes the foe of the chosen row and ends the turn. The attack is filled in completely before
// the encounter gets it.
void selectBattleEnemy(MenuController& c) {
  auto menu = c.game.activeMenu();
  auto& e = c.game.encounter;
  HeroPtr hero = heroInAction(c);
  if (!menu || menu->wait || !e || !hero) return;
  HeroPtr foe = menu->getSelectionObject().get<actors::Actor>();
  // A foe that fell since the list was made is no target.
  if (!foe || foe->dead || std::find(e->foes.begin(), e->foes.end(), foe) == e->foes.end()) return;
  BodyLocation aim = targetLocation(c);
  // confirmAim may give back another location, so aimed is worked out from its answer: an aim that
  // comes back as None counts as an unaimed attack.
  if (aim != BodyLocation::None) aim = combat::Encounter::confirmAim(*hero, *foe, aim);
  combat::AttackAttributes a = combat::newAttackAttributes();
  a.attacker = hero;
  a.defender = foe;
  a.location = aim;
  a.aimed = aim != BodyLocation::None;
  a.encounter = e.get();
  e->fight(a);
  // The delay is read after the fight, so whatever the fight added to totalDelay counts on top of
  // the base penalty.
  c.game.nextTurn(combat::BASE_ATTACK_DELAY_PENALTY + e->turnAttributes.totalDelay, true);
}

// Offers the party's items whose stackType equals the weapon's ammoType. The oneRound flag changes
// only the type of the menu that is opened.
void chooseAmmoMenu(MenuController& c, const items::Item& weapon, bool oneRound) {
  if (!c.game.player) return;
  items::ItemList ammo;
  for (const auto& i : items::playerInventory(*c.game.player).items)
    if (i && i->stackType == weapon.ammoType) ammo.push_back(i);
  if (ammo.empty()) return c.game.say("explore.ammo.none");
  openBattleMenu(c, listOf(ammo, oneRound ? MenuType::AmmoSelectOneShot : MenuType::AmmoSelect));
}

void chooseAmmoCommand(MenuController& c) {
  HeroPtr hero = heroInAction(c);
  if (!hero) return;
  std::shared_ptr<items::Item> weapon = hero->usesAmmo();
  if (!weapon) return;
  c.actorHolding = hero;
  // An earlier fight command may have left this flag set; clearing it keeps a plain choice of
  // ammunition from running on into an attack.
  c.fightAfterAmmo = false;
  c.game.say("menus.ammo.choose", {{"name", hero->name()}, {"weapon", weapon->name()}});
  chooseAmmoMenu(c, *weapon, false);
}

void selectAmmo(MenuController& c, bool oneRound) {
  game::Game& g = c.game;
  auto menu = g.activeMenu();
  auto item = menu ? menu->getSelectionObject().get<items::Item>() : nullptr;
  // The item must still be in the party's hands, since the list was made before this choice.
  if (!item || !g.player || !items::partyHolds(*g.player, *item)) return;
  // A single round is kept on the encounter, while a lasting choice goes to the actor remembered
  // in actorHolding when the list was opened.
  if (oneRound) {
    if (g.encounter) g.encounter->oneShotAmmo = item;
  } else if (c.actorHolding) {
    c.actorHolding->chosenAmmo = item;
  }
  g.say("menus.ammo.selected", {{"item", item->name()}});
  // Outside battle there is no battle menu to go back to, so the list just closes.
  if (!g.battleActive()) {
    menu->active = false;
    return;
  }
  backToBattleMenu(c);
  if (oneRound) return doBattleFight(c, false);
  if (c.fightAfterAmmo) {
    // Cleared before the fight is resumed, because doBattleFight sets it again when the hero still
    // needs ammunition; clearing it afterwards would lose that.
    c.fightAfterAmmo = false;
    doBattleFight(c, false);
  }
}

void doBattleDefend(MenuController& c) {
  auto& e = c.game.encounter;
  HeroPtr hero = heroInAction(c);
  if (!e || !hero) return;
  e->changeStance(*hero, Stance::Defensive);
  endTurnWaiting(c, combat::BASE_DEFEND_DELAY_PENALTY);
}

void doBattleStand(MenuController& c) {
  auto& e = c.game.encounter;
  HeroPtr hero = heroInAction(c);
  if (!e || !hero) return;
  e->standUp(*hero);
  c.game.nextTurn(combat::BASE_DEFEND_DELAY_PENALTY, true);
}

void doBattleRetreat(MenuController& c) {
  auto& e = c.game.encounter;
  if (!e || !heroInAction(c)) return;
  // A refused retreat returns before flee, so it costs no turn.
  if (!e->escapable || e->noEscape) return c.game.say("menus.battle.noEscape");
  e->flee(c.game.player);
  // Whether the party got away is read from the encounter: still active means the battle goes on
  // and the attempt costs its delay, otherwise only the menu is left to close.
  if (e->active) return endTurnWaiting(c, combat::BASE_FLEE_DELAY_PENALTY);
  if (auto menu = c.game.activeMenu()) menu->active = false;
}

// The ground of the party's cell.
std::shared_ptr<items::Inventory> groundHere(MenuController& c) {
  auto floor = game::partyFloor(c.game);
  // Gives null without a floor or a player, or when the floor has no ground entry for the cell, so
  // callers test the result.
  if (!floor || !c.game.player || !floor->ground.contains(c.game.player->position)) return nullptr;
  return floor->ground(c.game.player->position);
}

void doBattleGet(MenuController& c) {
  auto ground = groundHere(c);
  items::ItemList here;
  if (ground)
    for (const auto& i : ground->items)
      if (i) here.push_back(i);
  // Finding nothing to pick up does not end the turn.
  if (here.empty()) return c.game.say("menus.battle.nothingToPickUp");
  openBattleMenu(c, listOf(here, MenuType::BattlePickUp));
}

void selectBattlePickUp(MenuController& c) {
  game::Game& g = c.game;
  auto menu = g.activeMenu();
  HeroPtr hero = heroInAction(c);
  auto item = menu ? menu->getSelectionObject().get<items::Item>() : nullptr;
  auto ground = groundHere(c);
  // The row's item must still lie here.
  if (!item || !hero || !g.player || !ground || !ground->holds(*item)) return;
  if (packFullFor(c, *item)) return g.say("menus.pickUp.packFull", {{"item", item->name()}});
  // The item joins the party before it leaves the ground, so when the add is refused it still lies
  // there and the turn is not spent.
  if (!items::playerItemAdd(*g.player, item)) return;
  ground->remove(*item);
  g.say("menus.battle.picksUp", {{"name", hero->firstName()}, {"item", item->name()}});
  endTurnWaiting(c, combat::BASE_PICKUPDROP_DELAY_PENALTY);
}

}  // namespace menus
