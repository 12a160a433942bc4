// The boot in a plain browser and inside the host: when the game starts,
// what it says about the store and the speech, how it leaves, and the
// view flags on the page.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "boot/closing.h"
#include "boot/speech_keys.h"
#include "boot/start_game.h"
#include "boot_fixture.h"
#include "page/fields.h"
#include "page/focus.h"
#include "page/sim/host.h"
#include "page/sim/audio.h"
#include "page/sim/layout.h"
#include "page/sim/visibility.h"
#include "page/storage.h"
#include "saves/host_flags.h"
#include "saves/json_store.h"
#include "saves/key_value_store.h"
#include "saves/view_flags.h"

namespace {

// Boots the page on a simulated clock and checks what a player would meet: what is drawn, said,
// logged, stored and asked of the host. A test first scripts the host through useHost, answers and
// failures and hangs its hooks on onBuilt or the boot slots, then calls onModuleLoad, because the
// boot consults them as it runs. Work that waits on the host or the loop moves on when the clock
// is advanced, so expectations follow an advance unless the effect is immediate. The fixture's
// records (said, spokenByHost, commands, built) gather over a whole test, which is why some are
// cleared midway.
TEST_F(BootTest, InABrowserOneEnterOnTheShownStartButtonStartsOneGame) {
  boot::onModuleLoad();
  page::sim::advance(100);
  EXPECT_EQ(running(), nullptr);  // nothing starts by itself
  // Taken before any game exists, so the count after the exit can show that the game removed its
  // own listeners.
  int listenersAtLoad = page::sim::keyListenerCount();

  page::getElementById("start")->setHidden(true);
  page::sim::typeKey(key("Enter", "Enter"));
  page::sim::advance(100);
  EXPECT_EQ(running(), nullptr);  // Enter while Start is hidden does nothing

  page::getElementById("start")->setHidden(false);
  // The press and its click both arrive before the clock moves, so two requests to start are
  // pending at once. The single entry in built shows that they make one game.
  page::sim::keyDown(key("Enter", "Enter"));
  page::sim::clickByPlayer(element("start"));  // the browser's click for the same Enter
  page::sim::keyUp(key("Enter", "Enter"));
  page::sim::advance(100);
  ASSERT_NE(running(), nullptr);
  EXPECT_EQ(built.size(), 1u);
  EXPECT_TRUE(page::getElementById("start")->hidden());
  EXPECT_TRUE(page::getElementById("intro")->hidden());
  EXPECT_EQ(count(said, welcome()), 1);
  // Steps are counted by the loop, so more than three within 100 ms means it keeps running and
  // didn't stop after a first pass.
  EXPECT_GT(boot::bootPage().steps, 3);
  int listenersInGame = page::sim::keyListenerCount();

  // After the exit Start comes back, focused, and starts a new game with
  // no more listeners than the first.
  running()->exit();
  page::sim::advance(100);
  EXPECT_EQ(running(), nullptr);
  EXPECT_FALSE(page::getElementById("start")->hidden());
  EXPECT_EQ(page::activeElement(), element("start"));
  EXPECT_EQ(page::sim::keyListenerCount(), listenersAtLoad);
  double steps = boot::bootPage().steps;
  page::sim::advance(100);
  EXPECT_EQ(boot::bootPage().steps, steps);  // the loop stopped
  page::sim::clickByPlayer(element("start"));
  page::sim::advance(100);
  ASSERT_NE(running(), nullptr);
  EXPECT_EQ(built.size(), 2u);
  // Compared with the first game's count, not the count at load: a listener left behind by the
  // first game would make this one higher.
  EXPECT_EQ(page::sim::keyListenerCount(), listenersInGame);
  EXPECT_EQ(count(said, welcome()), 2);
}

TEST_F(BootTest, InsideTheHostTheGameStartsAtOnceAndSpeaksThroughTheHost) {
  useHost();
  boot::onModuleLoad();
  page::sim::advance(200);
  ASSERT_NE(running(), nullptr);
  EXPECT_EQ(count(spokenByHost, welcome()), 1);
  // The saves are asked for ahead of any other command, so whatever the boot reads afterwards
  // comes from the store it settled on.
  EXPECT_EQ(commands.front(), "storage_load");
  EXPECT_FALSE(page::getElementById("app")->attribute("inert"));
  EXPECT_FALSE(heard(text::text("game.save.folderUnreadable")));
}

TEST_F(BootTest, AnUnreadableFolderKeepsThePagesStorageAndIsSaidAtTheStart) {
  useHost();
  // Set before the load because the folder is read once during the boot; the text is the reason
  // the host would give.
  failures["storage_load"] = "Not a directory (os error 20)";
  boot::onModuleLoad();
  page::sim::advance(200);
  ASSERT_NE(running(), nullptr);
  EXPECT_TRUE(console("error", "The saves folder couldn't be read; keeping saves in the webview instead."));
  EXPECT_TRUE(heard(text::text("game.save.folderUnreadable")));
  // A write after the failed read shows where saves now go: the number 1 ends up in the page's
  // storage as the JSON text "1", under the store's prefix.
  saves::writeJson("probe", 1);
  EXPECT_EQ(page::storageGet(saves::storePrefix() + "probe"), "1");
}

TEST_F(BootTest, AFailedWriteIsLoggedAndSaid) {
  useHost();
  // Reading the folder still works here, so the host's store is in use and the trouble first
  // appears at a later write.
  failures["storage_write"] = "No space left on device (os error 28)";
  boot::onModuleLoad();
  page::sim::advance(200);
  ASSERT_NE(running(), nullptr);
  running()->setSpeakMode("screenreader");  // saves the preferences
  // The write is answered later, so its failure can be logged and spoken only once the clock has
  // moved.
  page::sim::advance(200);
  EXPECT_TRUE(console("error", "Couldn't write preferences: No space left on device (os error 28)"));
  EXPECT_TRUE(heard(text::text("game.save.diskWriteFailed", {{"reason", "No space left on device (os error 28)"}})));
}

TEST_F(BootTest, ACloseWhileAWriteHangsPutsTheRunAwayAndClosesAfterFiveSeconds) {
  useHost();
  int putAway = 0;
  // Must be in place before the load, since it is called with the game as that is built. The hook
  // counts its runs and leaves a new write behind, so the close itself creates the save it then
  // has to wait for.
  onBuilt = [&](game::Game& g) {
    g.putAway.fill([&]() -> core::Task<void> {
      ++putAway;
      saves::keyValueStore().set("AutoSave.sav", "run");
      co_return;
    });
  };
  boot::onModuleLoad();
  page::sim::advance(200);
  ASSERT_NE(running(), nullptr);
  // Slowing the host only now lets the boot's own commands finish quickly; done before the load,
  // the game would not be running after 200 ms.
  useHost(60000);  // from now on every command takes a minute
  std::shared_ptr<bool> closed = page::sim::requestHostClose();
  // No time has passed since the close was requested, so the run is put away at once and its write
  // has the whole limit to finish.
  EXPECT_EQ(putAway, 1);
  // The two advances bracket the limit: one millisecond short of it the window is still open, one
  // millisecond past it the window has closed, though the write needs a minute.
  page::sim::advance(boot::CLOSE_FLUSH_LIMIT_MS - 1);
  EXPECT_FALSE(*closed);
  page::sim::advance(2);
  EXPECT_TRUE(*closed);
  // Runs out the rest of the minute, so the slow answer arrives while the test's page still
  // exists.
  page::sim::advance(60000);
}

TEST_F(BootTest, APutAwayThatThrowsIsLoggedAndTheCloseGoesOn) {
  useHost();
  onBuilt = [&](game::Game& g) {
    g.putAway.fill([]() -> core::Task<void> {
      throw std::runtime_error("the run is broken");
      // Never reached, but it makes the lambda a coroutine: the exception is then thrown in the
      // task's body. Without it this would be an ordinary function throwing at the call, before
      // any task existed.
      co_return;
    });
  };
  boot::onModuleLoad();
  page::sim::advance(200);
  std::shared_ptr<bool> closed = page::sim::requestHostClose();
  // Ten milliseconds are far below the five-second limit, so the window closes because the failure
  // was handled, not because the wait ran out.
  page::sim::advance(10);
  EXPECT_TRUE(console("error", "Saving on close failed: the run is broken"));
  EXPECT_TRUE(*closed);
}

TEST_F(BootTest, BothNativeSpeechWarningsLeaveThePagesOwnSpeech) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> answers, failures;
    const char* warning;
  };
  // The two ways to have no native voice: in the first speech_info succeeds but names no backend
  // and no screen reader, in the second the command itself fails and its reason is appended to the
  // warning.
  const Case cases[] = {
      {"no voice", {{"speech_info", R"({"backend":null,"screenReader":false})"}}, {},
       "The shell found no screen reader and no system voice; speaking as the browser does."},
      {"no speech", {}, {{"speech_info", "the speech thread has stopped"}},
       "The shell has no speech; speaking as the browser does. the speech thread has stopped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // gtest runs SetUp once per test, not per case, so the loop resets the global state and calls
    // it again by hand.
    resetGlobalState();
    SetUp();
    said.clear();
    spokenByHost.clear();
    // Assigned whole, not merged, so the first case's scripted answer is gone when the second case
    // runs.
    answers = c.answers;
    failures = c.failures;
    useHost();
    boot::onModuleLoad();
    page::sim::advance(200);
    ASSERT_NE(running(), nullptr);
    EXPECT_TRUE(console("warn", c.warning));
    EXPECT_EQ(speech::speechManager().native(), nullptr);
    EXPECT_TRUE(heard(welcome()));
    EXPECT_TRUE(spokenByHost.empty());
  }
}

