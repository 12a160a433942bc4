// The page interface: the active menu as buttons, built again only when
// the menu or its rows change; the command grid; the buttons' keys and
// clicks reaching the game as actions in the next step; direct speech.
#include <gtest/gtest.h>

#include "interface_fixture.h"
#include "page/element_events.h"
#include "page/focus.h"
#include "page/sim/element_events.h"
#include "page/sim/keys.h"
#include "speech/native_speech.h"
#include "speech/speech_manager.h"
#include "text/languages.h"
#include "text/table_loader.h"

namespace {

using page::sim::SimKey;

// Rows and headings have fallbacks, checked here in turn: an unnamed row shows its number counted
// from one, and a menu with no name of its own shows the title of its type.
TEST_F(InterfaceTest, TheMenuShowsItsTitleRowsAndCategoryLine) {
  startWithInterface();
  auto menu = openMenu({"Sword", ""}, MenuType::Inventory);
  frame();
  EXPECT_FALSE(element("game-interface").hidden());
  EXPECT_FALSE(element("active-menu").hidden());
  EXPECT_TRUE(element("game-commands").hidden());
  EXPECT_EQ(element("active-menu-title").text(), text::text("view.menuTypes.Inventory"));
  EXPECT_EQ(labels(rowButtons()),
            (std::vector<std::string>{"Sword", text::text("view.menu.option", {{"number", 2}})}));
  EXPECT_TRUE(element("active-menu-category").hidden());

  // A name of the menu's own replaces the type's title, and the spaces around it are trimmed.
  menu->name = "  Pack  ";
  menu->hasCategories = true;
  menu->categories = 3;
  // Category ids count from zero but are shown from one, so id 1 of 3 reads as Armour, number 2 of
  // 3.
  menu->categoryId = 1;
  menu->categoryList = {{0, "Weapons"}, {1, "Armour"}, {2, ""}};
  frame();
  EXPECT_EQ(element("active-menu-title").text(), "Pack");
  EXPECT_FALSE(element("active-menu-category").hidden());
  EXPECT_EQ(element("active-menu-category").text(),
            text::text("view.menu.category", {{"name", "Armour"}, {"number", 2}, {"total", 3}}));
  // Id 2 has an empty name in the list, so the line falls back to the wording that gives just the
  // number, 3 of 3.
  menu->categoryId = 2;
  frame();
  EXPECT_EQ(element("active-menu-category").text(),
            text::text("view.menu.categoryNumber", {{"number", 3}, {"total", 3}}));

  menu->name = "";
  menu->type = static_cast<MenuType>(56);  // a number no member has
  // menuName is asked directly, with no frame drawn, so the odd type number never goes through a
  // game step.
  EXPECT_EQ(ui->menuName(), text::text("view.menu.unknown"));
}

TEST_F(InterfaceTest, AMoveOnlyMovesTheSelectionWhileNewRowsOrACategoryRebuild) {
  startWithInterface();
  auto menu = openMenu({"A", "B", "C"});
  frame();
  // These handles are kept to tell a rebuild from an update: equal handles mean the same buttons
  // are still on the page, and different ones mean new buttons were made.
  std::vector<page::Element> built = rowButtons();
  EXPECT_EQ(built[0].attribute("data-selected"), "true");
  // The selected row has tabindex 0 and its neighbour -1, so the Tab order of the page enters the
  // list at the selection. The focus has to follow the selection too.
  EXPECT_EQ(built[0].attribute("tabindex"), "0");
  EXPECT_EQ(built[1].attribute("tabindex"), "-1");
  EXPECT_EQ(page::activeElement(), built[0]);

  game->menuDriver.select(2);
  frame();
  EXPECT_EQ(rowButtons(), built) << "a move rebuilt the rows";
  EXPECT_EQ(built[2].attribute("data-selected"), "true");
  EXPECT_EQ(built[0].attribute("data-selected"), "false");
  EXPECT_EQ(page::activeElement(), built[2]);

  // The row count stays at three, so the change must be noticed from the name itself. The first
  // button is replaced as well, although its own text is the same.
  menu->items[1].name = "Bee";
  frame();
  std::vector<page::Element> renamed = rowButtons();
  EXPECT_NE(renamed[0], built[0]);
  EXPECT_EQ(renamed[1].text(), "Bee");

  // The row names do not change here. The category fields alone must be enough to cause a rebuild.
  menu->hasCategories = true;
  menu->categories = 2;
  menu->categoryId = 1;
  frame();
  EXPECT_NE(rowButtons()[0], renamed[0]);
}

// Joined bare, ["A", "", "B"] and ["A", "B"] read alike, and the third
// button would stay to select a row that is not there.
TEST_F(InterfaceTest, RowsThatJoinAlikeStillRebuild) {
  startWithInterface();
  auto menu = openMenu({"A", "", "B"});
  frame();
  ASSERT_EQ(rowButtons().size(), 3u);
  // Taking out the unnamed middle row leaves two names that look the same as before when joined
  // without a separator. The row boundaries must therefore count in the comparison.
  menu->items.erase(menu->items.begin() + 1);
  frame();
  EXPECT_EQ(labels(rowButtons()), (std::vector<std::string>{"A", "B"}));
}

TEST_F(InterfaceTest, ALanguageChangeRebuilds) {
  startWithInterface();
  openMenu({"A"});
  frame();
  page::Element before = rowButtons()[0];
  EXPECT_FALSE(ui->lastSignature().empty());
  text::addLanguage(text::buildLanguage({{"language", R"({"$language": "Test", "$locale": "xx"})"}}, "en"));
  text::setLanguage("Test");
  // The signature is cleared by the language change itself, before a frame is drawn. With nothing
  // to compare against, the next frame has to build the rows again, even though the menu is the
  // same.
  EXPECT_TRUE(ui->lastSignature().empty());
  frame();
  EXPECT_NE(rowButtons()[0], before);
}

TEST_F(InterfaceTest, AClickSelectsItsRowAndSelectsInTheNextStepAndAStaleOneDoesNothing) {
  startWithInterface();
  auto first = openMenu({"A", "B", "C"});
  frame();
  std::vector<page::Element> old = rowButtons();
  // The click moves the selection at once, but the select action is seen by the game after the
  // next input.update. A test that skipped the update would miss it.
  page::sim::clickByPlayer(old[1]);
  EXPECT_EQ(first->selection(), 1);
  input.update();
  EXPECT_TRUE(game->actions->pressed("system.select"));

  // The game replaced the menu in this step; the page has not been drawn
  // since, and the old row is clicked.
  frame();
  // No frame follows this call, so the buttons of the first menu are still on the page while the
  // second menu is already active. A click on one must leave both selections alone and send no
  // select action.
  auto second = openMenu({"X", "Y", "Z"});
  page::clickElement(old[2]);
  EXPECT_EQ(second->selection(), 0);
  EXPECT_EQ(first->selection(), 1);
  input.update();
  EXPECT_FALSE(game->actions->pressed("system.select"));
}

TEST_F(InterfaceTest, KeysOnARowMoveTheSelectionWithTheFocusAndGoNoFurther) {
  startWithInterface();
  auto menu = openMenu({"A", "B", "C"});
  frame();
  std::vector<page::Element> rows = rowButtons();
  struct Case {
    const char* code;
    const char* key;
    int32_t expected;
  };
  // From the first row, each in turn.
  for (const Case& c : {Case{"ArrowUp", "ArrowUp", 2}, Case{"ArrowDown", "ArrowDown", 0},
                        Case{"ArrowRight", "ArrowRight", 1}, Case{"End", "End", 2}, Case{"Home", "Home", 0},
                        Case{"ArrowLeft", "ArrowLeft", 2}}) {
    page::sim::KeyOutcome outcome = page::sim::keyDown(SimKey(c.code, c.key));
    page::sim::keyUp(SimKey(c.code, c.key));
    EXPECT_EQ(menu->selection(), c.expected) << c.key;
    // No frame is drawn inside the loop, so the key's own handling must move the focus; the next
    // render would come too late.
    EXPECT_EQ(page::activeElement(), rows[static_cast<size_t>(c.expected)]) << c.key;
    EXPECT_TRUE(outcome.defaultPrevented) << c.key;
    EXPECT_FALSE(outcome.reachedBubble) << c.key << " reached the game's own key handling";
  }
  frame();
  EXPECT_EQ(rowButtons(), rows);
}

TEST_F(InterfaceTest, ACategoryKeyOnARowIsInjected) {
  startWithInterface();
  auto menu = openMenu({"A", "B"});
  menu->hasCategories = true;
  menu->categories = 2;
  frame();
  // Without a chord bound to the action the key press below could prove nothing, so the test stops
  // here in that case.
  ASSERT_FALSE(game->keymap->chords("menu.nextCategory").empty());
  page::sim::typeKey(SimKey("Tab", "Tab"));
  input.update();
  EXPECT_TRUE(game->actions->pressed("menu.nextCategory"));
  // The key is passed on as an action and must not also move the row selection.
  EXPECT_EQ(menu->selection(), 0);
}

TEST_F(InterfaceTest, TheActionRowFollowsTheMenu) {
  startWithInterface();
  auto menu = openMenu({"A"}, MenuType::Inventory);
  menu->canCancel = true;
  frame();
  // The pack is a list its items can be worn from.
  EXPECT_EQ(labels(buttonsOf("menu-actions")),
            texts({"view.menu.repeat", "view.silenceSpeech", "view.menu.cancelOrOptions", "view.menu.compare",
                   "view.menu.wear", "view.menu.drop", "view.menu.describe"}));

  // With canCancel off but a previous menu set, the row offers a way back in place of the cancel
  // button. The categories add their two buttons at the front, and the skill menu gets its point
  // buttons.
  auto skills = openMenu({"Swords", "Shields"}, MenuType::CharacterSkillSpend);
  skills->canCancel = false;
  skills->previousMenu = menu;
  skills->hasCategories = true;
  skills->categories = 2;
  frame();
  EXPECT_EQ(labels(buttonsOf("menu-actions")),
            texts({"view.menu.previousCategory", "view.menu.nextCategory", "view.menu.repeat",
                   "view.silenceSpeech", "view.menu.back", "view.menu.addSkillPoint",
                   "view.menu.removeSkillPoint", "view.menu.describe"}));
  // Counting from zero, index 5 is the button that adds a skill point: two category buttons,
  // repeat, silence and back come before it.
  page::sim::clickByPlayer(buttonsOf("menu-actions")[5]);
  input.update();
  EXPECT_TRUE(game->actions->pressed("explore.skillPointUp"));

  // This menu can neither be cancelled nor return to an earlier one, so no button for leaving
  // appears. The wear button comes from the hook filled below, since an options menu is not a list
  // of items to wear.
  auto plain = openMenu({"A"}, MenuType::Options);
  plain->canCancel = false;
  plain->returnToPrevious = false;
  game->gameActive = false;
  game->wearMenuApplies.fill([] { return true; });
  frame();
  EXPECT_EQ(labels(buttonsOf("menu-actions")),
            texts({"view.menu.repeat", "view.silenceSpeech", "view.menu.wear", "view.menu.describe"}));
}

TEST_F(InterfaceTest, TheGridHoldsTheCommandsInOrderAndTheIntroTwo) {
  startWithInterface();
  game->gameActive = true;
  frame();
  std::vector<std::string> grid = labels(buttonsOf("game-command-items"));
  // An assert and not an expect, because the checks below index up to 26 and would read past the
  // end of a shorter grid.
  ASSERT_EQ(grid.size(), 27u);
  EXPECT_EQ(std::vector<std::string>(grid.begin(), grid.begin() + 6),
            texts({"view.commands.moveNorth", "view.commands.moveWest", "view.commands.moveEast",
                   "view.commands.moveSouth", "view.commands.openCommands", "view.commands.get"}));
  EXPECT_EQ(grid[25], text::text("view.commands.keyHelp"));
  EXPECT_EQ(grid[26], text::text("view.silenceSpeech"));
  EXPECT_EQ(page::activeElement(), buttonsOf("game-command-items")[0]);

  // The interface asks for this flag through a callback, so changing it between frames is enough
  // to relabel the four movement buttons.
  firstPerson = true;
  frame();
  grid = labels(buttonsOf("game-command-items"));
  EXPECT_EQ(std::vector<std::string>(grid.begin(), grid.begin() + 4),
            texts({"view.commands.moveForward", "view.commands.turnLeft", "view.commands.turnRight",
                   "view.commands.moveBackward"}));

  game->testToolsEnabled = true;
  game->gameActive = false;
  frame();
  grid = labels(buttonsOf("game-command-items"));
  ASSERT_EQ(grid.size(), 28u);
  EXPECT_EQ(grid.back(), text::text("view.testingConsole"));

  // Rendered without a step, so the game never runs a step with the intro flag set and the grid is
  // judged on the flag alone.
  game->playingIntro = true;
  ui->render();
  EXPECT_EQ(labels(buttonsOf("game-command-items")),
            texts({"view.commands.skipIntro", "view.silenceSpeech"}));
}

TEST_F(InterfaceTest, CommandButtonsDoNothingWhileAMenuOrABattleIsActive) {
  startWithInterface();
  game->gameActive = true;
  frame();
  // Index 5 is the get command, as the order in the grid test shows. The first click proves that
  // the button works, so the later silence has a meaning.
  page::Element get = buttonsOf("game-command-items")[5];
  page::clickElement(get);
  input.update();
  EXPECT_TRUE(game->actions->pressed("explore.get"));

  bool battle = true;
  // The hook captures the local by reference, so setting battle to false later ends the battle
  // without filling the hook again.
  game->battleActive.fill([&] { return battle; });
  page::clickElement(get);
  input.update();
  EXPECT_FALSE(game->actions->pressed("explore.get"));

  battle = false;
  // The grid is not redrawn after this, so the old button can still be clicked. The click handling
  // must look at the game's present state and not rely on the grid being hidden.
  openMenu({"A"});
  page::clickElement(get);
  input.update();
  EXPECT_FALSE(game->actions->pressed("explore.get"));
}

TEST_F(InterfaceTest, InTownWithNoMenuTheInterfaceHides) {
  startWithInterface();
  game->inTown.fill([] { return true; });
  frame();
  EXPECT_TRUE(element("game-interface").hidden());
  // Hiding also clears the signature, so the next menu to open is built afresh and not taken for
  // one already shown.
  EXPECT_TRUE(ui->lastSignature().empty());
  openMenu({"Inn"});
  frame();
  EXPECT_FALSE(element("game-interface").hidden());
  EXPECT_EQ(labels(rowButtons()), (std::vector<std::string>{"Inn"}));
}

TEST_F(InterfaceTest, BetweenBattleTurnsThePlaceholderMenuKeepsTheLastOne) {
  startWithInterface();
  // A battle in progress, whose turns the test plays by hand.
  game->battleActive.fill([] { return true; });
  // An empty advance keeps the game step from playing turns and replacing the menus that this test
  // sets.
  game->advanceEncounter.fill([](double) {});
  openMenu({"Attack", "Defend"}, MenuType::Battle);
  frame();
  // The placeholder has no rows. Drawing it as it stands would empty the list, so the interface
  // holds the earlier buttons until a real menu arrives.
  auto placeholder = openMenu({}, MenuType::Battle);
  placeholder->placeholder = true;
  frame();
  EXPECT_TRUE(ui->held());
  EXPECT_EQ(labels(rowButtons()), (std::vector<std::string>{"Attack", "Defend"}));
  openMenu({"Fight", "Flee"}, MenuType::Battle);
  frame();
  EXPECT_FALSE(ui->held());
  EXPECT_EQ(labels(rowButtons()), (std::vector<std::string>{"Fight", "Flee"}));
}

TEST_F(InterfaceTest, DirectSpeechMakesTheSectionsFocusableAndKeepsTheFocusOnThem) {
  // The simulated host gives this same answer to whatever it is asked, describing a backend that
  // is a screen reader. The mode set below then turns on native menu speech.
  page::sim::setHost([](const std::string&, const std::string&) {
    return page::HostReply{true, R"({"backend":"Orca","screenReader":true,"tracked":false})"};
  });
  startWithInterface();
  auto& speech = speech::speechManager();
  speech.useBackend(speech::NativeSpeech::create({}));
  speech.settings.mode = speech::SpeechMode::ScreenReader;
  ASSERT_TRUE(speech.nativeMenuSpeech());
  auto menu = openMenu({"A", "B"});
  frame();
  EXPECT_TRUE(ui->directSpeech());
  for (const char* id : {"active-menu", "game-commands"}) {
    // Each section becomes a focus stop and loses its label reference while the game speaks for
    // itself. The focus then rests on the section and not on a row.
    EXPECT_EQ(element(id).attribute("tabindex"), "0") << id;
    EXPECT_FALSE(element(id).attribute("aria-labelledby")) << id;
  }
  EXPECT_EQ(page::activeElement(), element("active-menu"));

  // Tab on the section moves the page's focus but never reaches the game;
  // End selects the last row.
  page::sim::KeyOutcome tab = page::sim::keyDown(SimKey("Tab", "Tab"));
  page::sim::keyUp(SimKey("Tab", "Tab"));
  EXPECT_FALSE(tab.defaultPrevented);
  EXPECT_FALSE(tab.reachedBubble);
  page::sim::typeKey(SimKey("End", "End"));
  EXPECT_EQ(menu->selection(), 1);

  // Leaving direct speech must undo both attribute changes and hand the focus back to a row. That
  // is row 1, because End selected it while the section had the focus.
  speech.settings.mode = speech::SpeechMode::Synth;
  frame();
  EXPECT_FALSE(ui->directSpeech());
  EXPECT_EQ(element("active-menu").attribute("aria-labelledby"), "active-menu-title");
  EXPECT_FALSE(element("active-menu").attribute("tabindex"));
  EXPECT_EQ(page::activeElement(), rowButtons()[1]);
}

TEST_F(InterfaceTest, DisposeEmptiesAndHidesTheInterface) {
  startWithInterface();
  openMenu({"A"});
  frame();
  EXPECT_TRUE(game->menuDriver.usesDomFocus);
  ui->dispose();
  // The menu driver outlives the interface here, so dispose must take back the flag that the
  // interface had set on it.
  EXPECT_FALSE(game->menuDriver.usesDomFocus);
  EXPECT_TRUE(element("game-interface").hidden());
  EXPECT_TRUE(element("active-menu-items").children().empty());
  EXPECT_TRUE(element("menu-actions").children().empty());
}

}  // namespace
