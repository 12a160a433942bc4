/*
 * Drives the real service loop on its own thread through the client functions, with a scripted
 * library behind it. A test adds backends, starts the thread, sends requests and compares the
 * replies, the library's call log and the captured log messages. Requests are answered one at a
 * time and the client waits for the reply, so a test may read the logs or edit a script between
 * two calls. The tests at the end check the shutdown limit, the channel and the mode names without
 * that thread.
 */
#include "speech/service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "fake_library.h"
#include "log/log.h"
#include "speech/client.h"

namespace speech {
namespace {

using testing::FakeLibrary;
namespace f = feature;

// Has neither kOutput nor kAvailable: text goes out through speak, and a system voice is chosen
// without being marked as available.
constexpr uint32_t kSynthFeatures = f::kIsSpeaking | f::kStop | f::kVolume | f::kRate | f::kPitch |
                                    f::kRefreshVoices | f::kCurrentVoice | f::kSetVoice;

// Holds the scripted library, the client handle and the service thread. Tests add their first
// backends before start(), and what the service logs is collected as "LEVEL message" lines.
class SpeechServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hostlog::setSink([this](hostlog::Level level, std::string_view, std::string_view message) {
      std::lock_guard lock(logMutex);
      logged.push_back((level == hostlog::Level::Warn ? "WARN " : level == hostlog::Level::Error ? "ERROR " : "INFO ") +
                       std::string(message));
    });
  }
  void TearDown() override {
    // Joinable means that start() ran and the test did not join by itself. Shutdown makes run
    // return, without which the join would wait forever, and a thread left unjoined would end the
    // program when destroyed.
    if (thread.joinable()) {
      shutdown(speech, std::chrono::seconds(5));
      thread.join();
    }
    // The sink points into this fixture, so it is removed before the fixture goes, and after the
    // join, when the service can no longer log.
    hostlog::setSink({});
  }
  void start() {
    auto [sender, receiver] = makeChannel<SpeechRequest>();
    speech.sender = std::move(sender);
    // The receiver is moved into the thread, which becomes its sole owner; mutable is what allows
    // the lambda to move it on into run.
    thread = std::thread([this, r = std::move(receiver)]() mutable { run(library, std::move(r)); });
  }
  std::vector<std::string> logLines() {
    // The speech thread appends to the same list, so the lines are copied under the lock and
    // examined outside it.
    std::lock_guard lock(logMutex);
    return logged;
  }
  long countLog(const std::string& line) {
    auto lines = logLines();
    return std::count(lines.begin(), lines.end(), line);
  }

  FakeLibrary library;
  Speech speech;
  std::thread thread;
  std::mutex logMutex;
  std::vector<std::string> logged;
};

// Without a name the voicing asks for the voice the backend reported as its current one.
Voicing voicing(double rate, double pitch, double volume, std::optional<std::string> name = std::nullopt) {
  return {rate, pitch, volume, std::move(name)};
}

TEST(SpeechVoicing, ConvertsThePageRangesToTheLibrarys) {
  // Each page value goes through both conversions. 25 as a rate is clamped to 10 and gives (10 +
  // 10) / 20 = 1, while as a volume it gives 25 / 100 = 0.25.
  struct Case { double page, rate, volume; };
  for (const Case& c : {Case{2, 0.6, 0.02}, Case{-10, 0, 0}, Case{10, 1, 0.1}, Case{25, 1, 0.25},
                        Case{-25, 0, 0}, Case{0, 0.5, 0}, Case{100, 1, 1}, Case{150, 1, 1}, Case{50, 1, 0.5}}) {
    EXPECT_DOUBLE_EQ(libraryRate(c.page), c.rate) << c.page;
    EXPECT_DOUBLE_EQ(libraryVolume(c.page), c.volume) << c.page;
  }
}

TEST(SpeechText, ControlCharactersBecomeSpaces) {
  // The length 7 is needed because the text holds a NUL, which would otherwise end it. The literal
  // is split after \x7f so that the c is not read as another hex digit. The two control characters
  // between b and c give two spaces, as runs are not merged.
  EXPECT_EQ(cleanSpeechText(std::string("a\0b\x01\x7f" "c\n", 7)), "a b  c ");
  // The bytes of a UTF-8 letter are above 0x7f and must pass unchanged.
  EXPECT_EQ(cleanSpeechText("caf\xC3\xA9"), "caf\xC3\xA9");
}

