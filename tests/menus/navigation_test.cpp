// The navigation rules over a game that records what the keys asked of it.
#include <gtest/gtest.h>

#include <set>

#include "menus/modal_stack.h"
#include "menus/navigation.h"
#include "menu_fixture.h"
#include "page/sim/sim.h"
#include "text/text.h"

namespace menus {
// Heroes and foes are actors to the aiming rules.
struct FakeActor {
  std::string name;
};
// Menu::fromList is a template, so this specialization has to be declared before it is first used
// with FakeActor. It marks rows built from shared_ptr<FakeActor> as actor rows, which the aiming
// test needs for isTargetMenu to accept its menu.
template <>
struct PayloadKindOf<FakeActor> {
  static constexpr PayloadKind value = PayloadKind::Actor;
};
}  // namespace menus

namespace {

using menus::Menu;

// The navigation functions ask this context for state and give it commands. Queries answer from
// plain fields that a test sets beforehand. Most commands append a word to `calls`, so a test can
// compare both what was asked and in what order.
class FakeGame : public menus::MenuContext {
 public:
  menus::MenuDriver& driver() override { return menuDriver; }
  // Not written to `calls`: a test that cares which menu is in front looks at menuDriver.active
  // instead.
  void setActiveMenu(std::shared_ptr<Menu> menu) override { menuDriver.active = std::move(menu); }
  MenuState menuState() const override { return state; }
  bool inputDisabled() const override { return disabled; }
  // Keeps the value as well as recording it, so a key pressed later in the same test meets the
  // state that an earlier key left behind.
  void setInputDisabled(bool d) override {
    disabled = d;
    calls.push_back(d ? "disableInput" : "enableInput");
  }
  bool actionPressed(std::string_view action) const override { return pressed.count(std::string(action)) > 0; }
  bool runActive() const override { return run; }
  bool inTown() const override { return town; }
  std::string currentShopName() const override { return "the smithy"; }
  void suspendTownSquare() override { calls.push_back("suspendTown"); }
  void resumeTownSquare() override { calls.push_back("resumeTown"); }
  void openMainMenu() override { calls.push_back("mainMenu"); }
  // Stands in for the real options screen with a single row. The link to `from` is what a second
  // Escape follows to get back to the battle menu.
  void openOptionsMenu(std::shared_ptr<Menu> from) override {
    calls.push_back("options");
    menus::MenuItem resume;
    resume.name = "Resume";
    auto options = std::make_shared<Menu>(std::vector<menus::MenuItem>{resume}, MenuType::Options);
    options->previousMenu = std::move(from);
    options->active = options->changed = true;
    setActiveMenu(options);
  }
  void hardModeKey(Direction d) override {
    calls.push_back(std::string("hardMode ") + (d == Direction::West ? "West" : "East"));
  }
  // The returned line is what the aiming key is expected to speak. A negative step names the foe
  // on the left, and any other step the one on the right.
  std::string aimCycle(int32_t step) override {
    calls.push_back("aim " + std::to_string(step));
    return step < 0 ? "the goblin on the left" : "the goblin on the right";
  }
  // Records categoryId as it stands at the moment of the call, so an expected "category 0 on" from
  // category 2 of 3 also shows that the wrapped number was stored before the game was told.
  void changeCategory(Menu& menu, bool previous) override {
    calls.push_back("category " + std::to_string(menu.categoryId) + (previous ? " back" : " on"));
  }
  void moveParty(Direction) override { calls.push_back("walk"); }
  void doMenus() override { calls.push_back("doMenus"); }
  void skillPointKey(bool up) override { calls.push_back(up ? "skillUp" : "skillDown"); }

