// The title menus on the real game: the row tables of the main and
// options menus by edition and place, the hard-mode toggle, loading with
// none, one or several saves, the cards code pasted, the score tabs, the
// options' save in and out of hard mode, and the full edition's offer.
#include <gtest/gtest.h>

#include "scripted_dialogs.h"

#include <algorithm>
#include <deque>

#include "../game/game_fixture.h"
#include "actors/actor.h"
#include "actors/player.h"
#include "dungeon/floors.h"
#include "dungeon/key_cards.h"
#include "dungeon/key_cards_offer.h"
#include "dungeon/standard_floors.h"
#include "dungeon/world_scores.h"
#include "dungeon/world_unlocks.h"
#include "core/random.h"
#include "menus/menu_controller.h"
#include "menus/title_menus.h"
#include "page/sim/clipboard.h"
#include "page/sim/sim.h"
#include "page/storage.h"
#include "saves/key_value_store.h"
#include "saves/local_store.h"
#include "saves/store_keys.h"

namespace {

// Keeps the order of the rows, so a comparison fails on a moved row as well as on a missing one.
std::vector<int32_t> idsOf(const std::vector<menus::MenuItem>& rows) {
  std::vector<int32_t> out;
  for (const auto& r : rows) out.push_back(r.id);
  return out;
}

// Fixture for tests that play the title menus by hand. A test calls begin() to bring the title up,
// queues answers or confirms ahead of the prompts that will take them, picks rows with choose(),
// and then checks what was spoken and which menu is active.
class TitleMenusTest : public GameTest, public ScriptedDialogs {
 protected:
  void SetUp() override { GameTest::SetUp(); }
  // Starts the game and lets the title settle before clearing the spoken lines and hooking the
  // sounds, so the records hold what the test itself causes. A reply to a question asked during
  // startup has to be queued before this call.
  void begin(std::string edition = "velmound") {
    game::GameOptions options;
    options.edition = edition;
    options.dialogs = dialogs();
    started(options);
    game->openMainMenu();
    settle();
    said.clear();
    c().sounds.play = [this](const std::string& cue, std::optional<double>) { cues.push_back(cue); };
  }
  menus::MenuController& c() { return *game->menus; }
  std::shared_ptr<menus::Menu> menu() { return game->activeMenu(); }
  std::vector<int32_t> ids() { return idsOf(menu()->items); }
  // Steps the game first, then runs what the simulated page still has pending, so work queued by
  // the last steps is done before the checks.
  void settle() {
    for (int i = 0; i < 60; ++i) step();
    page::sim::runPending();
  }
  // Finds the row by its id, because the position of a row changes with edition and place, and
  // activates it. The active menu may be another one on return, so callers ask menu() again. An
  // absent id is recorded as a failure and nothing is activated.
  void choose(int32_t id) {
    for (size_t i = 0; i < menu()->items.size(); ++i)
      if (menu()->items[i].id == id) {
        menu()->setSelection(static_cast<int32_t>(i));
        game->doMenus();
        settle();
        return;
      }
    ADD_FAILURE() << "no row " << id;
  }
  // Queues the text for a later text prompt. Where no answer is queued, the prompt counts as
  // cancelled.
  void answer(std::string text) {
    menus::TextEntryResult r;
    r.text = std::move(text);
    answers.push_back(r);
  }
  std::vector<std::string> cues;
};

// The edition changes the first three rows: 7, 8, 9 against 0, 1, 4. The place changes the tail:
// the phone gains 12 and 13 after 14 and loses the closing 2.
TEST(TitleRows, MainMenuRowsFollowTheEditionAndThePlace) {
  struct Case {
    const char* what;
    const char* edition;
    menus::TitlePlace place;
    std::vector<int32_t> codes;
  };
  const menus::TitlePlace desktop{false, false, true, false, true};
  const menus::TitlePlace phone{true, true, false, false, true};
  const std::vector<Case> cases = {
      {"Velmound, desktop", "velmound", desktop, {7, 8, 9, 3, 5, 14, 10, 11, 2}},
      {"full, desktop", "full", desktop, {0, 1, 4, 3, 5, 14, 10, 11, 2}},
      {"Velmound, phone with touch play", "velmound", phone, {7, 8, 9, 3, 5, 14, 12, 13, 10, 11}},
  };
  for (const auto& k : cases) EXPECT_EQ(idsOf(menus::mainMenuRows(k.edition, k.place)), k.codes) << k.what;
}

// Battle takes away row 0 and nothing else. Touch play puts 7 and 8 where 5 stood and drops the
// closing 2.
TEST(TitleRows, OptionsRowsLeaveOutSavingInBattleAndSwapKeysForGestures) {
  struct Case {
    const char* what;
    bool battle;
    menus::TitlePlace place;
    std::vector<int32_t> codes;
  };
  const std::vector<Case> cases = {
      {"exploring on a desktop", false, {false, false, true, false, true}, {0, 1, 4, 9, 5, 6, 3, 2}},
      {"in battle", true, {false, false, true, false, true}, {1, 4, 9, 5, 6, 3, 2}},
      {"touch play with the hand-back", false, {true, true, false, false, true}, {0, 1, 4, 9, 7, 8, 6, 3}},
  };
  for (const auto& k : cases) EXPECT_EQ(idsOf(menus::optionsRows(k.battle, k.place)), k.codes) << k.what;
}

// Compares single rows at fixed positions, so a gesture row inserted near the top shifts the
// indices used here.
TEST(TitleRows, GesturesAreWordedByTheViewFlags) {
  auto plain = menus::gestureRows(false, false);
  auto scrolling = menus::gestureRows(true, true);
  ASSERT_EQ(plain.size(), 14u);
  EXPECT_EQ(plain[1].name, text::text("game.gestures.items"));
  EXPECT_EQ(scrolling[1].name, text::text("game.gestures.itemsScrolling"));
  EXPECT_EQ(scrolling[2].name, text::text("game.gestures.walkFirstPerson"));
  EXPECT_EQ(scrolling[8].name, text::text("game.gestures.twoFingerCategoriesScrolling"));
}

TEST_F(TitleMenusTest, TheMainMenuFollowsTheIntroOverAnEmptyParty) {
  build(game::GameOptions{});
  // Kept to show that the title has put a different party in place of the one from build().
  auto before = game->player;
  game->initialize();
  // The bound of 600 steps makes an intro that never ends fail the checks below instead of hanging
  // the test.
  for (int i = 0; i < 600 && game->playingIntro; ++i) step();
  step(3);
  EXPECT_EQ(menu()->type, MenuType::Main);
  EXPECT_TRUE(menu()->active);
  EXPECT_FALSE(menu()->canCancel);
  EXPECT_NE(game->player, before);
  EXPECT_EQ(heard(line("game.mainMenu.title")), 1);
}

// The toggle acts on the selected row of the new game menu. Row 2 refuses with a spoken line,
// while row 0 changes its own name between the plain and the hard wording. These selections are
// positions, whereas choose() takes ids.
TEST_F(TitleMenusTest, TheHardModeToggleNamesTheRowOrRefuses) {
  begin("full");
  choose(0);
  ASSERT_EQ(menu()->type, MenuType::NewGame);
  menu()->setSelection(2);
  game->hardModeKey(Direction::East);
  EXPECT_EQ(said.back(), line("game.newGameMenu.noHardMode"));
  menu()->setSelection(0);
  game->hardModeKey(Direction::East);
  EXPECT_EQ(menu()->items[0].name, line("game.newGameMenu.velmoundHard"));
  EXPECT_EQ(cues.back(), "MenuChange");
  game->hardModeKey(Direction::West);
  EXPECT_EQ(menu()->items[0].name, line("game.newGameMenu.velmound"));
  // The third turn leaves hard mode on, after East set it and West took it back, so the run chosen
  // below starts hard.
  game->hardModeKey(Direction::East);
  said.clear();
  // Taken before the row is chosen, so the checks read the party the run was being set up on, even
  // though the cancelled creation has gone back to the title by then.
  auto party = game->player;
  choose(0);
  EXPECT_TRUE(party->hardMode);
  EXPECT_EQ(party->mode, GameMode::Velmound);
  EXPECT_EQ(heard(line("menus.main.hardMode")), 1);
  // Creation asked for the first name, cancelled here: back at the title.
  EXPECT_EQ(menu()->type, MenuType::Main);
}

// Title tests on the full edition, where row 1 loads a save. The store starts without one; a test
// that needs a save calls savedRun() first.
class TitleLoadTest : public TitleMenusTest {
 protected:
  void SetUp() override {
    TitleMenusTest::SetUp();
    begin("full");
  }
  // A small campaign run, saved in the campaign's slot.
  void savedRun() {
    auto hero = actors::defaultHuman();
    hero->setFirstName("Wren");
    game->player->hero = {hero};
    game->player->gameID = "run-7";
    game->player->saveVersion = 2;
    // The fixed seed makes the generated floor the same on each run.
    core::withSeed(3, [] { dungeon::setDungeonFloors({dungeon::makeStandardFloor(0)}); });
    game->player->enterDungeon(dungeon::dungeonFloor(0));
    // The run is marked active for the save and inactive afterwards, so a later check that the
    // game is active can succeed only if loading set it again.
    game->gameActive = true;
    auto task = game->doSave();
    // Saving is a task that needs the game to step while it runs; 400 steps is the limit given to
    // it.
    for (int i = 0; i < 400 && !task.done(); ++i) step();
    game->gameActive = false;
    game->openMainMenu();
  }
};

TEST_F(TitleLoadTest, NoSaveSaysSoAndLeavesTheMainMenu) {
  choose(1);
  EXPECT_EQ(heard(line("game.load.noSaves")), 1);
  EXPECT_EQ(menu()->type, MenuType::Main);
  EXPECT_FALSE(game->gameActive);
}

// With one save, the load row goes straight into the game and the list's title is not spoken. With
// saves in three slots the same row opens the list instead.
TEST_F(TitleLoadTest, OneSaveLoadsAtOnceAndSeveralOpenTheList) {
  savedRun();
  said.clear();
  choose(1);
  EXPECT_EQ(heard(line("game.loadList.title")), 0);
  EXPECT_EQ(heard(line("game.load.completed")), 1);
  EXPECT_TRUE(game->gameActive);

  // The same save copied into the two other modes' slots: three entries.
  const std::string stored = *saves::keyValueStore().get(saves::saveSlotsFor(GameMode::Campaign).save);
  saves::keyValueStore().set(saves::saveSlotsFor(GameMode::Velmound).save, stored);
  saves::keyValueStore().set(saves::saveSlotsFor(GameMode::Oubliette).save, stored);
  // Reset again, or the last check would pass on the state left by the first load.
  game->gameActive = false;
  game->openMainMenu();
  said.clear();
  choose(1);
  EXPECT_EQ(heard(line("game.loadList.title")), 1);
  ASSERT_EQ(menu()->type, MenuType::LoadList);
  // The entries are numbered from 0 and the row that goes back has -1, so it cannot collide with a
  // save.
  EXPECT_EQ(ids(), (std::vector<int32_t>{0, 1, 2, -1}));
  EXPECT_EQ(menu()->items.back().name, line("game.loadList.back"));
  choose(-1);
  EXPECT_EQ(menu()->type, MenuType::Main);
  // Going back did not load anything, so the list is opened a second time. The spoken lines were
  // cleared before the list first opened, hence one completed load is expected.
  choose(1);
  choose(0);
  EXPECT_EQ(heard(line("game.load.completed")), 1);
  EXPECT_TRUE(game->gameActive);
}

// The cases share one game and their order matters: the good code grants cards 1 and 2, and the
// same code afterwards must find both held. The good code is wrapped in spaces and a newline,
// which have to be ignored.
TEST_F(TitleMenusTest, APastedCodeGrantsOnlyWhenItReads) {
  begin("full");
  const std::string goblinAndCrystal = dungeon::encodeCardsCode({1, 2});
  struct Case {
    const char* what;
    std::optional<std::string> typed;  // nothing: cancelled
    const char* heardKey;              // nothing more when null
  };
  const std::vector<Case> cases = {
      {"cancelled", std::nullopt, nullptr},
      {"blank", "   ", nullptr},
      {"not a code", "CARDS-ZZ-0000", "game.cards.badCode"},
      {"control characters", "CARDS-\x01-3", "game.cards.badCode"},
      {"huge", std::string(5000, 'A'), "game.cards.badCode"},
      {"a good code", "  " + goblinAndCrystal + "\n", "game.cards.added"},
      {"the same again", goblinAndCrystal, "game.cards.allHeld"},
  };
  for (const auto& k : cases) {
    game->openMainMenu();
    choose(3);
    ASSERT_EQ(menu()->type, MenuType::KeyItems) << k.what;
    // A case without typed text queues nothing, which makes the prompt a cancelled one.
    if (k.typed) answer(*k.typed);
    // Cleared after the key items have been announced, so what follows belongs to the paste row,
    // -3.
    said.clear();
    choose(-3);
    // Cancelled and blank input may still cause speech, such as the menu being read again, so
    // these cases check that no refusal and no grant is heard rather than expecting silence.
    if (!k.heardKey) {
      for (const auto& l : said) {
        EXPECT_NE(l, line("game.cards.badCode")) << k.what;
        EXPECT_EQ(l.find("Added"), std::string::npos) << k.what;
      }
    } else if (std::string(k.heardKey) == "game.cards.added") {
      EXPECT_EQ(heard(line("game.cards.added", {{"cards", line("keyCards.names.Goblin Card") + ", " +
                                                              line("keyCards.names.Crystal Card")}})),
                1)
          << k.what;
    } else {
      EXPECT_EQ(heard(line(k.heardKey)), 1) << k.what;
    }
    EXPECT_EQ(menu()->type, MenuType::KeyItems) << k.what;
  }
  EXPECT_EQ(dungeon::heldKeyCards(*game->unlockedList), (std::vector<int32_t>{1, 2}));
  // The two held cards come first, then pasting and going back. The bad codes before them have
  // left no rows behind.
  EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, -3, -1}));
}