TEST_F(SpeechServiceTest, SetsTheVoicingOnlyWhenItChanges) {
  auto& synth = library.add(BackendId::SpeechDispatcher, "Speech Dispatcher", kSynthFeatures);
  synth.voices = {{"Anna", "de", "anna-id"}, {"Bert", "en", "bert-id"}};
  synth.current = {"Default", "en", "default-id"};
  start();

  speak(speech, "one", SpeechMode::Synth, voicing(2, 0, 100));
  auto first = library.takeLog();
  // Only the last five lines are compared, since the first request also logs the library's start
  // and the choosing of the backend.
  EXPECT_EQ(std::vector<std::string>(first.end() - 5, first.end()),
            (std::vector<std::string>{"Speech Dispatcher setRate 0.6", "Speech Dispatcher setPitch 0.5",
                                      "Speech Dispatcher setVolume 1.0", "Speech Dispatcher setVoice default-id",
                                      "Speech Dispatcher speak one"}));

  // The same voicing again reaches no setter, so the speak line stands alone.
  speak(speech, "two", SpeechMode::Synth, voicing(2, 0, 100));
  EXPECT_EQ(library.takeLog(), (std::vector<std::string>{"Speech Dispatcher speak two"}));

  // A changed voice name alone runs every setter again.
  speak(speech, "three", SpeechMode::Synth, voicing(2, 0, 100, "Bert"));
  EXPECT_EQ(library.takeLog(),
            (std::vector<std::string>{"Speech Dispatcher setRate 0.6", "Speech Dispatcher setPitch 0.5",
                                      "Speech Dispatcher setVolume 1.0", "Speech Dispatcher setVoice bert-id",
                                      "Speech Dispatcher speak three"}));

  // A name no voice has sets no voice, and is recorded as applied.
  speak(speech, "four", SpeechMode::Synth, voicing(2, 0, 100, "Nobody"));
  auto fourth = library.takeLog();
  // The rest of the voicing may be set again here; what counts is that no setVoice is among the
  // calls.
  EXPECT_EQ(std::count_if(fourth.begin(), fourth.end(), [](auto& l) { return l.find("setVoice") != std::string::npos; }), 0);
  speak(speech, "five", SpeechMode::Synth, voicing(2, 0, 100, "Nobody"));
  EXPECT_EQ(library.takeLog(), (std::vector<std::string>{"Speech Dispatcher speak five"}));
}

TEST_F(SpeechServiceTest, FailedSettersWarnAndAreNotRetriedUntilTheVoicingChanges) {
  // Only rate and pitch are offered, so no other setter is called and each of the two gives one
  // warning. The refusals do not stop the text from being spoken.
  auto& synth = library.add(BackendId::SpeechDispatcher, "Speech Dispatcher", f::kRate | f::kPitch);
  synth.setterError = "refused";
  start();
  EXPECT_EQ(speak(speech, "a", SpeechMode::Synth, voicing(0, 0, 100)).backend, "Speech Dispatcher");
  EXPECT_EQ(countLog("WARN Speech Dispatcher: set_rate failed: refused"), 1);
  EXPECT_EQ(countLog("WARN Speech Dispatcher: set_pitch failed: refused"), 1);
  speak(speech, "b", SpeechMode::Synth, voicing(0, 0, 100));
  // Still 1 after the second request: a refused voicing counts as applied, so a backend that
  // refuses does not warn on every line.
  EXPECT_EQ(countLog("WARN Speech Dispatcher: set_rate failed: refused"), 1);
}

TEST_F(SpeechServiceTest, WithNoScreenReaderRunningTheSystemVoiceSpeaksWithoutVoicingForReaders) {
  library.add(BackendId::Orca, "Orca", f::kIsSpeaking);  // not running
  library.add(BackendId::ESpeakNG, "eSpeak NG", f::kIsSpeaking | f::kRate);
  start();
  SpeakOutcome outcome = speak(speech, "hello", SpeechMode::ScreenReader, voicing(0, 0, 100));
  // The fields are the backend's name, whether it is a screen reader, and whether it can report
  // that it is speaking. The last follows from kIsSpeaking.
  EXPECT_EQ(outcome, (SpeakOutcome{"eSpeak NG", false, true}));
  speak(speech, "again", SpeechMode::ScreenReader, voicing(0, 0, 100));
  // Two requests give one message, because the voice is announced when it is chosen and not each
  // time it speaks.
  EXPECT_EQ(countLog("INFO speaking with the system voice eSpeak NG"), 1);
  EXPECT_EQ(info(speech, SpeechMode::ScreenReader), (SpeechInfo{"eSpeak NG", false}));
}