  menus::MenuDriver menuDriver;
  MenuState state = MenuState::None;
  bool disabled = false;
  // On by default, so an Escape that finds no menu to close may open the options. Tests that need
  // the title screen or no run turn it off.
  bool run = true;
  bool town = false;
  std::set<std::string> pressed;
  std::vector<std::string> calls;
};

class NavigationTest : public MenuTest {
 protected:
  // Makes the menu active and puts it in front. It neither closes the menu that was there nor
  // links to it, so a test that wants a way back sets previousMenu itself.
  std::shared_ptr<Menu> open(std::vector<std::string> names, MenuType type = MenuType::None) {
    auto m = Menu::fromList(names, [](const std::string& s) { return s; }, type);
    m->active = true;
    game.setActiveMenu(m);
    return m;
  }
  // Cues are counted only after simulated time has passed: each check of played() in these tests
  // comes after this call.
  void settle() { page::sim::advance(500); }
  FakeGame game;
  const std::string cancelled = text::text("game.menu.cancelled");
};

TEST_F(NavigationTest, EscapeCancelsReturnsOrOpensTheOptions) {
  struct Case {
    const char* what;
    MenuType type;
    bool run, withPrevious;
    std::vector<std::string> calls;
    // Expected number of "MenuBack" cues. A plain close sounds one, going back to the menu beneath
    // sounds two, and opening the options sounds none.
    int backs;
    bool inFront;  // still the open menu the keys act on
  };
  const Case cases[] = {
      {"a cancellable menu closes", MenuType::Inventory, true, false, {}, 1, false},
      {"a title menu reopens the main menu", MenuType::LoadList, false, false, {"mainMenu"}, 1, true},
      {"a returning menu goes back", MenuType::EquipmentSelect, true, true, {}, 2, false},
      {"a battle menu opens the options", MenuType::Battle, true, false, {"options"}, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already run SetUp before this body and runs TearDown once more after it,
    // so both have to bear being run twice in a row.
    SetUp();  // a fresh page for each case
    spoken.clear();
    // The game belongs to this fixture and is not renewed by the SetUp above. Without this line
    // the calls, flags and open menu of one case would leak into the next.
    game = FakeGame();
    game.run = c.run;
    auto below = open({"Sword", "Shield"}, MenuType::Equipment);
    // Only one menu should be open when the key comes. The lower one is put to sleep here, so
    // finding it active afterwards proves that Escape woke it.
    below->active = false;
    auto m = open({"first", "second"}, c.type);
    if (c.withPrevious) m->previousMenu = below;
    menus::escapeKey(game);
    settle();
    EXPECT_EQ(game.calls, c.calls);
    EXPECT_EQ(played("MenuBack"), c.backs);
    // Being in front takes both halves: the driver must still hold this menu, and the menu must
    // still be active. A closed menu fails the second, and a battle menu covered by the options
    // fails the first.
    EXPECT_EQ(game.menuDriver.active == m && m->active, c.inFront);
    // The word for a cancelled menu must be the last thing spoken, yet must not enter the speech
    // history.
    if (c.backs > 0) {
      EXPECT_EQ(spoken.back(), cancelled);
      EXPECT_FALSE(inHistory(cancelled));
    }
    if (c.withPrevious) {
      EXPECT_EQ(game.menuDriver.active, below);
      EXPECT_TRUE(below->active);
      // The changed flag is what makes the next speakIfChanged read the uncovered menu aloud.
      EXPECT_TRUE(below->changed);
    }
    TearDown();
  }
}

// Escape is pressed twice: the first press lays the options over the battle menu, the second
// follows previousMenu back. Row 1 is selected beforehand because row 0 would not show whether the
// selection was kept or reset.
TEST_F(NavigationTest, EscapeFromTheOptionsOverABattleReturnsToTheBattleMenu) {
  auto battle = open({"Fight", "Defend"}, MenuType::Battle);
  battle->setSelection(1);
  menus::escapeKey(game);
  EXPECT_EQ(spoken.back(), text::text("game.options.title"));
  ASSERT_EQ(game.menuDriver.active->type, MenuType::Options);
  menus::escapeKey(game);
  EXPECT_EQ(game.menuDriver.active, battle);
  EXPECT_TRUE(battle->active);
  EXPECT_EQ(battle->selection(), 1);  // as it was left
  settle();
  // Opening the options sounds no cue, so both of these come from the second Escape.
  EXPECT_EQ(played("MenuBack"), 2);
}

TEST_F(NavigationTest, EscapeInTown) {
  game.town = true;
  auto shop = open({"Buy", "Sell"}, MenuType::ShopMain);
  menus::escapeKey(game);
  EXPECT_FALSE(shop->active);
  EXPECT_EQ(spoken.back(), text::text("explore.shop.leave", {{"shop", "the smithy"}}));
  // Order matters in this comparison: leaving a shop resumes the square first and then disables
  // input, while the plain menu at the end of this test does the two the other way round.
  EXPECT_EQ(game.calls, (std::vector<std::string>{"resumeTown", "disableInput"}));
  // With no menu open, while the town screen has the keys: the options.
  game.calls.clear();
  // Input is still disabled from leaving the shop, and the shop menu is closed. That is the state
  // this press needs: it enables input, suspends the square and then opens the options.
  menus::escapeKey(game);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"enableInput", "suspendTown", "options"}));
  // Cancelling a plain menu in town hands the keys back to the square.
  game.calls.clear();
  auto status = open({"Ann"}, MenuType::CharacterStatus);
  // With returnToPrevious off, Escape takes the plain cancel and does not look for a menu to go
  // back to.
  status->returnToPrevious = false;
  menus::escapeKey(game);
  EXPECT_FALSE(status->active);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"disableInput", "resumeTown"}));
}