// With no card held the row only speaks and the main menu stays. Once a card is granted the same
// row opens the list, here with a copy row, -2, in place of the paste row of the full edition.
TEST_F(TitleMenusTest, KeyItemsOfferTheCopyInTheVelmoundEdition) {
  begin("velmound");
  choose(3);
  EXPECT_EQ(heard(line("keyCards.menu.none")), 1);
  EXPECT_EQ(menu()->type, MenuType::Main);
  dungeon::grantKeyCard(*game->unlockedList, dungeon::ORSOLITE_CARD);
  choose(3);
  ASSERT_EQ(ids(), (std::vector<int32_t>{dungeon::ORSOLITE_CARD, -2, -1}));
  // Both ways of copying are turned off to force the failure, where the spoken line carries the
  // code itself. Turning the writer back on is enough for the second attempt to succeed.
  page::sim::clipboard().writer = false;
  page::sim::clipboard().textAreaCopy = false;
  choose(-2);
  const std::string code = dungeon::encodeCardsCode({dungeon::ORSOLITE_CARD});
  EXPECT_EQ(heard(line("game.cards.codeNotCopied", {{"code", code}})), 1);
  page::sim::clipboard().writer = true;
  choose(-2);
  EXPECT_EQ(heard(line("game.cards.codeCopied", {{"code", code}})), 1);
}

