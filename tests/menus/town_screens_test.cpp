// The town on the real game: the gate battle of the first visit, the
// arrival and the square's keys, the four ways of leaving, the tavern's
// notices by the deepest floor, the store's whole-stack default and keys
// pressed while a screen is busy.
#include <gtest/gtest.h>

#include "scripted_dialogs.h"

#include <deque>

#include "../game/game_fixture.h"
#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "dungeon/floors.h"
#include "dungeon/quest.h"
#include "dungeon/shop.h"
#include "dungeon/standard_floors.h"
#include "items/party_items.h"
#include "menus/menu_controller.h"
#include "menus/modal_stack.h"
#include "menus/town_screens.h"
#include "menus/town_square.h"
#include "page/sim/sim.h"

namespace {

// Puts a single named hero on the middle one of three generated floors with the run active. Tests
// then either call openTown() themselves, to get the first visit, or inTheSquare(), to begin past
// it. The town lies between floor indices 1 and 2, so arriving from above means standing on 1 and
// from below on 2.
class TownScreensTest : public GameTest, public ScriptedDialogs {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game::GameOptions options;
    options.dialogs = dialogs();
    started(options);
    hero = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true);
    hero->setIsPlayerCharacter(true);
    hero->controlledBy = game->player;
    hero->named = true;
    hero->firstName_ = "Ann";
    game->player->hero = {hero};
    core::withSeed(5, [] {
      dungeon::setDungeonFloors(
          {dungeon::makeStandardFloor(0), dungeon::makeStandardFloor(1), dungeon::makeStandardFloor(2)});
    });
    game->player->enterDungeon(dungeon::dungeonFloor(1));
    game->player->setFloor(1);
    game->gameActive = true;
  }
  // Callers give more steps where a long spoken line has to finish first.
  void settle(int steps = 200) {
    for (int i = 0; i < steps; ++i) step();
    page::sim::runPending();
  }
  // Sends one key and gives it 30 steps, enough for the square to react; slower screens need a
  // further settle().
  void press(const char* code, const char* value, bool shift = false) {
    type(key(code, value, false, false, shift));
    settle(30);
  }
  // The town entered once already, its square shown.
  void inTheSquare(game::TownEntered from) {
    // The town's record is made before openTown(), which is what spares these tests the gate
    // battle. A fresh square is made on each call, so one case leaves no state in the next.
    game->townScreen = std::make_shared<menus::TownSquare>(*game);
    game->townScreen->town = menus::initializeTown();
    game->openTown(from);
    settle();
    ASSERT_TRUE(menus::modalOpen());
  }
  std::shared_ptr<actors::Actor> hero;
};

TEST_F(TownScreensTest, TheFirstVisitFightsTwoWeakenedWargsAtTheGate) {
  // An ordinary worg, not part of the battle, to measure the foes against.
  auto worg = actors::newActor(*actors::monsterTemplate(MonsterType::Worg));
  game->openTown(game::TownEntered::FromAbove);
  EXPECT_FALSE(game->inTown());
  ASSERT_TRUE(game->encounter);
  ASSERT_EQ(game->encounter->foes.size(), 2u);
  EXPECT_FALSE(game->encounter->escapable);
  EXPECT_EQ(game->encounter->type, EncounterType::TownBattle);
  for (const auto& foe : game->encounter->foes) {
    // Accepts 0.7 to 1.1 times the ordinary worg's health: against 20 that is 14 to 22. The margin
    // leaves room for differences between single worgs.
    EXPECT_NEAR(foe->maxHP, worg->maxHP * 0.9, worg->maxHP * 0.2);
    EXPECT_DOUBLE_EQ(foe->hp, foe->maxHP);
  }
  // Won: the entry runs again, now with the town's record.
  game->encounter->foes.clear();
  said.clear();
  game->doTownMenu();
  settle();
  EXPECT_TRUE(game->inTown());
  EXPECT_EQ(heard(line("town.arrival.entered")), 1);
  EXPECT_TRUE(menus::modalOpen());
  // The last line spoken is the first button, so the square opens with the selection there.
  EXPECT_EQ(said.back(), line("town.square.buttons.lookAround"));
}

