// The game's menu seams, filled from the menu controller it builds.
#include "game/menu_wiring.h"

#include <memory>

#include "dungeon/quest.h"
#include "game/game.h"
#include "game/world_wiring.h"
#include "menus/character_menus.h"
#include "menus/magic_outside_battle.h"
#include "menus/menu_controller.h"

namespace game {

void wireMenuController(Game& g) {
  g.buildMenuController.fill([&g] {
    g.menus = std::make_shared<menus::MenuController>(g);
    // The quests menu lists the party's quest records as they stand.
    g.menus->partyQuests = [&g] {
      std::vector<menus::QuestRow> rows;
      for (const auto& quest : partyQuests(g))
        if (quest) rows.push_back({quest->name, quest->description, quest->floor, quest->completed});
      return rows;
    };
  });
  // Each seam reads the controller when called: a test or a later module
  // may build it anew.
  auto with = [&g](auto act) {
    return [&g, act](auto... args) {
      if (g.menus) act(*g.menus, args...);
    };
  };
  g.doMenus.fill(with([](menus::MenuController& c) { c.doMenus(); }));
  g.changeCategory.fill([&g](menus::Menu& menu, bool previous) {
    if (g.menus) g.menus->changeCategory(menu, previous);
  });
  g.examineSelection.fill(with([](menus::MenuController& c) { c.examine(); }));
  g.statusMenu.fill(with([](menus::MenuController& c) { menus::characterStatusMenu(c); }));
  g.heroDetails.fill(with([](menus::MenuController& c) { menus::characterDetailsMenu(c); }));
  g.questList.fill(with([](menus::MenuController& c) { menus::questsMenu(c, c.partyQuests); }));
  g.magicMenu.fill(with([](menus::MenuController& c) { menus::doMagic(c); }));
  g.skillPointKey.fill([&g](bool up) {
    if (g.menus) menus::skillPointKey(*g.menus, up);
  });
}

}  // namespace game