TEST_F(TitleMenusTest, TheFullEditionOffersTheVelmoundCardsOnce) {
  // The store and the other edition's record have to be in place before begin(), because the offer
  // is made while the title first comes up. The record is written under the velmound: prefix,
  // apart from the active store's ambervault: keys.
  saves::activateStore(std::make_unique<saves::LocalStore>("ambervault:"));
  page::storageSet("velmound:" + std::string(saves::kGlobalKey),
                   R"({"schema":1,"items":[{"unlocked":true,"name":"Goblin Card","description":"","id":1,"type":1,)"
                   R"("unlockedObject":0},{"unlocked":true,"name":"Stones","description":"","id":107,"type":0,)"
                   R"("unlockedObject":0}]})");
  // Queued ahead of begin() for the same reason: the question is asked during startup.
  confirms.push_back(true);
  begin("full");
  settle();
  // The record holds two unlocked items but the question counts one. Accepting still brings both
  // ids, 1 and 107, as the next checks show.
  EXPECT_EQ(prompts, (std::vector<std::string>{line("game.cards.offerCards", {{"count", 1}})}));
  EXPECT_TRUE(game->unlockedList->isUnlocked(1));
  EXPECT_TRUE(game->unlockedList->isUnlocked(dungeon::STONES_CARD));
  // Spoken while the first screen came up, before the fixture's record starts.
  const auto& history = speech::speechManager().history().messages();
  const std::string brought = line("game.cards.brought", {{"cards", dungeon::describeKeyCards({1, 107})}});
  EXPECT_NE(std::find(history.begin(), history.end(), brought), history.end());
  EXPECT_TRUE(dungeon::velmoundCardsToOffer(*game->unlockedList).empty());
  // No reply is queued for this second opening, and the emptied record shows that the question is
  // not put again.
  prompts.clear();
  game->openMainMenu();
  settle();
  EXPECT_TRUE(prompts.empty());
}