TEST_F(BootTest, AnInitializeThatThrowsCrashesAndTheLoopNeverStarts) {
  int steps = 0;
  onBuilt = [&](game::Game& g) {
    // Throws while the game is being initialized, before its first step.
    g.startAmbience.fill([](double, double, double, double, double) { throw std::runtime_error("no wind"); });
    // Counts steps from inside the game; together with the page's own counter it shows that
    // neither side of the loop ran after the crash.
    g.advanceEncounter.fill([&](double) { ++steps; });
  };
  boot::onModuleLoad();
  page::sim::clickByPlayer(element("start"));
  page::sim::advance(3000);
  EXPECT_TRUE(console("error", std::string(saves::EDITION_TITLE) + " crashed: no wind"));
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(boot::bootPage().steps, 0);
  EXPECT_TRUE(heard(text::text("game.crash.closing")));
  EXPECT_EQ(running(), nullptr);
  EXPECT_FALSE(page::getElementById("start")->hidden());  // a plain browser offers a new start
}

TEST_F(BootTest, AWindowThatWillNotCloseStartsOver) {
  useHost();
  // In the host an exit closes the window through this command, so its failure leaves a window
  // with no game in it.
  failures["plugin:window|destroy"] = "the window is gone";
  boot::onModuleLoad();
  page::sim::advance(200);
  ASSERT_EQ(built.size(), 1u);
  running()->exit();
  page::sim::advance(200);
  EXPECT_TRUE(console("error", "The app couldn't close; starting over. the window is gone"));
  // No Start click came in between: the boot built the second game by itself.
  EXPECT_EQ(built.size(), 2u);
  ASSERT_NE(running(), nullptr);

  // With the failure gone the same exit succeeds. The command has then been sent twice, once
  // refused and once accepted, and built stays at two because no third game follows.
  failures.clear();
  running()->exit();
  page::sim::advance(200);
  EXPECT_EQ(count(commands, "plugin:window|destroy"), 2);
  EXPECT_EQ(built.size(), 2u);
}

