/*
 * Sends a choice, an examine key or a category change on a menu to the code for that menu's type.
 * For choices and examining, a function registered for the type wins over the built-in route, and
 * a closed or absent menu is ignored. Category changes go the other way: built-in routes come
 * first and registered handlers last. The routes receive the controller itself, through which they
 * reach the game, shared choices such as the active caster, and blocking for flows that must wait.
 */
#include "menus/menu_controller.h"

#include <utility>

#include "audio/cue_instance.h"
#include "audio/sound_engine.h"
#include "game/exploration.h"
#include "game/game.h"
#include "menus/battle_menus.h"
#include "menus/branch_choice.h"
#include "menus/character_creation.h"
#include "menus/character_menus.h"
#include "menus/items_menus.h"
#include "menus/magic_outside_battle.h"
#include "menus/menu_examine.h"
#include "menus/shop_menus.h"
#include "menus/title_menus.h"

namespace menus {

// Fills the sound hooks that menu code calls. The rain hook captures this, so the controller must
// stay at the same address for as long as the hook can be called.
MenuController::MenuController(game::Game& g) : game(g) {
  sounds.play = [](const std::string& cue, std::optional<double> sizePitch) {
    audio::CueOptions options;
    options.sizePitch = sizePitch;
    audio::soundEngine().play(cue, options);
  };
  // The one rain loop, the one exploring switches on and off by floor.
  sounds.rain = [this](double volume) { game::setRain(game, volume); };
}

// Serves only types that changeCategory does not route itself; a handler set for the inventory,
// for instance, would not be reached.
void MenuController::setCategoryHandler(MenuType type, std::function<void(Menu&, bool)> handler) {
  categoryHandlers_.set(type, std::move(handler));
}

// Takes precedence over the switch in doMenus, so registering a type that has a case there
// replaces its behaviour. Setting an empty function brings the built-in route back.
void MenuController::setHandler(MenuType type, std::function<void()> handler) {
  handlers_.set(type, std::move(handler));
}

void MenuController::setExaminer(MenuType type, std::function<void()> examiner) {
  examiners_.set(type, std::move(examiner));
}

// Starts a flow that holds the input until it ends. A call made while input is disabled is
// dropped, not queued, so the caller cannot count on the flow having run.
void MenuController::blocking(std::function<core::Task<void>()> flow) {
  // A second choice while a flow holds the input would run it twice.
  if (game.inputDisabled) return;
  game.startFlow(game.runBlocking(std::move(flow)));
}

// Runs the select step for the active menu. The local shared pointer keeps the menu alive even if
// its handler makes another one active.
void MenuController::doMenus() {
  std::shared_ptr<Menu> menu = game.activeMenu();
  if (!menu || !menu->active) return;
  // A handler given for the type takes it over from the one built in.
  if (auto* handler = handlers_.get(menu->type); handler && *handler) return (*handler)();
  switch (menu->type) {
    case MenuType::ChooseBranch:
      return selectBranch(*this);
    // In these three lists a choice changes nothing; it only speaks the selected row's
    // description.
    case MenuType::QuestList:
    case MenuType::CharacterAbilitiesSelect:
    case MenuType::CharacterSkillSelect:
      return speakSelectionDescription(*this);
    case MenuType::CharacterStatus:
      return selectStatusRow(*this);
    case MenuType::CharacterDetailsMain:
      return selectDetailsRow(*this);
    case MenuType::CharacterJobList:
      return selectJobListRow(*this);
    case MenuType::CharacterJobMain:
      return selectJobMainRow(*this);
    case MenuType::CharacterSkillSpend:
      return selectSkillSpendRow(*this);
    case MenuType::SelectSecondJob:
      return selectSecondJobRow(*this);
    case MenuType::CharactersWithMagic:
      return selectCaster(*this);
    case MenuType::ChooseMagicSchool:
      return selectSchool(*this);
    case MenuType::MagicOutsideCombat:
      return selectSpell(*this);
    case MenuType::ChooseMagicTarget:
      return selectTarget(*this);
    case MenuType::CharacterCreationChooseRace:
      return selectAncestry(*this);
    case MenuType::CharacterCreationChooseVoice:
      return selectVoice(*this);
    case MenuType::CharacterCreationChooseJob:
      return selectCreationJob(*this);
    // The row's id picks the action. wearMenu, for one, numbers its rows in step with the actions
    // it stores, so the second row, id 1, stands for the second action.
    case MenuType::ContextMenu: {
      // The row's action may open another menu, so this one closes first.
      int32_t id = menu->getSelectionId();
      menu->active = false;
      return game::runExploreChoice(game, id);
    }
    // The battle's menus and the party's item menus.
    case MenuType::Battle: return selectBattleRow(*this);
    case MenuType::BattleEnemy: return selectBattleEnemy(*this);
    case MenuType::BattlePickUp: return selectBattlePickUp(*this);
    // Both ammunition menus share one handler, and the flag tells it which of them was open; the
    // two stage menus further down do the same.
    case MenuType::AmmoSelect: return selectAmmo(*this, false);
    case MenuType::AmmoSelectOneShot: return selectAmmo(*this, true);
    case MenuType::Throw: return selectThrowItem(*this);
    case MenuType::ThrowTarget: return selectThrowTarget(*this);
    case MenuType::BattleMagic: return selectBattleSpell(*this);
    case MenuType::BattleCast: return selectBattleCastTarget(*this);
    case MenuType::Tech: return selectTechnique(*this);
    case MenuType::TechUse: return selectTechniqueTarget(*this);
    case MenuType::SpellMenuStage: return selectStage(*this, true);
    case MenuType::AbilityMenuStage: return selectStage(*this, false);
    case MenuType::Inventory: return selectInventoryRow(*this);
    case MenuType::ItemUse: return selectItemUseTarget(*this);
    case MenuType::PickUp: return selectPickUpRow(*this);
    case MenuType::ChestForce: return selectChestForce(*this);
    case MenuType::CompareCharacter: return selectCompareRow(*this);
    case MenuType::Equipment: return selectEquipmentPart(*this);
    case MenuType::EquipmentSelect: return selectEquipmentItem(*this);
    case MenuType::BattleEquip: return selectBattleEquipPart(*this);
    case MenuType::BattleEquipItem: return selectBattleEquipItem(*this);
    // The title menus and the options.
    case MenuType::Main:
      return mainMenuSelect(*this);
    case MenuType::NewGame:
      return newGameMenuSelect(*this);
    case MenuType::LoadList:
      return loadListSelect(*this);
    case MenuType::KeyItems:
      return keyItemsSelect(*this);
    case MenuType::BrowseHighScores:
      return scoreRowSelect(*this);
    case MenuType::Gestures:
      // Choosing a row here only marks the menu to be spoken again.
      menu->changed = true;
      return;
    case MenuType::Options:
      return optionsSelect(*this);
    case MenuType::ViewScore:
      return viewScoreSelect(*this);
    // The shops of the floors.
    case MenuType::ShopMain:
      return shopMain(*this);
    case MenuType::ShopBuy:
      return shopBuy(*this);
    case MenuType::ShopSell:
      return shopSell(*this);
    case MenuType::ChooseItemToIdentify:
      return chooseItemToIdentify(*this);
    // A type with neither a registered handler nor a case ignores the choice, and the menu stays
    // open.
    default:
      break;
  }
}

// Looks in three places in turn: an examiner registered for the type, the new-game menu's own,
// then the general one, which takes whatever is left.
void MenuController::examine() {
  std::shared_ptr<Menu> menu = game.activeMenu();
  if (!menu || !menu->active) return;
  if (auto* examiner = examiners_.get(menu->type); examiner && *examiner) return (*examiner)();
  if (menu->type == MenuType::NewGame) return examineNewGameRow(*this);
  examineMenu(*this);
}

// Unlike doMenus, this works on the menu it is given and does not check that it is open. The
// direction flag is passed only to the routes that take it; the others get just the menu.
void MenuController::changeCategory(Menu& menu, bool previous) {
  if (menu.type == MenuType::CharacterDetailsMain) return detailsCategoryChanged(*this, menu);
  switch (menu.type) {
    case MenuType::Inventory: return inventoryCategoryChanged(*this, menu, previous);
    case MenuType::Equipment: return equipmentCategoryChanged(*this, menu, previous);
    case MenuType::Throw: return throwCategoryChanged(*this, menu);
    case MenuType::ThrowTarget: return throwTargetCategoryChanged(*this, menu);
    case MenuType::BattleCast: return castTargetCategoryChanged(*this, menu);
    default: break;
  }
  if (menu.type == MenuType::BrowseHighScores) return turnScoresTab(*this, menu, previous);
  // Reached only when no route above returned. The test covers both a type with no entry and an
  // entry holding an empty function, which would throw if called.
  if (auto* handler = categoryHandlers_.get(menu.type); handler && *handler) (*handler)(menu, previous);
}

}  // namespace menus