TEST_F(SpeechServiceTest, AScreenReaderGetsNoVoicingAndIsTrackedByItsFeatures) {
  // kOutput makes the service call output instead of speak. kRate is offered so that the missing
  // setRate shows that the service held back, not that the reader lacked the feature.
  library.add(BackendId::Orca, "Orca", f::kAvailable | f::kOutput | f::kRate);
  library.add(BackendId::SpeechDispatcher, "Speech Dispatcher", kSynthFeatures);
  start();
  EXPECT_EQ(speak(speech, "hi", SpeechMode::ScreenReader, voicing(5, 5, 50)), (SpeakOutcome{"Orca", true, false}));
  auto calls = library.takeLog();
  EXPECT_EQ(calls.back(), "Orca output hi");
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](auto& l) { return l.find("setRate") != std::string::npos; }), 0);
  EXPECT_EQ(countLog("INFO speaking through the screen reader Orca"), 1);
  // Orca cannot tell whether it speaks, and it spoke last.
  EXPECT_FALSE(isSpeaking(speech));
}

TEST_F(SpeechServiceTest, AFailedSpeakDropsTheBackendAndRetriesOnce) {
  auto& synth = library.add(BackendId::SpeechDispatcher, "Speech Dispatcher", f::kIsSpeaking);
  // One error for two attempts: the first takes it, the retry finds the queue empty and succeeds,
  // so the caller sees a normal outcome.
  synth.speakErrors = {"broken pipe"};
  start();
  EXPECT_EQ(speak(speech, "a", SpeechMode::Synth, {}), (SpeakOutcome{"Speech Dispatcher", false, true}));
  auto calls = library.takeLog();
  // Freed and chosen again from the list before the retry.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Speech Dispatcher create"), 2);
  // Two creates against one free: the backend that spoke on the retry is still held.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Speech Dispatcher free"), 1);
  EXPECT_EQ(countLog("WARN Speech Dispatcher did not speak: broken pipe"), 1);

  // Two errors use up the attempt and its retry, so the outcome is empty. The third request finds
  // no error left.
  synth.speakErrors = {"down", "still down"};
  EXPECT_EQ(speak(speech, "b", SpeechMode::Synth, {}), SpeakOutcome{});
  // The next request chooses again and speaks.
  EXPECT_EQ(speak(speech, "c", SpeechMode::Synth, {}).backend, "Speech Dispatcher");
}

TEST_F(SpeechServiceTest, AFailingScreenReaderFallsBackToTheSystemVoiceOnTheRetry) {
  auto& reader = library.add(BackendId::NVDA, "NVDA", f::kAvailable);
  reader.speakErrors = {"gone", "gone"};
  library.add(BackendId::Spiel, "Spiel", 0);
  start();
  // First attempt: NVDA fails; the retry picks NVDA again and it fails again.
  EXPECT_EQ(speak(speech, "x", SpeechMode::ScreenReader, {}), SpeakOutcome{});
  // The earlier failures dropped NVDA from its slot, so the next request chooses afresh, finds it
  // without kAvailable and takes the system voice.
  reader.features = 0;  // it stopped running
  EXPECT_EQ(speak(speech, "y", SpeechMode::ScreenReader, {}), (SpeakOutcome{"Spiel", false, false}));
}

TEST_F(SpeechServiceTest, TextWithControlCharactersIsCleanedNotTakenAsAFailure) {
  library.add(BackendId::SpeechDispatcher, "Speech Dispatcher", 0);
  start();
  EXPECT_EQ(speak(speech, std::string("a\0b", 3), SpeechMode::Synth, {}).backend, "Speech Dispatcher");
  EXPECT_EQ(library.takeLog().back(), "Speech Dispatcher speak a b");
}

