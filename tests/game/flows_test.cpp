// Long flows that hold the game's input, and the crash path that ends the
// game once however often it is reached.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/flow.h"
#include "core/signal.h"
#include "game_fixture.h"
#include "page/sim/sim.h"
#include "saves/edition.h"
#include "saves/status_flags.h"

namespace {

// Adds one for each error line that contains the part, so a crash reported twice would give 2 and
// fail the checks for exactly one.
int consoleErrorsWith(const std::string& part) {
  int n = 0;
  for (const auto& l : page::sim::consoleLines()) n += l.level == "error" && l.text.find(part) != std::string::npos;
  return n;
}

TEST_F(GameTest, InputComesBackOnlyWhenTheLastOfTwoOverlappingFlowsSettles) {
  started();
  core::Signal first, second;
  // The flow waits on its own copy of the signal, and settling the test's copy still wakes it.
  core::Task<void> a = game->runBlocking([first]() -> core::Task<void> { co_await first; });
  core::Task<void> b = game->runBlocking([second]() -> core::Task<void> { co_await second; });
  EXPECT_TRUE(game->inputDisabled);
  EXPECT_EQ(game->blockingDepth, 2);
  first.settle();
  page::sim::advance(1);
  EXPECT_TRUE(a.done());
  // One flow is done but the other still holds the input, so a plain on and off switch would
  // release it too early here.
  EXPECT_TRUE(game->inputDisabled);
  second.settle();
  page::sim::advance(1);
  EXPECT_FALSE(game->inputDisabled);
  EXPECT_EQ(game->blockingDepth, 0);
}

TEST_F(GameTest, AFailingFlowCrashesTheGameOnceAndExitsOnce) {
  struct Case {
    const char* what;
    bool blocking;  // through runBlocking, or started and not awaited
  };
  for (const Case& c : {Case{"a blocking flow", true}, Case{"a flow nobody awaits", false}}) {
    SCOPED_TRACE(c.what);
    // The test framework calls SetUp once per test, so the second round has to reset the globals
    // and set the page up again by hand.
    resetGlobalState();
    SetUp();
    said.clear();
    started();
    int exits = 0, logs = 0;
    game->onExit = [&] { ++exits; };
    game->crashLog.fill([&](std::string message, std::string version, std::string edition) {
      ++logs;
      EXPECT_EQ(message, "the rope broke");
      EXPECT_EQ(version, "2.0.78");
      EXPECT_EQ(edition, saves::EDITION);
    });
    // The sleep makes the exception come from a resumed flow and not from the call that started
    // it.
    auto failing = []() -> core::Task<void> {
      co_await core::sleep(50);
      throw std::runtime_error("the rope broke");
    };
    if (c.blocking) {
      core::detach(game->runBlocking(failing));
    } else {
      game->startFlow(failing());
    }
    // This passes the throw at 50 ms but leaves the spoken lines unfinished, so the crash is
    // already logged while the exit is still to come.
    page::sim::advance(60);
    EXPECT_EQ(consoleErrorsWith(std::string(saves::EDITION_TITLE) + " crashed: the rope broke"), 1);
    EXPECT_EQ(logs, 1);
    EXPECT_TRUE(saves::StatusFlags::crashed());
    EXPECT_FALSE(game->inputDisabled);
    EXPECT_EQ(exits, 0);  // not before the closing line has been spoken
    page::sim::advance(2000);
    EXPECT_EQ(said, (std::vector<std::string>{line("game.crash.error", {{"message", "the rope broke"}}),
                                              line("game.crash.closing")}));
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(game->exited);
    // Once the game has exited, a further crash or exit must change neither count.
    game->crash("again");
    game->exit();
    page::sim::advance(2000);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(logs, 1);
    // The hooks refer to exits and logs, which end with this round, so the fixture lets go of its
    // game first.
    game.reset();
  }
}

TEST_F(GameTest, AStepThatAlwaysThrowsCrashesOnce) {
  started();
  int exits = 0, stops = 0;
  game->onExit = [&] { ++exits; };
  game->stopSounds.fill([&] { ++stops; });
  game->advanceEncounter.fill([](double) { throw std::runtime_error("broken battle"); });
  // 180 steps of a sixtieth of a second make three seconds, time enough for the crash to be spoken
  // and the exit to follow.
  for (int i = 0; i < 180; ++i) step();
  EXPECT_EQ(consoleErrorsWith(" crashed: broken battle"), 1);
  EXPECT_EQ(heard(line("game.crash.error", {{"message", "broken battle"}})), 1);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(stops, 1);
}

}  // namespace
