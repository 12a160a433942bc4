// What the manager says about its speech, when it warns, and how a line
// that one backend could not say reaches the next.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "page/sim/sim.h"
#include "speech/texts.h"
#include "speech_fixture.h"
#include "text/text.h"

using nlohmann::json;
using speech::SpeechMode;
using speech::StatusLine;

// The rows show that the line and the warning are judged apart. In screen-reader mode the line
// names the live region whether or not the page has synthesis, yet the warning still comes on once
// synthesis is missing.
TEST_F(SpeechTest, StatusAndWarningFollowTheModeAndTheSynthesizer) {
  struct Case {
    const char* name;
    bool synthesis;
    const char* failure;
    SpeechMode mode;
    const char* key;
    bool warns;
  };
  const Case cases[] = {
      {"voice waiting", true, nullptr, SpeechMode::Synth, "speech.status.waiting", false},
      {"screen reader", true, nullptr, SpeechMode::ScreenReader, "speech.status.liveRegion", false},
      {"no synthesis", false, nullptr, SpeechMode::Synth, "speech.status.noSynth", true},
      {"no synthesis, screen reader", false, nullptr, SpeechMode::ScreenReader, "speech.status.liveRegion", true},
      {"broken", true, "synthesis-failed", SpeechMode::Synth, "speech.status.synthFailed", true},
  };
  for (const auto& c : cases) {
    // The failure is latched in the manager, so each row needs its own manager as well as a reset
    // page. The fixture's manager takes no part here.
    page::sim::reset();
    speech::SpeechManager m;
    page::sim::setSpeechSynthesis(c.synthesis);
    if (c.failure) page::sim::setSynthScript({0, 100, std::string(c.failure)});
    // The probe goes out in Synth mode so that it reaches the scripted synthesizer and fails
    // there. The row's own mode is set only after the clock has moved and the failure has arrived.
    m.settings.mode = SpeechMode::Synth;
    if (c.failure) m.speak("probe");
    page::sim::advance(10);
    m.settings.mode = c.mode;
    EXPECT_EQ(m.statusLine().key, c.key) << c.name;
    EXPECT_EQ(m.statusWarns(), c.warns) << c.name;
  }
}

TEST_F(SpeechTest, StatusListenersHearTheSynthesizersChanges) {
  int notices = 0;
  // onStatus() hands back the function that ends the subscription. The direct notifyStatus() after
  // stop() would raise the count to 2 if the listener were still held.
  auto stop = manager->onStatus([&] { ++notices; });
  manager->speak("x");
  page::sim::advance(1);  // the first start confirms the voice
  EXPECT_EQ(notices, 1);
  stop();
  manager->notifyStatus();
  EXPECT_EQ(notices, 1);
}

TEST_F(SpeechTest, ABrokenVoiceHandsItsLineToTheLiveRegionAndKeepsReportingWhy) {
  page::sim::setSynthScript({0, 100, std::string("synthesis-failed")});
  manager->speak("first");
  page::sim::advance(1);
  EXPECT_TRUE(manager->synthBroken());
  EXPECT_EQ(live.text(), "first");  // the failed line is not lost
  // After this second the queue is free again, so the next line goes out within speak() itself and
  // the live region can be checked without moving the clock.
  page::sim::advance(1000);
  manager->speak("second");
  // The second line written to the region carries a zero-width space that the first did not. It is
  // added even though the two texts differ, so comparisons with the region's text must allow for
  // it.
  EXPECT_EQ(live.text(), "second\u200B");
  EXPECT_EQ(synthTexts(), (std::vector<std::string>{"first"}));
  EXPECT_EQ(manager->statusLine(), StatusLine("speech.status.synthFailed", "error", "synthesis-failed"));
  EXPECT_EQ(manager->status(),
            text::text("speech.status.synthFailed", text::Params{{"error", "synthesis-failed"}}));
  EXPECT_TRUE(manager->statusWarns());
}

