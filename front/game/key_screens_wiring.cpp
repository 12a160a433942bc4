/*
 * Fills the two seams that open the keymap editor and the key list as awaitable tasks.
 */
#include "game/key_screens_wiring.h"

#include "game/game.h"
#include "input/key_list_screen.h"
#include "input/keymap_screen.h"

namespace game {

void wireKeyScreens(Game& g) {
  g.openKeymapEditor.fill([&g]() -> core::Task<void> {
    // Keeps the game alive while the task is suspended on the open screen.
    auto keep = g.shared_from_this();
    co_await input::openKeymapScreen(*g.keymap, g.preferences);
  });
  g.openKeyList.fill([&g](std::optional<std::string> group) -> core::Task<void> {
    auto keep = g.shared_from_this();
    co_await input::openKeyList(*g.keymap, {true, group});
  });
}

}  // namespace game
