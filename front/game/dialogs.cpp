#include "game/dialogs.h"

#include <optional>
#include <string>

#include "game/game.h"

namespace game {

const GameDialogs DEFAULT_DIALOGS{
    [](Game& game) { return game.openPreferencesScreen(); },
    [](Game& game) { return game.openKeymapEditor(); },
    [](Game& game) {
      return game.openKeyList(game.battleActive() ? std::optional<std::string>("battle") : std::nullopt);
    },
};

}  // namespace game
