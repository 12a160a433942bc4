#pragma once
// The battle's menus: the hero's battle menu by command code, the menus
// each command opens and how a command ends the hero's turn. A command
// either waits (a placeholder battle menu, the delay added, the hero not
// ready, no ability-point advance) or hands over to the game's nextTurn.
#include <cstdint>
#include <memory>

#include "core/enums.h"

namespace items {
class Item;
}
namespace actors {
class Actor;
}

namespace menus {

class MenuController;
class Menu;

// The battle menu's command codes.
namespace battle_code {
inline constexpr int32_t kFight = 0, kDefend = 1, kThrow = 3, kPickUp = 4, kRetreat = 5, kEquipment = 6,
                         kStand = 7, kMagic = 8, kTechniques = 9, kInventory = 10, kTimeline = 11, kStatus = 12,
                         kAmmunition = 13;
}

// The aim held this step, else the sideways keys' aim on the active menu;
// remembered as the battle's last aim while it runs.
BodyLocation targetLocation(MenuController& c);
// The turn's waiting end.
void installPlaceholderBattleMenu(MenuController& c, bool wait);
void addCombatantDelay(MenuController& c, int32_t base);
// Placeholder, delay and not ready, as one.
void endTurnWaiting(MenuController& c, int32_t base);
// A fresh battle menu of the hero, on its ammunition row when it has one.
void backToBattleMenu(MenuController& c);
// Opens a menu built by the battle's handlers: returning, cancellable,
// active, changed, from the menu open now.
void openBattleMenu(MenuController& c, const std::shared_ptr<Menu>& menu);

// The commands.
void selectBattleRow(MenuController& c);
void doBattleFight(MenuController& c, bool pickAmmo);
void doBattleDefend(MenuController& c);
void doBattleStand(MenuController& c);
void doBattleRetreat(MenuController& c);
void doBattleGet(MenuController& c);
void doBattleThrow(MenuController& c);
void doBattleMagic(MenuController& c);
void doBattleTechniques(MenuController& c);
void chooseAmmoCommand(MenuController& c);
// The game's ammunition menu of the weapon, for one round or for good.
void chooseAmmoMenu(MenuController& c, const items::Item& weapon, bool oneRound);

// The handlers of the menus those commands open.
void selectBattleEnemy(MenuController& c);
void selectBattlePickUp(MenuController& c);
void selectAmmo(MenuController& c, bool oneRound);
void selectThrowItem(MenuController& c);
void selectThrowTarget(MenuController& c);
void throwCategoryChanged(MenuController& c, Menu& menu);
void throwTargetCategoryChanged(MenuController& c, Menu& menu);
void selectBattleSpell(MenuController& c);
void selectBattleCastTarget(MenuController& c);
void castTargetCategoryChanged(MenuController& c, Menu& menu);
void selectTechnique(MenuController& c);
void selectTechniqueTarget(MenuController& c);
void selectStage(MenuController& c, bool spell);

}  // namespace menus