TEST_F(NavigationTest, EscapeIsHeldBackWhereItMayNotAct) {
  // In drop mode only a battle menu hears Escape.
  game.state = MenuState::InDropMode;
  auto inventory = open({"Rope"}, MenuType::Inventory);
  menus::escapeKey(game);
  EXPECT_TRUE(inventory->active);
  // Drop mode is still set. The battle menu replaces the inventory in front, so the single
  // "options" entry below can only come from this second press.
  open({"Fight"}, MenuType::Battle);
  menus::escapeKey(game);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"options"}));
  // A menu that may not be cancelled stays; with no run, no options.
  game = FakeGame();
  // The fresh game above clears drop mode, so that canCancel alone can be the reason this menu
  // stays open.
  auto fixed = open({"Yes"});
  fixed->canCancel = false;
  menus::escapeKey(game);
  EXPECT_TRUE(fixed->active);
  fixed->active = false;
  game.run = false;
  menus::escapeKey(game);
  // Covers both presses since the game was renewed: the one on the fixed menu and the one with no
  // menu open and no run.
  EXPECT_TRUE(game.calls.empty());
  settle();
  EXPECT_EQ(played("MenuBack"), 0);
}

// The parent is read once before the child covers it, name first and then row. The child is never
// read, since speakIfChanged is not called while it is in front. Going back must mark the parent
// changed and have its name due again, hence the second "Party", "Status".
TEST_F(NavigationTest, AReturnSpeaksTheMenusNameAgain) {
  auto parent = open({"Status", "Equipment"});
  parent->repeatName = true;
  parent->name = "Party";
  parent->changed = true;
  game.menuDriver.speakIfChanged();
  auto child = open({"Ann"});
  child->previousMenu = parent;
  menus::escapeKey(game);
  game.menuDriver.speakIfChanged();
  EXPECT_EQ(spoken, (std::vector<std::string>{"Party", "Status", cancelled, "Party", "Status"}));
}

// In a plain menu the sideways keys step like up and down. With three rows, North goes from 0 to
// 2, East from 2 to 0, West from 0 to 2 and South from 2 to 0, so each of the four keys is seen to
// wrap.
TEST_F(NavigationTest, DirectionKeysMoveWrapOrWalk) {
  auto m = open({"a", "b", "c"});
  menus::moveKey(game, Direction::North);
  EXPECT_EQ(m->selection(), 2);
  menus::moveKey(game, Direction::East);
  EXPECT_EQ(m->selection(), 0);
  menus::moveKey(game, Direction::West);
  EXPECT_EQ(m->selection(), 2);
  menus::moveKey(game, Direction::South);
  EXPECT_EQ(m->selection(), 0);
  EXPECT_TRUE(m->changed);
  // Held back in drop mode and while input is off.
  game.state = MenuState::InDropMode;
  menus::moveKey(game, Direction::South);
  game.state = MenuState::None;
  game.disabled = true;
  menus::moveKey(game, Direction::South);
  EXPECT_EQ(m->selection(), 0);
  game.disabled = false;
  // The new-game menu's sideways keys choose hard mode; with no menu, walk.
  auto newGame = open({"Begin"}, MenuType::NewGame);
  menus::moveKey(game, Direction::East);
  // The closed menu is still the one the driver holds. The walk shows that the active flag decides
  // whether a menu takes the key.
  newGame->active = false;
  menus::moveKey(game, Direction::North);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"hardMode East", "walk"}));
  settle();
  // One cue for each of the four moves. The two presses held back, the hard mode key and the step
  // of the party add none.
  EXPECT_EQ(played("MenuChange"), 4);
}