TEST_F(TitleMenusTest, ScoreTabsSortByModeAndTurnWrapping) {
  begin("full");
  auto record = [](GameMode mode, double score, int32_t depth, std::string leader) {
    auto r = std::make_shared<dungeon::HighScore>();
    r->mode = mode;
    r->score = score;
    r->depth = depth;
    // Has to come before leader is moved from on the next line, or the details would lose the
    // name.
    r->scoreDetails = leader + " details";
    r->leader = std::move(leader);
    return r;
  };
  dungeon::HighScoreList list;
  list.add(record(GameMode::Campaign, 50, 2, "Low"));
  list.add(record(GameMode::Oubliette, 900, 3, "Shallow"));
  list.add(record(GameMode::Campaign, 70, 1, "High"));
  list.add(record(GameMode::Oubliette, 100, 5, "Deep"));
  auto names = [](const std::vector<menus::MenuItem>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.name);
    return out;
  };
  // This mode ranks by depth: Deep, at depth 5 with 100 points, stands above Shallow, at depth 3
  // with 900.
  EXPECT_EQ(names(menus::scoreTabRows(list, menus::ScoreTab::Oubliette)),
            (std::vector<std::string>{line("menus.scores.row", {{"rank", 1}, {"leader", "Deep"}}),
                                      line("menus.scores.row", {{"rank", 2}, {"leader", "Shallow"}})}));
  // The campaign ranks by score instead: High with 70 points leads Low with 50, although Low went
  // deeper.
  EXPECT_EQ(menus::scoresOf(list, menus::ScoreTab::Campaign).front()->leader, "High");
  // A mode without records still gives one row, with id -1, so the tab has something to speak.
  auto empty = menus::scoreTabRows(list, menus::ScoreTab::Velmound);
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].id, -1);
  EXPECT_EQ(empty[0].name, line("menus.scores.noVelmound"));

  choose(4);
  EXPECT_EQ(heard(line("menus.scores.none")), 1);
  *game->highScoreList = list;
  said.clear();
  choose(4);
  ASSERT_EQ(menu()->type, MenuType::BrowseHighScores);
  // Opened on the mode of the last record: the labyrinth.
  EXPECT_EQ(said.front(), line("menus.scores.tabs.oubliette"));
  EXPECT_EQ(menu()->items[0].name, line("menus.scores.row", {{"rank", 1}, {"leader", "Deep"}}));
  // Turning back from oubliette gives velmound. Two turns forward then pass oubliette again and
  // wrap round to campaign.
  menus::turnScoresTab(c(), *menu(), false);
  EXPECT_EQ(said.back(), line("menus.scores.tabs.velmound"));
  EXPECT_EQ(menu()->items[0].id, -1);
  menus::turnScoresTab(c(), *menu(), true);
  menus::turnScoresTab(c(), *menu(), true);
  EXPECT_EQ(said.back(), line("menus.scores.tabs.campaign"));
  said.clear();
  // Row 0 of the campaign tab is its best record, so the details heard must be those of High.
  choose(0);
  EXPECT_EQ(heard("High details"), 1);
  EXPECT_EQ(heard(line("game.score.copied")), 1);
}