TEST_F(SpeechTest, ASilentVoiceIsPassedOverUntilItSpeaksAfterAll) {
  page::sim::setSynthScript({std::nullopt, 100, std::nullopt});
  manager->speak("first");
  manager->speak("second");
  // Four seconds is the span after which a voice that never started counts as unresponsive. Only
  // "first" is released then. "second" waits in the queue for up to 400 ms more, and goes straight
  // to the live region without being handed to the synthesizer.
  page::sim::advance(4000);
  EXPECT_TRUE(manager->synthUnresponsive());
  EXPECT_EQ(live.text(), "first");
  page::sim::advance(400);
  EXPECT_EQ(live.text(), "second\u200B");
  EXPECT_EQ(synthTexts().size(), 1u);
  EXPECT_TRUE(manager->statusWarns());
  page::sim::startUtterance(0);  // the voice wakes up late
  // The script that never starts an utterance has to be replaced before "third" is spoken, or that
  // line would hang as "first" did. The late start above has already cleared the unresponsive
  // mark.
  page::sim::setSynthScript({});
  page::sim::endUtterance(0);
  page::sim::advance(1000);
  manager->speak("third");
  page::sim::advance(1);
  EXPECT_EQ(synthTexts().back(), "third");
  EXPECT_FALSE(manager->statusWarns());
}

TEST_F(SpeechTest, AHostThatRejectsEveryCallLeavesTheLinesToThePagesOwnSpeech) {
  page::sim::setHost([](const std::string&, const std::string&) {
    return page::HostReply{false, "the speech thread has stopped"};
  });
  manager->useBackend(speech::NativeSpeech::create([this] { manager->notifyStatus(); }));
  manager->settings.mode = SpeechMode::ScreenReader;
  manager->speak("one");
  // The host's refusal arrives as pending work, not within speak(), so the line reaches the live
  // region only once that work has run.
  page::sim::runPending();
  EXPECT_EQ(live.text(), "one");
  EXPECT_EQ(manager->statusLine(), StatusLine("speech.status.none"));
  EXPECT_TRUE(manager->statusWarns());
  manager->settings.mode = SpeechMode::Synth;
  page::sim::advance(1000);
  manager->speak("two");
  page::sim::advance(1);
  // Only "two" is listed: "one" was spoken in screen-reader mode and went to the live region
  // alone, although the page could synthesize.
  EXPECT_EQ(synthTexts(), (std::vector<std::string>{"two"}));
}

TEST_F(SpeechTest, ANativeBackendSpeaksEveryLineAndSetsTheFlagsByTheHostsTraits) {
  std::vector<std::string> spoken;
  page::sim::setHost([&](const std::string& command, const std::string& args) {
    // Other commands get the same successful reply but are not recorded, so the list holds spoken
    // lines alone.
    if (command == "speech_speak") spoken.push_back(json::parse(args)["text"]);
    return page::HostReply{true, R"({"backend":"Speech Dispatcher","screenReader":false,"tracked":false})"};
  });
  page::HostTraits host;
  host.desktop = true;
  page::sim::setHostTraits(host);
  manager->useBackend(speech::NativeSpeech::create({}));
  manager->speak("a b");
  manager->speak("c");
  page::sim::advance(1000);
  EXPECT_EQ(spoken, (std::vector<std::string>{"a b", "c"}));
  EXPECT_TRUE(synthTexts().empty());
  EXPECT_FALSE(manager->directPlay());
  EXPECT_TRUE(manager->selfVoiced());
  EXPECT_FALSE(manager->nativeMenuSpeech());
  // With a native backend, the mode decides who voices the menus: screen-reader mode turns native
  // menu speech on and self-voicing off. Clearing pageRead brings self-voicing back even in that
  // mode.
  manager->settings.mode = SpeechMode::ScreenReader;
  EXPECT_TRUE(manager->nativeMenuSpeech());
  EXPECT_FALSE(manager->selfVoiced());
  manager->pageRead = false;
  EXPECT_TRUE(manager->selfVoiced());
  // The same backend stays in use while the trait changes, so directPlay() has to follow the
  // host's current traits and not a copy taken when the backend was set.
  host.speaksDirectly = true;
  page::sim::setHostTraits(host);
  EXPECT_TRUE(manager->directPlay());
  manager->useBackend(nullptr);
  EXPECT_FALSE(manager->nativeMenuSpeech());
}
