/*
 * Fills three of the game's seams with coroutines that each open one settings screen and wait for
 * it to close. The preferences screen gets its links back into the game as a set of hooks, two of
 * which open the same keymap and key list screens as the other seams.
 */
#include "game/settings_screens_wiring.h"

#include "game/game.h"
#include "game/preferences_screen.h"
#include "input/key_list_screen.h"
#include "input/keymap_screen.h"
#include "input/pad_setup.h"

namespace game {

void wireSettingsScreens(Game& g) {
  g.openKeymapEditor.fill([&g]() -> core::Task<void> {
    // The coroutine's frame holds a share of the game, so the game can't be destroyed while the
    // screen is open. The game must already be owned by a shared_ptr, or shared_from_this throws.
    auto keep = g.shared_from_this();
    core::Task<bool> editing = input::openKeymapScreen(*g.keymap, g.preferences);
    co_await editing;
  });
  g.openKeyList.fill([&g](std::optional<std::string> group) -> core::Task<void> {
    auto keep = g.shared_from_this();
    core::Task<void> listing = input::openKeyList(*g.keymap, input::KeyListOptions{true, group});
    co_await listing;
  });
  g.openPreferencesScreen.fill([&g]() -> core::Task<void> {
    auto keep = g.shared_from_this();
    PreferencesHooks hooks;
    // The hooks capture the game by reference only. They stay valid because keep lives in this
    // frame until the screen has finished.
    hooks.openChangeKeys = [&g] { return input::openKeymapScreen(*g.keymap, g.preferences); };
    hooks.openKeyList = [&g] { return input::openKeyList(*g.keymap, {false, std::nullopt}); };
    hooks.setUpController = [&g] { return input::runPadSetup(g.preferences); };
    hooks.applyPreferences = [&g] { g.setPreferencesValues(); };
    hooks.setMusic = [&g](double offset, bool muted) { g.setMusicVolume(offset, muted); };
    core::Task<bool> screen = openPreferencesScreen(g.ambience.get(), g.preferences, g.preferencesLoaded, std::move(hooks));
    co_await screen;
  });
}

}  // namespace game