TEST_F(BootTest, ViewFlagsShapeThePageAndTheBoxesChangeThem) {
  // The traits decide the view's default, so they are set before the load.
  page::sim::setHostTraits(page::hostTraitsFor("linux"));
  boot::onModuleLoad();
  // View off: the panel hidden, one column, the first-person option hidden.
  EXPECT_TRUE(page::getElementById("view-panel")->hidden());
  EXPECT_TRUE(page::getElementById("stage")->hasClass("no-view"));
  EXPECT_TRUE(optionOf("first-person").hidden());
  EXPECT_FALSE(page::fieldChecked(element("show-view")));
  // The box stays checked although its option is hidden: the first-person flag is kept apart from
  // the view flag and survives the view being off.
  EXPECT_TRUE(page::fieldChecked(element("first-person")));

  // Focused first, so that finding no active element at the end proves the focus was dropped and
  // not that it was never there.
  page::focusElement(element("show-view"));
  page::sim::checkByPlayer(element("show-view"), true);
  EXPECT_TRUE(saves::viewFlags().view);
  EXPECT_EQ(page::storageGet(saves::storePrefix() + "view"), "1");
  EXPECT_FALSE(page::getElementById("view-panel")->hidden());
  EXPECT_FALSE(page::getElementById("stage")->hasClass("no-view"));
  EXPECT_FALSE(optionOf("first-person").hidden());
  EXPECT_EQ(page::activeElement(), std::nullopt);  // the box lets the focus go
}

}  // namespace

