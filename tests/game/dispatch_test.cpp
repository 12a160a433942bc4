// The per-step dispatch: its order and where a pass ends, the guards the
// exploring keys keep, and the speech keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_fixture.h"
#include "game/engine_wiring.h"
#include "menus/menu.h"
#include "saves/json_store.h"

namespace {

// Feeds simulated keys to the game's per-step dispatch and checks which entries run, in what
// order, and what is spoken. Each test types its keys first and then calls step(), so several keys
// can meet in one pass. Where only the order matters, recordAll swaps the table's operations for
// recorders; elsewhere the real operations run and single hooks of the game are filled to count
// calls or fix an answer. The table-driven tests rebuild the game for each case.
class DispatchTest : public GameTest {
 protected:
  // Every entry's operation records its name; ending lists those that end
  // the pass.
  void recordAll(std::vector<std::string_view> ending = {}) {
    // Only the operation is replaced. The rest of the entry stays as it was, so the table still
    // decides which entries a pass reaches.
    for (game::DispatchEntry& e : game->dispatch) {
      // Worked out now and captured by value, because the list of ending names is gone by the time
      // the operation runs.
      bool ends = std::find(ending.begin(), ending.end(), e.name) != ending.end();
      std::string_view name = e.name;
      e.operation = [this, name, ends](game::Game&) {
        ran.emplace_back(name);
        return ends ? game::Pass::End : game::Pass::Go;
      };
    }
  }
  std::vector<std::string> ran;

