// The game's step: the intro and the first screen, the busy gate that holds
// whole steps, the defeat check and the leader notice.
#include <gtest/gtest.h>

#include "actors/actor.h"
#include "actors/player.h"
#include "game/busy_delay.h"
#include "game_fixture.h"
#include "magic/spell_tracker.h"
#include "page/clock.h"
#include "saves/edition.h"
#include "saves/json_store.h"
#include "saves/status_flags.h"

namespace {

std::string welcome() {
  return text::text("game.welcome", {{"title", std::string(saves::EDITION_TITLE)}, {"version", "2.0.78"}});
}

TEST_F(GameTest, TheIntroPlaysOnceWithMusicOnAndHoldsTheWelcome) {
  struct Case {
    const char* what;
    bool musicOff;
    bool heardBefore;
    bool plays;
  };
  const Case cases[] = {
      {"first start, music on", false, false, true},
      {"first start, music off", true, false, false},
      {"a later start, music on", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetGlobalState();
    SetUp();
    said.clear();
    if (c.musicOff) saves::writeJson("preferences", {{"backgroundMusicOff", true}});
    if (c.heardBefore) saves::StatusFlags::setIntroHeard(true);
    build();
    bool playing = false;
    int introPlays = 0, mainMenus = 0, moves = 0;
    game->playIntroTrack.fill([&] {
      ++introPlays;
      playing = true;
    });
    game->musicPlaying.fill([&] { return playing; });
    game->openMainMenu.fill([&] { ++mainMenus; });
    game->moveKey.fill([&](Direction) { ++moves; });
    game->initialize();
    EXPECT_EQ(introPlays, c.plays ? 1 : 0);
    EXPECT_TRUE(saves::StatusFlags::introHeard() || c.musicOff);
    step();
    if (c.plays) {
      // While the intro plays no key but select does anything.
      type(key("ArrowUp", "ArrowUp"));
      type(key("KeyS", "s"));
      step(3);
      EXPECT_EQ(heard(welcome()), 0);
      EXPECT_EQ(moves, 0);
      type(key("Enter", "Enter"));
      step();
    }
    EXPECT_EQ(heard(welcome()), 1);
    EXPECT_EQ(mainMenus, 1);
    EXPECT_FALSE(game->playingIntro);
    type(key("ArrowUp", "ArrowUp"));
    step();
    EXPECT_EQ(moves, 1);
    game.reset();
  }
}

TEST_F(GameTest, TheIntroAlsoEndsWhenItsTrackDoes) {
  build();
  bool playing = false;
  game->playIntroTrack.fill([&] { playing = true; });
  game->musicPlaying.fill([&] { return playing; });
  game->initialize();
  step(10);
  EXPECT_EQ(heard(welcome()), 0);
  playing = false;
  step();
  EXPECT_EQ(heard(welcome()), 1);
}

TEST_F(GameTest, AReplayedIntroWithMusicOffMutesTheMusicAgainAfterwards) {
  started();
  bool playing = false, muted = true;
  std::vector<std::string> music;
  game->playIntroTrack.fill([&] {
    music.push_back("intro");
    playing = true;
  });
  game->playTitleTrack.fill([&] { music.push_back("title"); });
  game->musicPlaying.fill([&] { return playing; });
  game->musicMuted.fill([&] { return muted; });
  game->setMusicMuted.fill([&](bool on) {
    muted = on;
    music.push_back(on ? "mute" : "unmute");
  });
  game->replayIntroduction();
  step(3);
  EXPECT_EQ(music, (std::vector<std::string>{"intro", "unmute"}));
  playing = false;
  step();
  EXPECT_EQ(music, (std::vector<std::string>{"intro", "unmute", "title", "mute"}));
  EXPECT_TRUE(muted);
  EXPECT_EQ(heard(welcome()), 0);  // a replay ends in the menu, not the welcome
}

TEST_F(GameTest, PausesAddUpAndExtendTheHoldFromItsEnd) {
  started();
  double t = page::now();
  game::addBusyDelay(300);
  game::addBusyDelay(300);
  step();
  EXPECT_DOUBLE_EQ(game->busyUntil, t + 600);
  page::sim::advance(100 - kStep);
  double later = page::now();
  game::addBusyDelay(200);
  step();
  EXPECT_DOUBLE_EQ(game->busyUntil, t + 800);
  EXPECT_LT(later, game->busyUntil);
  // A pause asked for after the hold has ended starts from now.
  page::sim::advance(1000);
  double now = page::now();
  game::addBusyDelay(50);
  step();
  EXPECT_DOUBLE_EQ(game->busyUntil, now + 50);
}

TEST_F(GameTest, AKeyPressedInAHeldStepIsLostAndActsOnceTheGateOpens) {
  started();
  game->gameActive = true;
  int locations = 0;
  game->doLocation.fill([&] { ++locations; });
  game::addBusyDelay(200);
  step();
  type(key("KeyL", "l"));
  step();
  EXPECT_EQ(locations, 0);
  step(15);  // the hold ends; the lost press does not come back
  EXPECT_EQ(locations, 0);
  type(key("KeyL", "l"));
  step();
  EXPECT_EQ(locations, 1);

  // A blocking line holds the steps the same way until it has been spoken.
  speech::speechManager().speakBlocking("A long narration.");
  type(key("KeyL", "l"));
  step();
  EXPECT_EQ(locations, 1);
  step(20);
  EXPECT_FALSE(speech::speechManager().blockingBusy());
  type(key("KeyL", "l"));
  step();
  EXPECT_EQ(locations, 2);
}

TEST_F(GameTest, DefeatIsCheckedOnlyDuringARunAndEndsItOnce) {
  started();
  int ends = 0, inactive = 0;
  game->partyDefeated.fill([] { return true; });
  game->markEncounterInactive.fill([&] { ++inactive; });
  game->endGame.fill([&]() -> core::Task<void> {
    ++ends;
    game->gameEnded = true;
    co_return;
  });
  step(5);  // at the title: no party to lose
  EXPECT_EQ(ends, 0);
  game->gameActive = true;
  step(5);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(inactive, 1);
  EXPECT_EQ(heard(line("game.defeat.defeated")), 1);
}

// The party's own answers, with no stand-ins: a hero the player drives, or
// one a charm forces to act, keeps the party standing; the last one dying of
// a condition outside battle ends the run with its own line.
TEST_F(GameTest, ThePartyFallsWhenNoPlayableHeroLivesAndAConditionCanEndTheRun) {
  started();
  int ends = 0;
  game->endGame.fill([&]() -> core::Task<void> {
    ++ends;
    game->gameEnded = true;
    co_return;
  });
  auto hero = [](bool dead, bool aiOnly, bool forced) {
    auto a = actors::defaultHuman();
    a->dead = dead;
    a->aiOnly = aiOnly;
    a->forcedAI = forced;
    return a;
  };
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<actors::Actor>> party;
    bool defeated;
  };
  const Case cases[] = {
      {"a living hero", {hero(false, false, false)}, false},
      {"only a dead hero and its pet", {hero(true, false, false), hero(false, true, false)}, true},
      {"a charmed hero still fights", {hero(true, false, false), hero(false, true, true)}, false},
      {"nobody", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game->player->hero = c.party;
    EXPECT_EQ(game->partyDefeated(), c.defeated);
    EXPECT_EQ(game->everyHeroDefeated(), c.defeated);
  }
  game->player->hero = {hero(true, false, false)};
  magic::SpellTrackerEventArgs died;
  died.host = game->player->hero[0];
  magic::spellTracker().actorDiedFromCondition.notify(magic::spellTracker(), died);
  EXPECT_EQ(heard(line("game.defeat.endingGame")), 1);
  EXPECT_EQ(ends, 1);
}

TEST_F(GameTest, OnlyALaterChangeToALeaderWhoFightsAloneIsAnnounced) {
  started();
  std::optional<game::LeaderInfo> leader;
  game->leader.fill([&] { return leader; });
  leader = game::LeaderInfo{"run1", "7", " Ann ", true};
  step();  // the run's first leader
  leader = game::LeaderInfo{"run1", "8", " Bo ", true};
  step();
  leader = game::LeaderInfo{"run1", "9", "Cy", false};  // not alone: not announced
  step();
  leader = game::LeaderInfo{"run2", "3", "Di", true};  // another run's first
  step();
  leader = std::nullopt;  // no leader: nothing changes
  step();
  leader = game::LeaderInfo{"run2", "3", "Di", true};
  step();
  EXPECT_EQ(said, (std::vector<std::string>{line("explore.newLeader", {{"name", "Bo"}})}));
}

}  // namespace