namespace {

// Starts a game and lets the opening lines finish, so a test begins in silence with the welcome
// and the main menu's title already in the speech history. The tests lean on both: silence decides
// whether a skip key is taken, and the history decides where a step lands.
class SpeechKeysTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    boot::onModuleLoad();
    page::sim::clickByPlayer(element("start"));
    page::sim::advance(1000);  // the welcome has been spoken
    ASSERT_NE(running(), nullptr);
  }
  // The opening bracket steps to older lines and the closing one to newer; Ctrl with the opening
  // bracket jumps to the oldest.
  static page::sim::SimKey bracket(bool open, bool ctrl = false) {
    return key(open ? "BracketLeft" : "BracketRight", open ? "[" : "]", ctrl);
  }
  // Counts the wall sound's fetches since the simulation was reset. The total only grows, so a
  // bump is seen by comparing it before and after a key. A match adds 1 because the comparison is
  // a bool.
  int walkWalls() const {
    int n = 0;
    for (const auto& url : page::sim::audioFetches()) n += url.find("WalkWall") != std::string::npos;
    return n;
  }
};

TEST_F(SpeechKeysTest, TheSkipKeyIsTakenOnlyWhenItSkipsSomething) {
  page::sim::KeyOutcome silent = page::sim::keyDown(key("ControlLeft", "Control", true));
  page::sim::keyUp(key("ControlLeft", "Control"));
  EXPECT_TRUE(silent.reachedBubble);  // the game hears it
  page::sim::advance(50);             // and skips nothing with it

  speech::speechManager().speak("A line long enough to skip.");
  // One millisecond lets the line begin; the skip key is taken only while something is speaking.
  page::sim::advance(1);
  ASSERT_TRUE(speech::speechManager().speaking());
  page::sim::KeyOutcome skipping = page::sim::keyDown(key("ControlLeft", "Control", true));
  page::sim::keyUp(key("ControlLeft", "Control"));
  EXPECT_TRUE(skipping.defaultPrevented);
  EXPECT_FALSE(skipping.reachedBubble);
  page::sim::advance(1);
  EXPECT_FALSE(speech::speechManager().speaking());
}

TEST_F(SpeechKeysTest, HistoryKeysStepOncePerPressOrPerRepeatByKindAndBumpTheEnds) {
  for (const char* line : {"one", "two", "three"}) speech::speechManager().speak(line);
  page::sim::advance(1000);
  said.clear();
  // The oldest is a press action: held, it steps once.
  page::sim::typeKey(bracket(true, true), 3);
  EXPECT_EQ(said, (std::vector<std::string>{welcome()}));
  // Older at the oldest bumps the wall; the key never reaches the game.
  int walls = walkWalls();
  page::sim::KeyOutcome edge = page::sim::keyDown(bracket(true));
  page::sim::keyUp(bracket(true));
  page::sim::advance(1);
  EXPECT_TRUE(edge.defaultPrevented);
  EXPECT_FALSE(edge.reachedBubble);
  EXPECT_GT(walkWalls(), walls);
  // Newer is a repeat action: each repeat steps on.
  said.clear();
  // The history reads welcome, menu title, one, two, three, and the cursor stands on the welcome.
  // The press steps to the title and the single repeat to "one".
  page::sim::typeKey(bracket(false), 1);
  // The title's main menu was named after the welcome.
  EXPECT_EQ(said, (std::vector<std::string>{text::text("game.mainMenu.title"), "one"}));

  // With a modal open the keys are the modal's.
  std::function<void()> close = openModal();
  said.clear();
  page::sim::keyDown(bracket(false));
  EXPECT_TRUE(said.empty());
  close();
}

