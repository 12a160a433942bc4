#include "boot/page_tests.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/actor.h"
#include "actors/player.h"
#include "boot/battle_page_tests.h"
#include "boot/boot.h"
#include "dungeon/floors.h"
#include "game/seeded_run.h"
#include "page/clock.h"
#include "menus/menu.h"
#include "page/testing.h"

namespace boot {

namespace {

// The rows named in text, separated by commas.
std::vector<menus::MenuItem> rowsOf(const std::string& names) {
  std::vector<menus::MenuItem> rows;
  size_t at = 0;
  while (at <= names.size()) {
    size_t end = names.find(',', at);
    if (end == std::string::npos) end = names.size();
    menus::MenuItem row;
    row.name = names.substr(at, end - at);
    row.id = static_cast<int32_t>(rows.size());
    rows.push_back(std::move(row));
    at = end + 1;
  }
  return rows;
}

}  // namespace

void exposeGameToPageTests() {
  // The page interface's tests: a run marked as begun (the title's menu
  // closed), whose "get" notes
  // the step it ran in as "getStep"; and a menu of the rows named, opened.
  page::setTestingAction("interfaceRun", [](const std::string&) {
    std::shared_ptr<game::Game> g = bootPage().currentGame;
    if (!g) return;
    g->gameActive = true;
    // As a run begun from the title, with the title's menu closed.
    g->activeMenu()->active = false;
    g->doGet.fill([] { page::setTestingValue("getStep", bootPage().steps); });
  });
  // The active menu closed (the title's, for tests of the bare keys).
  page::setTestingAction("closeMenu", [](const std::string&) {
    if (std::shared_ptr<game::Game> g = bootPage().currentGame) g->activeMenu()->active = false;
  });
  page::setTestingAction("openTestMenu", [](const std::string& names) {
    std::shared_ptr<game::Game> g = bootPage().currentGame;
    if (!g) return;
    auto menu = std::make_shared<menus::Menu>(rowsOf(names), MenuType::Inventory);
    menu->active = true;
    g->setActiveMenu(menu);
  });

  // A campaign run from the seed given, in play: what it made is shown as
  // "seededRunFloors", "seededRunHeroes" and "seededRunFloor".
  page::setTestingAction("seededRun", [](const std::string& seed) {
    std::shared_ptr<game::Game> g = bootPage().currentGame;
    if (!g) return;
    game::startSeededRun(*g, std::atof(seed.c_str()));
    page::setTestingValue("seededRunFloors", static_cast<double>(dungeon::gDungeon().size()));
    page::setTestingValue("seededRunHeroes", static_cast<double>(g->player->hero.size()));
    page::setTestingValue("seededRunFloor", g->player->floor());
    // A battle the page named with &battle= starts once the run has begun.
    startQueryBattle(*g);
  });

  page::setTestingAction("timeIdleSteps", [](const std::string& count) {
    std::shared_ptr<game::Game> g = bootPage().currentGame;
    int n = std::atoi(count.c_str());
    if (!g || n <= 0) return;
    double start = page::now();
    for (int i = 0; i < n; ++i) g->update(1000.0 / 60.0);
    page::setTestingValue("idleStepMs", (page::now() - start) / n);
  });
  exposeBattleToPageTests();
}

}  // namespace boot
