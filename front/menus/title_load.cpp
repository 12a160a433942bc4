// Loading from the title or the options: nothing to load, one save loaded
// at once, or the load list of several, newest first.
#include <utility>

#include "game/game.h"
#include "game/game_loading.h"
#include "menus/menu_controller.h"
#include "menus/title_menus.h"
#include "page/wall_clock.h"
#include "saves/load_list.h"
#include "saves/status_flags.h"
#include "text/text.h"

namespace menus {
namespace {

// Both parameters live in the coroutine frame: entry is a copy, so it stays valid across the wait
// for beforeLoad even if the menu it came from is gone by then.
core::Task<void> startLoad(MenuController* c, saves::SaveEntry entry) {
  if (c->beforeLoad) co_await c->beforeLoad();
  co_await game::loadGame(c->game, entry);
}

core::Task<void> loadNothing(MenuController* c, GameMode mode) {
  if (c->beforeLoad) co_await c->beforeLoad();
  co_await game::loadGame(c->game, mode);
}

}  // namespace

void openLoad(MenuController& c, std::vector<GameMode> modes, std::function<core::Task<void>()> beforeLoad) {
  game::Game& g = c.game;
  // Stored on every call, also when empty, so a hook left by an earlier openLoad cannot run before
  // this load. It has to be set before the branches below, and it outlives this function because
  // loadListSelect starts its load later.
  c.beforeLoad = std::move(beforeLoad);
  std::vector<saves::SaveEntry> entries = saves::listSaves(modes, saves::StatusFlags::crashed());
  if (entries.empty()) {
    // The game's own load of a mode without saves says there are none.
    GameMode mode = modes.empty() ? GameMode::Campaign : modes.front();
    c.blocking([&c, mode] { return loadNothing(&c, mode); });
    return;
  }
  if (entries.size() == 1) {
    saves::SaveEntry entry = entries.front();
    c.blocking([&c, entry] { return startLoad(&c, entry); });
    return;
  }
  g.say("game.loadList.title");
  // Modes are named just when the list can mix them: three modes from the full title menu give
  // true, the single mode from the options gives false.
  const bool withGameName = modes.size() > 1;
  const double now = page::wallClockMs();
  std::vector<MenuItem> rows;
  for (const saves::SaveEntry& entry : entries) {
    MenuItem item;
    // Ids count up from 0 in list order, so they cannot clash with the -1 of the back row.
    item.id = static_cast<int32_t>(rows.size());
    item.name = saves::saveEntryLabel(entry, withGameName, now);
    item.element = MenuPayload::value(entry);
    rows.push_back(std::move(item));
  }
  MenuItem back;
  back.id = -1;
  back.name = text::text("game.loadList.back");
  rows.push_back(std::move(back));
  openTitleMenu(c, std::make_shared<Menu>(std::move(rows), MenuType::LoadList));
}

void loadListSelect(MenuController& c) {
  std::shared_ptr<Menu> menu = c.game.activeMenu();
  const MenuItem* item = menu->current();
  if (!item) return;
  if (item->id == -1) {
    std::shared_ptr<Menu> previous = menu->previousMenu;
    if (!previous) return c.game.openMainMenu();
    // The flags are swapped before the previous menu is installed; changed marks it as needing to
    // be presented again.
    menu->active = false;
    previous->active = true;
    previous->changed = true;
    c.game.setActiveMenu(previous);
    return;
  }
  auto entry = item->element.get<saves::SaveEntry>();
  if (!entry) return;
  // Copied out of the payload, because the lambda must not depend on the menu still holding its
  // rows.
  saves::SaveEntry chosen = *entry;
  c.blocking([&c, chosen] { return startLoad(&c, chosen); });
}

}  // namespace menus