TEST_F(SpeechKeysTest, ThePadSinkSkipsFirstThenOffersTheModal) {
  // Nothing speaking and no modal: South is not taken, so the game selects
  // with it.
  EXPECT_FALSE(boot::padSink("Pad:South"));
  speech::speechManager().speak("A line long enough to skip.");
  page::sim::advance(1);
  EXPECT_TRUE(boot::padSink("Pad:South"));  // it skipped, and only that
  // Nothing is speaking any more, so the next button can't be used up by a skip and goes to the
  // modal.
  page::sim::advance(1000);
  std::vector<std::string> heardByModal;
  std::function<void()> close = openModal(&heardByModal);
  EXPECT_TRUE(boot::padSink("Pad:North"));
  EXPECT_FALSE(heardByModal.empty());
  close();
  EXPECT_FALSE(boot::padSink("Pad:North"));
}

}  // namespace

namespace {

TEST_F(BootTest, InDirectPlayThePageKeepsNothingForTheScreenReaderToRead) {
  useHost();
  // Set before the load, because the app is made inert during it, ahead of the host's answer about
  // speech.
  page::sim::setHostTraits(page::hostTraitsFor("macos"));  // the host's voice speaks at once there
  boot::onModuleLoad();
  EXPECT_TRUE(page::getElementById("app")->attribute("inert"));
  // Held before they go: a removed element is no longer found by its id.
  std::vector<std::pair<const char*, page::Element>> going;
  for (const char* id : {"game-interface", "modal-root", "direct-touch-offer", "start", "intro", "live",
                         "show-view-option", "first-person-option"}) {
    std::optional<page::Element> e = page::getElementById(id);
    ASSERT_TRUE(e) << id;
    going.emplace_back(id, *e);
  }
  page::sim::advance(300);
  ASSERT_NE(running(), nullptr);
  ASSERT_TRUE(speech::speechManager().directPlay());
  for (const auto& [id, e] : going) EXPECT_FALSE(e.connected()) << id;
  EXPECT_FALSE(page::getElementById("status")->attribute("role"));
  EXPECT_FALSE(page::getElementById("transcript")->attribute("tabindex"));
  EXPECT_EQ(page::getElementById("app")->attribute("aria-hidden"), "true");
  // built records interfaces, not games: a game is running here and the list is still empty.
  EXPECT_TRUE(built.empty());  // no game interface in direct play
}

TEST_F(BootTest, WithoutTheHostsVoiceTheInertAppIsLiftedAtTheStart) {
  useHost();
  failures["speech_info"] = "the speech thread has stopped";
  page::sim::setHostTraits(page::hostTraitsFor("macos"));
  boot::onModuleLoad();
  // Still inert at this point, since the failure of speech_info isn't known until the clock moves;
  // the start then lifts it and keeps the live region.
  EXPECT_TRUE(page::getElementById("app")->attribute("inert"));
  page::sim::advance(300);
  ASSERT_NE(running(), nullptr);
  EXPECT_FALSE(page::getElementById("app")->attribute("inert"));
  EXPECT_TRUE(element("live").connected());
}

TEST_F(BootTest, HidingThePagePutsTheRunAwayAndShowingItBringsItBack) {
  page::sim::setHostTraits(page::hostTraitsFor("ios"));  // where the audio rests while hidden
  int away = 0, back = 0, paused = 0, resumed = 0;
  onBuilt = [&](game::Game& g) {
    g.putAway.fill([&]() -> core::Task<void> {
      ++away;
      co_return;
    });
    g.cameBack.fill([&] { ++back; });
  };
  // Reports music as playing, so that hiding the page has something to pause.
  boot::bootSlots().musicPlaying.fill([] { return true; });
  boot::bootSlots().pauseMusic.fill([&] { ++paused; });
  boot::bootSlots().resumeMusic.fill([&] { ++resumed; });
  boot::onModuleLoad();
  page::sim::clickByPlayer(element("start"));
  page::sim::advance(300);
  ASSERT_NE(running(), nullptr);
  page::sim::setPageHidden(true);
  // Checked without advancing the clock: the run is put away while the page's event is still being
  // handled.
  EXPECT_EQ(away, 1);
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(page::audio::contextState(), "suspended");
  page::sim::setPageHidden(false);
  EXPECT_EQ(back, 1);
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(page::audio::contextState(), "running");
  // A page that goes away altogether is a separate event from one that is hidden, and it puts the
  // run away as well.
  page::sim::hidePage();
  EXPECT_EQ(away, 2);
}

}  // namespace

