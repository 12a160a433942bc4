/*
 * Builds the default dialogs from small lambdas that pass questions to the menus and screens to
 * the game they are given.
 */
#include "game/dialogs.h"

#include <utility>

#include "game/game.h"
#include "menus/dialogs.h"

namespace game {

const GameDialogs DEFAULT_DIALOGS{
    [](menus::TextEntryOptions options) { return menus::askText(std::move(options)); },
    [](OneCharKind kind, std::optional<std::string> prompt) { return menus::askOneChar(kind, std::move(prompt)); },
    [](std::string prompt) { return menus::askYesNo(std::move(prompt)); },
    [](Game& game) { return game.openPreferencesScreen(); },
    [](Game& game) { return game.openKeymapEditor(); },
    [](Game& game) {
      // Asked at each opening, so one constant set serves in and out of battle.
      return game.openKeyList(game.battleActive() ? std::optional<std::string>("battle") : std::nullopt);
    },
};

}  // namespace game