TEST_F(TitleMenusTest, SavingFromTheOptionsClosesOnlyTheOptionsMenu) {
  begin();
  // The first pass is an ordinary save that leaves the run going; the second is a suspend-only
  // one, set up through hard mode, that ends it.
  for (bool suspendOnly : {false, true}) {
    game->gameActive = true;
    game->player->hardMode = suspendOnly;
    auto exploring = std::make_shared<menus::Menu>();
    game->setActiveMenu(exploring);
    // A suspend-only save ends the run at the title, as the run's end does.
    game->doSave.fill([this, suspendOnly]() -> core::Task<void> {
      if (suspendOnly) {
        game->gameActive = false;
        game->openMainMenu();
      }
      // Makes the lambda a coroutine, so it returns a task even in the pass where the body above
      // does nothing.
      co_return;
    });
    game->openOptionsMenu(exploring);
    ASSERT_EQ(menu()->type, MenuType::Options);
    // Held here because the active menu may be a different one after the save, and the check below
    // is about this one.
    auto options = menu();
    // Chosen without stepping the game: this party has no floor to explore.
    menu()->setSelection(0);
    game->doMenus();
    page::sim::runPending();
    EXPECT_FALSE(options->active) << suspendOnly;
    if (suspendOnly) {
      EXPECT_EQ(menu()->type, MenuType::Main);
      // The save has already opened the main menu when the options close, so closing whatever menu
      // is active at that moment would switch off the wrong one.
      EXPECT_TRUE(menu()->active);
    }
  }
}

}  // namespace