namespace {

// Stands in for the drawn picture and records the sizes it is given. The list belongs to the test
// and is reached through a plain pointer, so it has to outlive any call to fit.
struct FakePicture : ui::DungeonPicture {
  std::vector<std::pair<double, double>>* fits;
  bool enabled = false, firstPerson = false;
  explicit FakePicture(std::vector<std::pair<double, double>>* f) : fits(f) {}
  void setEnabled(bool on) override { enabled = on; }
  void setFirstPerson(bool on) override { firstPerson = on; }
  void fit(double width, double height) override { fits->emplace_back(width, height); }
  void handleInput(game::Game&) override {}
  void paint(game::Game&) override {}
};

TEST_F(BootTest, ThePictureIsFittedToItsPanelAndInTouchPlayToTheStageLessItsRows) {
  struct Case {
    const char* what;
    bool touch;
    page::Box panel;
    double innerHeight, stageHeight;
    std::optional<double> rem;
    std::optional<std::pair<double, double>> fit;
  };
  // Tall: 800 less the panel's top of 100 leaves 700, and the fit is 24 less, 676. Short: 342
  // exceeds the 200 left below the panel, so the remaining height isn't the sole measure. Touch:
  // the stage's 900 less 10.25 font sizes, so 900 - 205 = 695 at 20 px. With no font size 16 px is
  // assumed, giving 900 - 164 = 736.
  const Case cases[] = {
      {"a tall window", false, {0, 100, 500, 300}, 800, 0, 16, std::pair(500.0, 676.0)},
      {"a short window", false, {0, 300, 500, 300}, 500, 0, 16, std::pair(500.0, 342.0)},
      {"touch play", true, {0, 0, 400, 300}, 800, 900, 20, std::pair(400.0, 695.0)},
      {"touch play, no font size", true, {0, 0, 400, 300}, 800, 900, std::nullopt, std::pair(400.0, 736.0)},
      {"a panel of no width", false, {0, 100, 0, 300}, 800, 0, 16, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetGlobalState();
    SetUp();
    std::vector<std::pair<double, double>> fits;
    boot::bootSlots().createDungeonView.fill(
        [&](ui::DungeonViewOptions) { return std::make_unique<FakePicture>(&fits); });
    // Stored before the load so the boot finds the view switched on and the picture enabled.
    page::storageSet(saves::storePrefix() + "view", "1");
    saves::setTouchPlay(c.touch);
    page::sim::setElementBox("view-panel", c.panel);
    page::sim::setElementBox("stage", {0, 0, 800, c.stageHeight});
    page::sim::setWindowInnerHeight(c.innerHeight);
    page::sim::setRootFontSize(c.rem);
    boot::onModuleLoad();
    auto* picture = static_cast<FakePicture*>(boot::bootPage().picture.get());
    EXPECT_TRUE(picture->enabled);
    // Drops sizes recorded during the boot, so what follows comes from the resize alone. For a
    // panel of no width the list must then stay empty.
    fits.clear();
    page::sim::resizePage();
    if (c.fit) {
      ASSERT_FALSE(fits.empty());
      EXPECT_EQ(fits.back(), *c.fit);
    } else {
      EXPECT_TRUE(fits.empty());
    }
  }
}

}  // namespace