TEST_F(SpeechServiceTest, IsSpeakingAsksOnlyTheSlotThatSpokeLast) {
  auto& synth = library.add(BackendId::SpeechDispatcher, "Speech Dispatcher", f::kIsSpeaking);
  start();
  EXPECT_FALSE(isSpeaking(speech));  // nothing chosen yet, nothing asked
  // Only the library's start is logged. A create line would mean that asking had chosen a backend.
  EXPECT_EQ(library.takeLog(), (std::vector<std::string>{"library start with notice"}));
  speak(speech, "a", SpeechMode::Synth, {});
  synth.speaking = true;
  // Throws away the lines from choosing and speaking, so the next comparison sees the question
  // alone.
  library.takeLog();
  EXPECT_TRUE(isSpeaking(speech));
  EXPECT_EQ(library.takeLog(), (std::vector<std::string>{"Speech Dispatcher isSpeaking"}));
}

TEST_F(SpeechServiceTest, ProbingForAScreenReaderChangesNoSlot) {
  library.add(BackendId::SpeechDispatcher, "Speech Dispatcher", f::kIsSpeaking);
  start();
  EXPECT_FALSE(screenReaderRunning(speech));
  EXPECT_EQ(countLog("INFO screen reader at startup: none"), 1);

  // Added while the thread waits for its next request. JAWS can be created but is not available,
  // so the probe must go on to ZoomText.
  library.add(BackendId::JAWS, "JAWS", 0);  // there, not running
  library.add(BackendId::ZoomText, "ZoomText", f::kAvailable);
  EXPECT_TRUE(screenReaderRunning(speech));
  EXPECT_EQ(countLog("INFO screen reader at startup: ZoomText"), 1);
  auto calls = library.takeLog();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ZoomText free"), 1);
  // The probe reads the features of a backend that was never initialized and frees it again, so it
  // leaves no reader open.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ZoomText initialize"), 0);
  // The system voice is still unchosen: the first speak chooses it.
  speak(speech, "a", SpeechMode::Synth, {});
  EXPECT_EQ(countLog("INFO speaking with the system voice Speech Dispatcher"), 1);
}

TEST_F(SpeechServiceTest, AScreenReaderThatStartsLaterIsFoundAfterTheAvailabilityNotice) {
  library.add(BackendId::SpeechDispatcher, "Speech Dispatcher", 0);
  start();
  EXPECT_EQ(speak(speech, "a", SpeechMode::ScreenReader, {}).backend, "Speech Dispatcher");
  library.add(BackendId::Orca, "Orca", f::kAvailable);
  // Without the notice the earlier choice holds.
  EXPECT_EQ(speak(speech, "b", SpeechMode::ScreenReader, {}).backend, "Speech Dispatcher");
  // Calls the callback the service passed to start, as a library does when a reader comes or goes.
  // The next request then chooses again and prefers the reader to the system voice it had.
  library.notice();
  EXPECT_EQ(speak(speech, "c", SpeechMode::ScreenReader, {}), (SpeakOutcome{"Orca", true, false}));
}

TEST_F(SpeechServiceTest, StopStopsBothSlotsEvenWhenTheFirstFails) {
  auto& reader = library.add(BackendId::NVDA, "NVDA", f::kAvailable | f::kStop);
  reader.stopError = "no";
  library.add(BackendId::SAPI, "SAPI", f::kStop);
  start();
  // One request in each mode fills both slots, the reader with NVDA and the system voice with
  // SAPI; stop then takes them in that order.
  speak(speech, "a", SpeechMode::ScreenReader, {});
  speak(speech, "b", SpeechMode::Synth, {});
  library.takeLog();
  stop(speech);
  EXPECT_EQ(library.takeLog(), (std::vector<std::string>{"NVDA stop", "SAPI stop"}));
  EXPECT_EQ(countLog("WARN NVDA: stop failed: no"), 1);
}

TEST_F(SpeechServiceTest, VoicesRefreshesAndListsTheSystemVoicesInOrder) {
  auto& synth = library.add(BackendId::SpeechDispatcher, "Speech Dispatcher", f::kRefreshVoices);
  synth.voices = {{"Zed", "", "z"}, {"Amy", "en-GB", "a"}};
  start();
  // The backend's order is kept, so Zed stays before Amy. An empty language is passed on as it is,
  // and the library's ids are left out.
  EXPECT_EQ(voices(speech), (std::vector<Voice>{{"Zed", ""}, {"Amy", "en-GB"}}));
  auto calls = library.takeLog();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Speech Dispatcher refreshVoices"), calls.end());
}