// The line about returning to a floor is spoken when the party leaves by the side it came from;
// passing on through the town is silent about it.
TEST_F(TownScreensTest, TheSquaresKeysWrapAndLeavingGoesTheRightWay) {
  struct Case {
    const char* what;
    game::TownEntered from;
    const char* code;
    const char* value;
    int32_t floorAfter;
    bool returnLine;
  };
  const std::vector<Case> cases = {
      {"down from above", game::TownEntered::FromAbove, "Period", ".", 2, false},
      {"up from above", game::TownEntered::FromAbove, "Comma", ",", 1, true},
      {"down from below", game::TownEntered::FromBelow, "Period", ".", 2, true},
      {"up from below", game::TownEntered::FromBelow, "Comma", ",", 1, false},
  };
  for (const auto& k : cases) {
    game->player->setFloor(k.from == game::TownEntered::FromAbove ? 1 : 2);
    game->townEntered = k.from;
    inTheSquare(k.from);
    if (k.from == game::TownEntered::FromAbove) {
      // Five destinations without the portal: Up from the first wraps to the last.
      press("ArrowUp", "ArrowUp");
      EXPECT_EQ(said.back(), line("town.square.buttons.leaveDown")) << k.what;
      press("ArrowDown", "ArrowDown");
      EXPECT_EQ(said.back(), line("town.square.buttons.lookAround")) << k.what;
    }
    // Read before the key moves the party. Floors are counted from 0 but spoken from 1, so index 1
    // is announced as floor 2.
    const int32_t before = game->player->floor();
    said.clear();
    press(k.code, k.value);
    EXPECT_FALSE(menus::modalOpen()) << k.what;
    EXPECT_FALSE(game->inTown()) << k.what;
    EXPECT_EQ(game->player->floor(), k.floorAfter) << k.what;
    EXPECT_EQ(heard(line("town.square.returnToFloor", {{"floor", before + 1}})), k.returnLine ? 1 : 0) << k.what;
  }
}

TEST_F(TownScreensTest, TheTavernPostsByTheDeepestFloor) {
  std::vector<int32_t> floorsAsked;
  // Replaces the making of notices so that the floors asked for are recorded and each quest is
  // predictable.
  menus::tavernNoticeMaker() = [&](int32_t floor, std::optional<int32_t>, const std::vector<MonsterType>&) {
    floorsAsked.push_back(floor);
    auto quest = std::make_shared<dungeon::Quest>();
    quest->type = QuestType::Kill;
    quest->floor = floor;
    quest->difficulty = 2;
    quest->description = "Notice " + std::to_string(floor);
    return quest;
  };
  auto town = menus::initializeTown();
  // Runs one whole visit to the notices, stepping the game until the task ends. A failed assertion
  // in here leaves the lambda, not the test.
  auto ask = [&] {
    auto task = menus::getQuest(*game, town, nullptr);
    for (int i = 0; i < 600 && !task.done(); ++i) step();
    ASSERT_TRUE(task.done());
    task.result();
  };
  // Deepest floor 1, raised to the town's: three notices on 3, 4 and 5.
  game->player->lowestLevel = 1;
  // Replies are used in order: the first notice is accepted, the other two are passed over.
  confirms = {true, false, false};
  said.clear();
  ask();
  EXPECT_EQ(floorsAsked, (std::vector<int32_t>{3, 4, 5}));
  // One past the deepest notice, 5. The town remembers it, and the next visit at the same depth
  // posts nothing new.
  EXPECT_EQ(town->lastQuestMaxDepth, 6);
  EXPECT_EQ(heard(line("town.tavern.noticesFound", {{"count", 3}})), 1);
  EXPECT_EQ(heard(line("town.tavern.dangerous")), 3);
  EXPECT_EQ(heard(line("town.tavern.accepted")), 1);
  EXPECT_EQ(heard(line("town.tavern.passed")), 2);
  ASSERT_EQ(game->player->quests.size(), 1u);
  EXPECT_TRUE(game->player->quests[0]->accepted);

  // Unchanged: the two passed over are offered again, nothing posted.
  floorsAsked.clear();
  confirms = {true, true};
  said.clear();
  ask();
  EXPECT_TRUE(floorsAsked.empty());
  EXPECT_EQ(heard(line("town.tavern.noticesFound", {{"count", 2}})), 1);
  // All taken and no deeper: nothing new.
  said.clear();
  ask();
  EXPECT_EQ(heard(line("town.tavern.noNotices")), 1);
  EXPECT_EQ(game->player->quests.size(), 3u);

  // Deepest 21: the range is the one floor 22. Deepest 22: no range at all.
  game->player->lowestLevel = 21;
  floorsAsked.clear();
  confirms = {false};
  ask();
  EXPECT_EQ(floorsAsked, (std::vector<int32_t>{22}));
  game->player->lowestLevel = 22;
  // The notice for floor 22 was declined above and would be offered again, hiding the line that
  // there are none.
  town->currentQuestNotices.clear();
  floorsAsked.clear();
  said.clear();
  ask();
  EXPECT_TRUE(floorsAsked.empty());
  EXPECT_EQ(heard(line("town.tavern.noNotices")), 1);
}

