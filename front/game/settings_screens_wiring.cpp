#include "game/settings_screens_wiring.h"

#include "game/game.h"
#include "game/preferences_screen.h"
#include "input/key_list_screen.h"
#include "input/keymap_screen.h"
#include "input/pad_setup.h"

namespace game {

void wireSettingsScreens(Game& g) {
  g.openKeymapEditor.fill([&g]() -> core::Task<void> {
    auto keep = g.shared_from_this();
    co_await input::openKeymapScreen(*g.keymap, g.preferences);
  });
  g.openKeyList.fill([&g](std::optional<std::string> group) -> core::Task<void> {
    auto keep = g.shared_from_this();
    co_await input::openKeyList(*g.keymap, {true, group});
  });
  g.openPreferencesScreen.fill([&g]() -> core::Task<void> {
    auto keep = g.shared_from_this();
    PreferencesHooks hooks;
    hooks.openChangeKeys = [&g] { return input::openKeymapScreen(*g.keymap, g.preferences); };
    hooks.openKeyList = [&g] { return input::openKeyList(*g.keymap, {false, std::nullopt}); };
    hooks.setUpController = [&g] { return input::runPadSetup(g.preferences); };
    hooks.applyPreferences = [&g] { g.setPreferencesValues(); };
    hooks.setMusic = [&g](double offset, bool muted) { g.setMusicVolume(offset, muted); };
    co_await openPreferencesScreen(g.ambience.get(), g.preferences, g.preferencesLoaded, std::move(hooks));
  });
}

}  // namespace game