  // Each row serves as both item and label. The menu is marked active by hand.
  static std::shared_ptr<menus::Menu> menu(std::vector<std::string> rows, MenuType type) {
    auto m = menus::Menu::fromList(rows, [](const std::string& r) { return r; }, type);
    m->active = true;
    return m;
  }
};

using Names = std::vector<std::string>;

TEST_F(DispatchTest, EntriesRunInTableOrderAndAnEndedPassSkipsTheRest) {
  started();
  game->gameActive = true;
  recordAll();
  // Typed in another order than the table's.
  type(key("KeyS", "s"));       // explore.status
  type(key("F5", "F5"));        // explore.save
  type(key("KeyL", "l"));       // explore.location
  type(key("ArrowLeft", "ArrowLeft"));
  step();
  // moveKey comes first although its key was typed last. speakIfChanged had no key typed for it:
  // it closes a pass that nothing ended.
  EXPECT_EQ(ran, (Names{"moveKey", "doLocation", "doSave", "statusMenu", "speakIfChanged"}));

  ran.clear();
  // Installs fresh recorders over the earlier ones, with doSave now answering End. doLocation
  // stands before it in the table and so still runs.
  recordAll({"doSave"});
  type(key("KeyS", "s"));
  type(key("F5", "F5"));
  type(key("KeyL", "l"));
  step();
  EXPECT_EQ(ran, (Names{"doLocation", "doSave"}));  // neither the status nor the menu's speech

  // The exploring keys wait for a run; the speech keys do not.
  ran.clear();
  recordAll();
  game->gameActive = false;
  type(key("KeyS", "s"));
  type(key("ControlLeft", "Control", true));
  step();
  // The status key was typed too, but without a run it leaves no trace here.
  EXPECT_EQ(ran, (Names{"skipCurrent", "speakIfChanged"}));
}

TEST_F(DispatchTest, ExploringGuardsSpeakTheirRefusalsAndEndThePass) {
  struct Case {
    const char* what;
    page::sim::SimKey key;
    bool battle;
    GameMode mode;
    // Counted from 0: the campaign cases refuse the way up at 0 and the way down at 24.
    int32_t floor;
    bool inputOn;
    std::string said;  // the refusal heard
    bool restsAfter;   // "explore.rest" typed in the same step still retreats or rests
  };
  const Case cases[] = {
      {"saving in a battle", key("F5", "F5"), true, GameMode::Campaign, 3, true, "game.save.inCombat", false},
      {"up from the first Velmound floor", key("Comma", ",", false, false, false), false, GameMode::Velmound, 0,
       true, "velmound.sealedDoor", false},
      {"up from the campaign's first floor", key("Comma", ","), false, GameMode::Campaign, 0, true,
       "explore.stairs.noneUp", false},
      {"up in the labyrinth", key("Comma", ","), false, GameMode::Oubliette, 4, true,
       "explore.stairs.oublietteNoWayUp", false},
      {"down from the deepest floor", key("Period", "."), false, GameMode::Campaign, 24, true,
       "explore.stairs.noneDown", false},
      {"the labyrinth has no deepest floor", key("Period", "."), false, GameMode::Oubliette, 24, true, "", true},
      {"no town portal in the Velmound, even with input off", key("F1", "F1"), false, GameMode::Velmound, 2, false,
       "velmound.noTownPortal", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework calls SetUp once per test, not once per case, so the loop resets the globals
    // and calls it again by hand.
    resetGlobalState();
    SetUp();
    said.clear();
    started();
    game->gameActive = true;
    // These hooks refer to the case and to the counters below, so they must not outlive this turn
    // of the loop.
    game->battleActive.fill([&] { return c.battle; });
    game->playerMode.fill([&] { return c.mode; });
    game->floorIndex.fill([&] { return c.floor; });
    int rests = 0, downs = 0;
    // Retreating and resting share one counter, since either shows that the pass went on to the
    // rest key.
    game->retreat.fill([&] { ++rests; });
    game->doRest.fill([&]() -> core::Task<void> {
      ++rests;
      co_return;
    });
    game->doDownstair.fill([&](bool) { ++downs; });
    game->inputDisabled = !c.inputOn;
    type(c.key);
    // With input off no rest key is typed, so in that case the count of 0 says nothing about
    // whether the pass ended.
    if (c.inputOn) type(key("KeyR", "r"));
    step();
    // An empty refusal is the labyrinth case: floor 24 is no limit there, so the stairs are taken
    // once and the rest key typed after it still counts, giving downs 1 and rests 1.
    if (c.said.empty()) {
      EXPECT_TRUE(said.empty());
      EXPECT_EQ(downs, 1);
    } else {
      EXPECT_EQ(said, Names{line(c.said)});
    }
    EXPECT_EQ(rests, c.restsAfter ? 1 : 0);
    // Drops the game, and the hooks it holds, while the counters they refer to still exist.
    game.reset();
  }
}

TEST_F(DispatchTest, WaitKeysWorkOnlyForTheScreenReaderAndStayWithinTheirRange) {
  struct Case {
    std::string mode;
    double wait;
    const char* code;
    double after;
    const char* said;  // nothing when the key does nothing
  };
  // One key press moves the wait by 1 and stops at 0 and 10. At an end the key still speaks (10
  // stays 10), while under synth it neither changes the wait nor speaks.
  const Case cases[] = {
      {"screenreader", 1, "PageUp", 2, "game.speech.waitLonger"},
      {"screenreader", 10, "PageUp", 10, "game.speech.waitLonger"},
      {"screenreader", 0, "PageDown", 0, "game.speech.waitShorter"},
      {"screenreader", 3, "PageDown", 2, "game.speech.waitShorter"},
      {"synth", 1, "PageUp", 1, nullptr},
      {"synth", 1, "PageDown", 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode + " " + c.code);
    resetGlobalState();
    SetUp();
    said.clear();
    // Stored before started(), so that the game comes up with these preferences.
    saves::writeJson("preferences",
                     {{"speakMode", c.mode}, {"speakModeChosen", true}, {"screenReaderWait", c.wait}});
    started();
    type(key(c.code, c.code));
    step();
    EXPECT_EQ(game->preferences.screenReaderWait(), c.after);
    // The wait is held twice, in the preferences and in the speech settings, and both must agree
    // after the key.
    EXPECT_EQ(speech::speechManager().settings.screenReaderWait, c.after);
    if (c.said) {
      EXPECT_EQ(said, Names{line(c.said)});
      EXPECT_EQ((*saves::readJson("preferences"))["screenReaderWait"], c.after);
    } else {
      EXPECT_TRUE(said.empty());
    }
    game.reset();
  }
}

TEST_F(DispatchTest, AModeKeyTakesTheModeAndKeepsTheRepeatKeyFromRepeating) {
  started();
  game->setActiveMenu(menu({"Fight", "Flee"}, MenuType::Inventory));
  said.clear();
  typeWithAlt("KeyJ", "j");  // Alt (repeat) and Alt+J (the screen reader) in one step
  step();
  EXPECT_EQ(speech::speechManager().settings.mode, speech::SpeechMode::ScreenReader);
  nlohmann::ordered_json stored = *saves::readJson("preferences");
  EXPECT_EQ(stored["speakMode"], "screenreader");
  EXPECT_EQ(stored["speakModeChosen"], true);
  // The list is compared whole: had the repeat key acted as well, a second line would stand here.
  EXPECT_EQ(said, Names{line("game.speech.modeScreenReader")});

  said.clear();
  // Alt pressed and released with no other key is the plain repeat, which speaks the menu's first
  // row.
  page::sim::keyDown(key("AltLeft", "Alt", false, true));
  page::sim::keyUp(key("AltLeft", "Alt"));
  step();
  EXPECT_EQ(said, Names{"Fight"});
}

TEST_F(DispatchTest, TheSpeechRowOfTheMainMenuIsRelabelledWithTheMode) {
  started();
  auto main = menu({"New game", "Speech"}, MenuType::Main);
  // The row is recognised by this id, so its label is free to change with the mode.
  main->items[1].id = game::MAIN_MENU_SPEECH_ITEM;
  game->setActiveMenu(main);
  game->setSpeakMode("screenreader");
  EXPECT_EQ(main->items[1].name, line("game.speech.item", {{"output", line("prefs.speech.engines.screenReader")}}));
  EXPECT_EQ(main->items[0].name, "New game");
  EXPECT_EQ(game::engineState().activeMenu, main);  // the modules that read the active menu see it
}

TEST_F(DispatchTest, SelectRunsTheMenusHandlerAndAWaitingMenuHoldsThePass) {
  started();
  int selections = 0, later = 0;
  auto m = menu({"Fight"}, MenuType::Inventory);
  game->setActiveMenu(m);
  game->doMenus.fill([&] { ++selections; });
  game->skillPointKey.fill([&](bool) { ++later; });
  type(key("Enter", "Enter"));
  type(key("Equal", "="));  // explore.skillPointUp, after select in the table
  step();
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(later, 1);
  m->wait = true;
  type(key("Enter", "Enter"));
  type(key("Equal", "="));
  step();
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(later, 1);  // the pass ended at select
  m->wait = false;
  // The wait is lifted first, so disabled input alone must keep the handler from running.
  game->inputDisabled = true;
  type(key("Enter", "Enter"));
  step();
  EXPECT_EQ(selections, 1);
}

}  // namespace

namespace {

TEST_F(DispatchTest, AnyKeyButControlOrAltStopsAutoTravel) {
  started();
  game->gameActive = true;
  game->traveller->steps.push_back({3, 4});  // under way on the party's floor
  game->traveller->floor = 0;
  type(key("ControlLeft", "Control", true));
  step();
  EXPECT_TRUE(game->traveller->active());
  type(key("KeyL", "l"));
  step();
  EXPECT_FALSE(game->traveller->active());
  EXPECT_EQ(heard(line("explore.travel.stopped")), 1);
}

TEST_F(DispatchTest, TheStepAdvancesAutoTravelOnlyDuringARun) {
  started();
  game->traveller->steps.push_back({3, 4});
  game->traveller->floor = 0;
  game->menuDriver.active->active = true;  // travel gives way to an open menu
  step();
  EXPECT_TRUE(game->traveller->active()) << "no run: the traveller is not stepped";
  game->gameActive = true;
  step();
  // Meeting the open menu makes the traveller give up its route, so an inactive traveller is the
  // sign that it was stepped.
  EXPECT_FALSE(game->traveller->active());
}

}  // namespace
