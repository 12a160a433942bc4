/*
 * Turns the movement, escape, tab, select and repeat keys into actions on the active menu, or on
 * the party, the town or the options where no menu takes them. Handlers first return in states
 * where their key must do nothing, and moveKey and escapeKey then test special menus before the
 * general case, so the order of their branches matters. The state is kept in the MenuContext and
 * its Menu objects; nothing is stored here.
 */
#include "menus/navigation.h"

#include "menus/menu_cues.h"
#include "menus/menu_payload.h"
#include "menus/modal_stack.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

void say(const std::string& line) { speech::speechManager().speak(line, speech::SpeakOptions::withoutHistory()); }
void cancelSpeech() { speech::speechManager().cancel(); }

bool sideways(Direction d) { return d == Direction::West || d == Direction::East; }

// One step of a category index over count categories, wrapping both ways.
int32_t stepped(int32_t index, int32_t count, bool previous) {
  // Without this test a step back over 0 categories would give -1. With 3 categories, forward from
  // 2 gives 0 and back from 0 gives 2.
  if (count <= 0) return 0;
  int32_t next = index + (previous ? -1 : 1);
  if (next >= count) return 0;
  if (next < 0) return count - 1;
  return next;
}

}  // namespace

// The type alone is not enough: these menus count only while the selection is an actor. moveKey
// then aims with the sideways keys; otherwise they step through the rows.
bool isTargetMenu(const Menu& menu) {
  if (!menu.active) return false;
  switch (menu.type) {
    case MenuType::BattleEnemy:
    case MenuType::ThrowTarget:
    case MenuType::TechUse:
    case MenuType::BattleCast:
    case MenuType::ChooseMagicTarget:
    case MenuType::ItemUse:
      return menu.getSelectionObject().kind() == PayloadKind::Actor;
    default:
      return false;
  }
}

void moveKey(MenuContext& game, Direction direction) {
  if (game.menuState() == MenuState::InDropMode || game.inputDisabled()) return;
  std::shared_ptr<Menu> menu = game.driver().active;
  if (!menu->active) {
    game.moveParty(direction);
    return;
  }
  if (sideways(direction) && isTargetMenu(*menu)) {
    cancelSpeech();
    playMenuCue(kCueMenuChange);
    say(game.aimCycle(direction == Direction::West ? -1 : 1));
    return;
  }
  if (sideways(direction) && menu->type == MenuType::NewGame) {
    game.hardModeKey(direction);
    return;
  }
  // On the skill-point menu the sideways keys spend and take back points.
  if (sideways(direction) && menu->type == MenuType::CharacterSkillSpend) {
    game.skillPointKey(direction == Direction::East);
    return;
  }
  cancelSpeech();
  playMenuCue(kCueMenuChange);
  // North and south, and sideways keys no branch above took, end here: west and north go back,
  // east and south forward.
  menu->step(direction == Direction::West || direction == Direction::North ? -1 : 1);
  menu->changed = true;
}

void escapeKey(MenuContext& game) {
  std::shared_ptr<Menu> menu = game.driver().active;
  bool battle = menu->type == MenuType::Battle;
  // Drop mode swallows the key except in battle, where it goes on to the options below.
  if (game.menuState() == MenuState::InDropMode && !battle) return;

  // Tested before the general cancel, since leaving a shop in town names the shop and goes back to
  // the square.
  if (menu->active && menu->type == MenuType::ShopMain && game.inTown()) {
    cancelSpeech();
    say(text::text("explore.shop.leave", {{"shop", game.currentShopName()}}));
    menu->active = false;
    game.resumeTownSquare();
    game.setInputDisabled(true);
    return;
  }

  if (menu->active && !battle) {
    cancelSpeech();
    // A way back wins over canCancel. A menu with neither stays open, and the return below keeps
    // the options from opening over it.
    if (menu->returnToPrevious && menu->previousMenu) {
      returnToPreviousMenu(game);
      playMenuCue(kCueMenuBack);
    } else if (menu->canCancel) {
      say(text::text("game.menu.cancelled"));
      playMenuCue(kCueMenuBack);
      if (!game.runActive()) {
        game.openMainMenu();
        return;
      }
      if (game.inTown()) {
        game.setInputDisabled(true);
        game.resumeTownSquare();
      }
      menu->active = false;
    }
    return;
  }

  if (!game.runActive()) return;
  say(text::text("game.options.title"));
  // The reverse of leaving a shop: there the square resumes with the game input disabled, so here
  // the input is enabled and the square suspended before the options open.
  if (game.inputDisabled() && game.inTown()) {
    game.setInputDisabled(false);
    game.suspendTownSquare();
  }
  game.openOptionsMenu(menu);
}

void returnToPreviousMenu(MenuContext& game) {
  std::shared_ptr<Menu> previous = game.driver().active->previousMenu;
  if (!previous) return;
  say(text::text("game.menu.cancelled"));
  playMenuCue(kCueMenuBack);
  game.setActiveMenu(previous);
  previous->active = true;
  previous->changed = true;
  if (previous->repeatName) previous->spoken = false;
}

void tabKey(MenuContext& game, bool previous) {
  std::shared_ptr<Menu> menu = game.driver().active;
  if (!menu->active || !menu->hasCategories || game.menuState() != MenuState::None) return;
  playMenuCue(kCueMenuCategory);
  cancelSpeech();
  switch (menu->type) {
    case MenuType::CharacterDetailsMain:
    case MenuType::Equipment:
      // One category per hero: the menu of the hero at the new index.
      menu->categoryId = stepped(menu->categoryId, menu->categories, previous);
      game.changeCategory(*menu, previous);
      break;
    case MenuType::Inventory:
    case MenuType::Throw:
      // The category list's entry at the new index filters the rows.
      menu->categoryId = stepped(menu->categoryId, static_cast<int32_t>(menu->categoryList.size()), previous);
      game.changeCategory(*menu, previous);
      break;
    case MenuType::BattleCast:
    case MenuType::ThrowTarget:
    case MenuType::BrowseHighScores:
      // categoryId is not stepped here for these types; changeCategory gets just the menu and the
      // direction.
      game.changeCategory(*menu, previous);
      break;
    default:
      break;  // the cue alone
  }
}

void selectKey(MenuContext& game) {
  // While a modal is active the menu behind it must not react to the select key.
  if (game.inputDisabled() || modalOpen()) return;
  if (game.menuState() == MenuState::None) cancelSpeech();
  Menu& menu = *game.driver().active;
  if (!menu.active || menu.wait) return;
  playMenuCue(kCueMenuSelectMinor);
  game.doMenus();
}

void repeatKey(MenuContext& game) {
  if (game.actionPressed(kActionModeSynth) || game.actionPressed(kActionModeScreenReader)) return;
  cancelSpeech();
  const Menu& menu = *game.driver().active;
  // Without a current row nothing is said, though the running speech has been cut already.
  if (!menu.active || !menu.current()) return;
  say(menu.getSelectionName());
}

}  // namespace menus
