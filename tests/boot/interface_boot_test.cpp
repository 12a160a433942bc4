// The boot builds the page interface over the game it starts, draws it
// after every step and lets it go when the game exits.
#include <gtest/gtest.h>

#include "boot/interface_slots.h"
#include "boot_fixture.h"
#include "game/game.h"

namespace {

class InterfaceBootTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    boot::fillInterfaceSlots(boot::bootSlots());  // the real interface, not the fixture's recorder
    page::Element root = element("game-interface");
    page::Element menu = page::sim::addChildElement(root, "active-menu", "section");
    page::sim::addChildElement(menu, "active-menu-title", "h2");
    page::sim::addChildElement(menu, "active-menu-category", "p");
    page::sim::addChildElement(menu, "active-menu-items", "ul");
    page::sim::addChildElement(menu, "menu-actions", "div");
    page::Element grid = page::sim::addChildElement(root, "game-commands", "section");
    page::sim::addChildElement(grid, "game-commands-title", "h2");
    page::sim::addChildElement(grid, "game-command-items", "div");
  }
};

TEST_F(InterfaceBootTest, TheStartedGameIsDrawnEveryStepAClickActsInTheNextAndTheExitClears) {
  boot::onModuleLoad();
  page::sim::clickByPlayer(element("start"));
  page::sim::advance(100);
  game::Game* g = running();
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(element("game-interface").hidden());
  // The title's main menu is up: its rows stand in place of the commands.
  EXPECT_TRUE(element("game-commands").hidden());
  EXPECT_TRUE(g->menuDriver.usesDomFocus);

  int gets = 0;
  g->doGet.fill([&] { gets += 1; });
  g->activeMenu()->active = false;
  g->gameActive = true;
  page::sim::advance(50);
  EXPECT_FALSE(element("game-commands").hidden());
  std::vector<page::Element> grid = element("game-command-items").children();
  ASSERT_EQ(grid.size(), 27u);
  EXPECT_EQ(grid[5].text(), text::text("view.commands.get"));
  page::sim::clickByPlayer(grid[5]);
  EXPECT_EQ(gets, 0);  // nothing until the game's next step
  page::sim::advance(50);
  EXPECT_EQ(gets, 1);

  g->exit();
  page::sim::advance(100);
  EXPECT_TRUE(element("game-interface").hidden());
  EXPECT_TRUE(element("game-command-items").children().empty());
}

}  // namespace