TEST_F(SpeechServiceTest, ABrokenLibraryAnswersAsIfNothingCouldSpeak) {
  library.add(BackendId::SpeechDispatcher, "Speech Dispatcher", f::kIsSpeaking);
  // Covers both tries of one start: first with the availability callback, then without it.
  library.startFailures = 2;
  start();
  EXPECT_EQ(speak(speech, "a", SpeechMode::Synth, {}), SpeakOutcome{});
  EXPECT_FALSE(isSpeaking(speech));
  EXPECT_FALSE(screenReaderRunning(speech));
  EXPECT_EQ(info(speech, SpeechMode::Synth), SpeechInfo{});
  EXPECT_TRUE(voices(speech).empty());
  stop(speech);
  // Six requests, yet only two starts and one error message: the service remembers the failure and
  // answers the later requests without trying again.
  EXPECT_EQ(library.takeLog(), (std::vector<std::string>{"library start with notice", "library start"}));
  EXPECT_EQ(countLog("ERROR the speech library did not start: no library"), 1);
  EXPECT_EQ(shutdown(speech, std::chrono::seconds(5)), ShutdownResult::Answered);
}

TEST_F(SpeechServiceTest, AfterShutdownEveryCommandReportsTheStoppedThread) {
  library.add(BackendId::SpeechDispatcher, "Speech Dispatcher", 0);
  library.add(BackendId::Orca, "Orca", f::kAvailable);
  start();
  speak(speech, "a", SpeechMode::ScreenReader, {});
  speak(speech, "b", SpeechMode::Synth, {});
  library.takeLog();
  EXPECT_EQ(shutdown(speech, std::chrono::seconds(5)), ShutdownResult::Answered);
  // Once the thread has ended, its log is complete; joining here also makes TearDown skip its own
  // shutdown.
  thread.join();
  auto calls = library.takeLog();
  // Both backends are freed before the library that made them is shut down.
  EXPECT_EQ(calls, (std::vector<std::string>{"Orca free", "Speech Dispatcher free", "library shutdown"}));

  EXPECT_THROW(speak(speech, "c", SpeechMode::Synth, {}), StoppedError);
  EXPECT_THROW(isSpeaking(speech), StoppedError);
  EXPECT_THROW(stop(speech), StoppedError);
  EXPECT_THROW(info(speech, SpeechMode::Synth), StoppedError);
  EXPECT_THROW(voices(speech), StoppedError);
  try {
    screenReaderRunning(speech);
    FAIL();
  } catch (const StoppedError& e) {
    EXPECT_STREQ(e.what(), "the speech thread has stopped");
  }
  // Unlike the other commands, shutdown does not throw when the thread is gone; it reports
  // Stopped, so a second call is harmless.
  EXPECT_EQ(shutdown(speech, std::chrono::seconds(1)), ShutdownResult::Stopped);
}

TEST(SpeechShutdown, IsBoundedWhenTheThreadHangs) {
  auto [sender, receiver] = makeChannel<SpeechRequest>();
  Speech speech{sender};
  // Nobody answers: the receiver holds the request and never replies.
  auto started = std::chrono::steady_clock::now();
  // The receiver must stay in scope: with it the channel remains open and the wait runs into its
  // limit.
  EXPECT_EQ(shutdown(speech, std::chrono::milliseconds(50)), ShutdownResult::TimedOut);
  // Checks that the full limit was waited out and that shutdown did not give up early.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(50));
}

TEST(SpeechChannel, TheReceiverEndsWhenEverySenderHasGone) {
  auto [sender, receiver] = makeChannel<int>();
  {
    Sender<int> copy = sender;
    copy.send(1);
  }
  sender.send(2);
  // Assigning an empty sender drops the last real one, as the copy went with its block. Values
  // already queued are still delivered in order before the receiver reports the end.
  sender = Sender<int>();
  EXPECT_EQ(receiver.receive(), 1);
  EXPECT_EQ(receiver.receive(), 2);
  EXPECT_EQ(receiver.receive(), std::nullopt);
}

TEST(SpeechModeNames, OnlyTheTwoModesAreRead) {
  EXPECT_EQ(speechModeFromName("synth"), SpeechMode::Synth);
  EXPECT_EQ(speechModeFromName("screenreader"), SpeechMode::ScreenReader);
  EXPECT_EQ(speechModeFromName("loud"), std::nullopt);
  // Names are matched exactly, including case.
  EXPECT_EQ(speechModeFromName("Synth"), std::nullopt);
}

}  // namespace
}  // namespace speech