TEST_F(NavigationTest, ATargetMenusSidewaysKeysOnlyAim) {
  auto goblin = std::make_shared<menus::FakeActor>(menus::FakeActor{"goblin"});
  // Both rows point at the same goblin, so whichever row is selected, dropping that one pointer
  // leaves it without an actor.
  auto m = Menu::fromList(std::vector<std::shared_ptr<menus::FakeActor>>{goblin, goblin},
                          [](const auto& a) { return a->name; }, MenuType::BattleEnemy);
  m->active = true;
  game.setActiveMenu(m);
  ASSERT_TRUE(menus::isTargetMenu(*m));
  menus::moveKey(game, Direction::West);
  menus::moveKey(game, Direction::East);
  EXPECT_EQ(m->selection(), 0);
  // The aiming line is spoken at once. Were the menu marked changed as well, the next
  // speakIfChanged would read the selected row on top of it.
  EXPECT_FALSE(m->changed);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"aim -1", "aim 1"}));
  EXPECT_EQ(spoken, (std::vector<std::string>{"the goblin on the left", "the goblin on the right"}));
  menus::moveKey(game, Direction::South);  // up and down still move
  EXPECT_EQ(m->selection(), 1);
  // Not a target menu: another type, a closed menu, or a row without an actor.
  m->type = MenuType::Inventory;
  EXPECT_FALSE(menus::isTargetMenu(*m));
  m->type = MenuType::ItemUse;
  m->active = false;
  EXPECT_FALSE(menus::isTargetMenu(*m));
  // Opened again, so that being closed cannot be the reason for the refusal that follows.
  m->active = true;
  // This pointer is the last strong reference, as the list given to fromList is gone. The check
  // holds only if menu rows refer to their actors without owning them.
  goblin.reset();  // the foe is gone
  EXPECT_FALSE(menus::isTargetMenu(*m));
}

// Three sources of a category count are tried: a plain number, a list, and neither. With 3
// categories, 2 steps on to 0 and then back to 2. With two listed categories, 0 steps back to 1
// and on to 0. With no count given, the category stays at 0.
TEST_F(NavigationTest, CategoryKeysWrapAndAreHeldInDropMode) {
  auto details = open({"Health"}, MenuType::CharacterDetailsMain);
  details->hasCategories = true;
  details->categories = 3;
  details->categoryId = 2;
  menus::tabKey(game, false);  // past the last hero: the first
  menus::tabKey(game, true);   // before the first: the last
  auto bag = open({"Rope"}, MenuType::Inventory);
  bag->hasCategories = true;
  // categoryId is a position in this list, not the number stored in an entry: stepping back from
  // the first gives 1, although the second entry carries 3.
  bag->categoryList = {{0, "Weapons"}, {3, "Potions"}};
  menus::tabKey(game, true);
  menus::tabKey(game, false);
  auto cast = open({"goblin"}, MenuType::BattleCast);
  cast->hasCategories = true;
  menus::tabKey(game, false);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"category 0 on", "category 2 back", "category 1 back",
                                                  "category 0 on", "category 0 on"}));
  // Another type with categories hears only the cue; without categories,
  // or in drop mode, nothing happens.
  game.calls.clear();
  auto quests = open({"Find the ring"}, MenuType::QuestList);
  quests->hasCategories = true;
  menus::tabKey(game, false);
  quests->hasCategories = false;
  menus::tabKey(game, false);
  bag->active = true;
  game.setActiveMenu(bag);
  game.state = MenuState::InDropMode;
  menus::tabKey(game, false);
  EXPECT_TRUE(game.calls.empty());
  EXPECT_EQ(bag->categoryId, 0);
  settle();
  // Two cues from the details menu, two from the bag, one from the cast menu and one from the
  // quest list. The menu without categories and the press in drop mode add none.
  EXPECT_EQ(played("MenuCategory"), 6);
}