// Buys a stack of five with a blank count. It also shows that a key pressed during speech does not
// move the selection.
TEST_F(TownScreensTest, TheStoreTakesABlankCountAsTheWholeStackAndSkipsKeysWhileBusy) {
  auto shop = dungeon::newTownStore();
  shop->name = "The General Store";
  auto arrows = std::make_shared<items::Item>();
  arrows->setName("Arrow");
  arrows->worth_ = 1;
  arrows->stackable = true;
  arrows->inStack = 5;
  shop->stock = {arrows};
  game->player->setGold(100);
  auto screen = std::make_shared<menus::ShopScreen>(*game, shop);
  // The task stays open as long as the screen is shown, and the last check uses it to see that
  // Escape closed the store.
  auto showing = screen->show();
  page::sim::runPending();
  // The welcome is being spoken: keys only skip it.
  EXPECT_TRUE(screen->busy());
  press("ArrowDown", "ArrowDown");
  EXPECT_EQ(screen->button, 0);
  settle(600);
  ASSERT_FALSE(screen->busy());
  press("Enter", "Enter");
  settle(300);
  ASSERT_TRUE(screen->inList);
  // An empty result is a blank answer, which differs from queuing nothing. It must be ready before
  // Enter opens the prompt.
  answers.push_back(menus::TextEntryResult{});
  press("Enter", "Enter");
  settle(600);
  EXPECT_TRUE(shop->stock.empty());
  EXPECT_TRUE(items::partyHolds(*game->player, *arrows));
  EXPECT_EQ(arrows->inStack, 5);
  // The size is tested first so that prompts[0] is not read from an empty list; rfind with
  // position 0 checks how the prompt begins.
  EXPECT_TRUE(prompts.size() == 1u && prompts[0].rfind("Buy how many", 0) == 0);
  press("Escape", "Escape");
  settle(300);
  EXPECT_TRUE(showing.done());
}

// The square gives way to the options without the party leaving the town. Row 3 then ends the run,
// which has to take the waiting square with it and land on the main menu.
TEST_F(TownScreensTest, EscapeInTheSquareOpensTheOptionsAndGivingUpLeavesTheTown) {
  game->player->setFloor(1);
  game->townEntered = game::TownEntered::FromAbove;
  inTheSquare(game::TownEntered::FromAbove);
  said.clear();
  press("Escape", "Escape");
  EXPECT_EQ(heard(line("game.options.title")), 1);
  EXPECT_FALSE(menus::modalOpen());  // the square waits, suspended
  ASSERT_EQ(game->activeMenu()->type, MenuType::Options);
  EXPECT_TRUE(game->inTown());
  // Refers to the items of the options menu, so it is used only before doMenus(), which leads to
  // another active menu.
  auto& rows = game->activeMenu()->items;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].id == 3) game->activeMenu()->setSelection(static_cast<int32_t>(i));
  game->doMenus();
  settle();
  EXPECT_FALSE(game->inTown());
  // modalOpen() was already false while the square waited, so the count of open modals is checked
  // instead.
  EXPECT_EQ(menus::openModalCount(), 0);
  EXPECT_FALSE(game->gameActive);
  EXPECT_EQ(game->activeMenu()->type, MenuType::Main);
}

}  // namespace