// A modal that ignores its keys, so it stays open until the test itself closes it.
class Silent : public menus::ViewController {
 public:
  void onKey(menus::ModalKeyEvent&) override {}
};

TEST_F(NavigationTest, SelectingRunsTheMenusHandlerUnlessHeldBack) {
  auto m = open({"Fight"}, MenuType::Battle);
  menus::selectKey(game);
  EXPECT_EQ(game.calls, std::vector<std::string>{"doMenus"});
  // Taken after the first selection, so the comparisons below count only speech cut by later
  // presses.
  int before = cancels();
  // Held back: input off, a modal open, a menu waiting, no menu open.
  game.disabled = true;
  menus::selectKey(game);
  game.disabled = false;
  // Declared outside the factory, which fills it in by reference. The test needs the closing
  // function afterwards, to take the modal away.
  std::function<void(int)> close;
  auto modal = menus::openModal<int>([&](std::function<void(int)> c, menus::ModalControls) {
    close = c;
    return std::make_shared<Silent>();
  });
  menus::selectKey(game);
  // The modal has to go before the next presses, or it would hold them back and hide what the
  // waiting menu does.
  close(0);
  EXPECT_EQ(cancels(), before);
  m->wait = true;
  menus::selectKey(game);
  EXPECT_EQ(cancels(), before + 1);  // speech is cut, nothing is chosen
  m->wait = false;
  m->active = false;
  menus::selectKey(game);
  // In drop mode the speech runs on.
  m->active = true;
  game.state = MenuState::InDropMode;
  // Counted afresh, since this test makes no claim about whether the press on the closed menu cut
  // the speech.
  before = cancels();
  menus::selectKey(game);
  EXPECT_EQ(cancels(), before);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"doMenus", "doMenus"}));
  settle();
  // One cue for each press that reached doMenus, the first and the last. The presses held back are
  // silent.
  EXPECT_EQ(played("MenuSelectMinor"), 2);
}

// The second press comes with the screen reader action held and must add nothing, so the count of
// spoken lines stays at one.
TEST_F(NavigationTest, RepeatingSpeaksTheRowWithTheHistoryOff) {
  auto m = open({"Sword", "Shield"});
  m->setSelection(1);
  menus::repeatKey(game);
  EXPECT_EQ(spoken, (std::vector<std::string>{"Shield"}));
  EXPECT_FALSE(inHistory("Shield"));
  game.pressed = {"speech.modeScreenReader"};
  menus::repeatKey(game);
  EXPECT_EQ(spoken.size(), 1u);
}

// Each rule runs in turn on a menu without rows. A null current() is asserted first because the
// rest proves nothing otherwise. Over the whole sequence only the word for cancelling may be
// spoken, and the last two calls find no previous menu and no row to read.
TEST_F(NavigationTest, EveryRuleToleratesAMenuWithNoSelectedRow) {
  auto empty = open({});
  empty->hasCategories = true;
  empty->step(-1);
  ASSERT_EQ(empty->current(), nullptr);
  menus::moveKey(game, Direction::West);
  menus::moveKey(game, Direction::South);
  menus::repeatKey(game);
  menus::tabKey(game, false);
  EXPECT_FALSE(menus::isTargetMenu(*empty));
  menus::escapeKey(game);
  menus::returnToPreviousMenu(game);
  game.menuDriver.speakIfChanged();
  settle();
  EXPECT_TRUE(spoken == std::vector<std::string>{cancelled});
}

}  // namespace
