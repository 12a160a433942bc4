// The native speech client against a scripted host: polling, the limits,
// skip and cancel, status texts and start-up.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "page/clock.h"
#include "page/sim/sim.h"
#include "speech/native_speech.h"
#include "support/sim_page.h"

using nlohmann::json;
using speech::NativeSpeech;
using speech::SpeechMode;
using speech::SpeechSettings;
using speech::StatusLine;

namespace {

// One command as the host received it, stamped with the simulated time so that tests can check
// delays as well as order.
struct Call {
  std::string command;
  json args;
  double at;
};

// A scripted host that looks up the answer each time a command arrives, so a test can change an
// answer between two lines. Commands without one succeed with null.
class NativeSpeechTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    page::sim::setHost([this](const std::string& command, const std::string& args) {
      calls.push_back({command, json::parse(args), page::now()});
      auto it = answers.find(command);
      if (it == answers.end()) return page::HostReply{true, "null"};
      return it->second(args);
    });
    // The callback goes through the native member, which is set only when create has returned; a
    // notice sent from inside create would find it null. Taking the status within the callback
    // shows whether it was already up to date when the notice went out.
    native = NativeSpeech::create([this] {
      ++notices;
      statusAtNotice.push_back(native->status(settings).key);
    });
  }

  void answer(const std::string& command, json reply) {
    answers[command] = [reply](const std::string&) { return page::HostReply{true, reply.dump()}; };
  }
  void reject(const std::string& command) {
    answers[command] = [](const std::string&) { return page::HostReply{false, "the speech thread has stopped"}; };
  }
  // speech_is_speaking answers these in turn, then false.
  void speakingSequence(std::deque<bool> seq) {
    // The answers sit behind a shared pointer because the lambda's call operator is const and
    // std::function may copy it; all copies then draw from the same queue.
    auto shared = std::make_shared<std::deque<bool>>(std::move(seq));
    answers["speech_is_speaking"] = [shared](const std::string&) {
      bool v = false;
      if (!shared->empty()) {
        v = shared->front();
        shared->pop_front();
      }
      return page::HostReply{true, v ? "true" : "false"};
    };
  }
  int count(const std::string& command) const {
    int n = 0;
    for (const auto& c : calls) n += c.command == command;
    return n;
  }

  std::vector<Call> calls;
  std::map<std::string, std::function<page::HostReply(const std::string&)>> answers;
  SpeechSettings settings;
  std::shared_ptr<NativeSpeech> native;
  int notices = 0;
  std::vector<std::string> statusAtNotice;
};

// A null backend becomes JSON null, since a null char pointer cannot be turned into a JSON string.
json outcome(const char* backend, bool screenReader, bool tracked) {
  return {{"backend", backend ? json(backend) : json(nullptr)}, {"screenReader", screenReader}, {"tracked", tracked}};
}

}  // namespace

// Polls come 40 ms apart, the first at 40 ms, so the thirteenth falls at 13 x 40 = 520 ms. The
// empty sequence makes each of them answer "not speaking".
TEST_F(NativeSpeechTest, ATrackedLineThatNeverStartsEndsAfterThirteenPolls) {
  answer("speech_speak", outcome("Speech Dispatcher", false, true));
  speakingSequence({});
  auto done = native->speak("hello world", settings);
  page::sim::advance(519);
  EXPECT_FALSE(done.settled());
  page::sim::advance(1);
  EXPECT_TRUE(done.settled());
  EXPECT_EQ(count("speech_is_speaking"), 13);
  EXPECT_EQ(calls.back().at, 520);
}

// The polls at 40, 80 and 120 ms hear speech and the one at 160 ms hears silence. Running on to
// 200 ms would show a fifth poll if the line had not ended there.
TEST_F(NativeSpeechTest, ATrackedLineEndsAtTheFirstSilentPollAfterItStarted) {
  answer("speech_speak", outcome("Speech Dispatcher", false, true));
  speakingSequence({true, true, true, false});
  auto done = native->speak("hello world", settings);
  page::sim::advance(200);
  EXPECT_TRUE(done.settled());
  EXPECT_EQ(count("speech_is_speaking"), 4);
}

TEST_F(NativeSpeechTest, ALineThatNeverStopsIsGivenUpAfterTheBudget) {
  answer("speech_speak", outcome("Speech Dispatcher", false, true));
  answers["speech_is_speaking"] = [](const std::string&) { return page::HostReply{true, "true"}; };
  auto done = native->speak("hello world", settings);  // estimate 600: budget 7400
  // The budget is a whole number of polls: 7400 / 40 = 185, so the last poll and the end of the
  // line fall on the same millisecond.
  page::sim::advance(7399);
  EXPECT_FALSE(done.settled());
  page::sim::advance(1);
  EXPECT_TRUE(done.settled());
  EXPECT_EQ(count("speech_is_speaking"), 185);
}

// Without tracking there is nothing to poll, so the word estimate decides. The longer wait needs
// both a VoiceOver host and an answer that says a screen reader spoke: the last row has the first
// without the second and keeps to 600 ms.
TEST_F(NativeSpeechTest, AnUntrackedLineWaitsItsEstimateAndLongerUnderVoiceOver) {
  struct Case {
    bool voiceOverHost;
    bool screenReader;
    const char* text;
    double wait;
  };
  const Case cases[] = {{false, false, "hello world", 600},
                        {false, false, "", 300},
                        {true, true, "hello world", 1150},
                        {true, false, "hello world", 600}};
  for (const auto& c : cases) {
    calls.clear();
    page::HostTraits host;
    host.screenReaderIsVoiceOver = c.voiceOverHost;
    page::sim::setHostTraits(host);
    answer("speech_speak", outcome(c.screenReader ? "VoiceOver" : "System", c.screenReader, false));
    // The clock runs on from case to case, so the time of the call is compared with this start and
    // not with zero.
    double start = page::now();
    auto done = native->speak(c.text, settings);
    page::sim::advance(c.wait - 1);
    EXPECT_FALSE(done.settled()) << c.voiceOverHost << " " << c.text;
    page::sim::advance(1);
    EXPECT_TRUE(done.settled()) << c.voiceOverHost << " " << c.text;
    EXPECT_EQ(count("speech_is_speaking"), 0);
    EXPECT_EQ(calls.front().at, start);
  }
}

TEST_F(NativeSpeechTest, SpeakSendsTheTextModeAndVoicingWithControlCharactersAsSpaces) {
  answer("speech_speak", outcome("System", false, false));
  settings.voiceName = "Kate";
  settings.mode = SpeechMode::ScreenReader;
  // The length is given because a plain C string would end at the null character, and the test
  // would send just "a".
  native->speak(std::string("a\0b", 3), settings);
  page::sim::runPending();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].command, "speech_speak");
  EXPECT_EQ(calls[0].args["text"], "a b");
  EXPECT_EQ(calls[0].args["mode"], "screenreader");
  EXPECT_EQ(calls[0].args["voicing"], (json{{"rate", 2.0}, {"pitch", 0.0}, {"volume", 100.0}, {"voiceName", "Kate"}}));
}

// The polls at 40 and 80 ms have happened when the skip comes. The line settles within the skip
// call itself, and the further 1000 ms show that the polling loop has ended too, although the host
// would go on answering "speaking".
TEST_F(NativeSpeechTest, SkipDuringATrackedWaitEndsTheLineAndStopsWithoutAnotherPoll) {
  answer("speech_speak", outcome("Speech Dispatcher", false, true));
  answers["speech_is_speaking"] = [](const std::string&) { return page::HostReply{true, "true"}; };
  EXPECT_FALSE(native->skip());
  auto done = native->speak("hello world", settings);
  page::sim::advance(100);  // two polls
  EXPECT_TRUE(native->skip());
  EXPECT_TRUE(done.settled());
  page::sim::advance(1000);
  EXPECT_EQ(count("speech_is_speaking"), 2);
  EXPECT_EQ(count("speech_stop"), 1);
}

TEST_F(NativeSpeechTest, UnderVoiceOverSkipSendsNoStopButDelaysTheNextCall) {
  page::HostTraits host;
  host.screenReaderIsVoiceOver = true;
  page::sim::setHostTraits(host);
  answer("speech_speak", outcome("VoiceOver", true, false));
  native->speak("hello world", settings);
  // The client learns that VoiceOver speaks from the answer to the first line, so that answer must
  // arrive before the skip.
  page::sim::advance(10);
  ASSERT_TRUE(native->usingVoiceOver());
  EXPECT_TRUE(native->skip());
  native->speak("next", settings);
  page::sim::advance(100);
  EXPECT_EQ(count("speech_stop"), 0);
  ASSERT_EQ(count("speech_speak"), 2);
  // The skip came at 10 ms and the next line leaves at 70 ms: a pause of 60 ms takes the place of
  // the stop command.
  EXPECT_EQ(calls.back().at, 70);
}

// Start and speak can both report a backend. The listener is told once for the start and once more
// when a line's answer names a different one.
TEST_F(NativeSpeechTest, ANewBackendInTheAnswerUpdatesTheStatusBeforeTheWait) {
  answer("speech_info", json{{"backend", "System"}, {"screenReader", false}});
  answer("speech_voices", json::array({{{"name", "Kate"}, {"lang", "en-GB"}}, {{"name", "Anon"}}}));
  auto started = native->start(SpeechMode::Synth);
  page::sim::runPending();
  ASSERT_TRUE(started.done());
  EXPECT_TRUE(started.result());
  EXPECT_EQ(notices, 1);
  ASSERT_EQ(native->voiceList().size(), 2u);
  // A voice the host lists without a language is kept, with an empty language.
  EXPECT_EQ(native->voiceList()[1].lang, "");

  answer("speech_speak", outcome("Orca", true, false));
  auto done = native->speak("hello", settings);
  page::sim::runPending();
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(statusAtNotice.back(), "speech.status.screenReader");
  // The notice is already out while the line still waits for its estimate, so the status does not
  // lag behind by the length of a line.
  EXPECT_FALSE(done.settled());
  // The same backend again changes nothing.
  page::sim::advance(1000);
  native->speak("again", settings);
  page::sim::runPending();
  EXPECT_EQ(notices, 2);
}

// A refused speak settles its line, counts it as unheard and raises the warning. A refused poll
// just ends the wait at the first poll, 40 ms in, and the warning is gone because the speak before
// it was accepted.
TEST_F(NativeSpeechTest, FailingCallsEndTheLineAtOnceAndTheChainGoesOn) {
  reject("speech_speak");
  auto done = native->speak("hello", settings);
  page::sim::runPending();
  EXPECT_TRUE(done.settled());
  EXPECT_EQ(native->unheardCount(), 1u);
  EXPECT_TRUE(native->warning());

  answer("speech_speak", outcome("System", false, true));
  reject("speech_is_speaking");
  auto second = native->speak("hello", settings);
  page::sim::advance(40);
  EXPECT_TRUE(second.settled());
  EXPECT_EQ(count("speech_is_speaking"), 1);
  EXPECT_FALSE(native->warning());
}

TEST_F(NativeSpeechTest, StatusNamesTheBackendAndWhyItSpeaks) {
  EXPECT_EQ(native->status(settings), StatusLine("speech.status.starting"));
  EXPECT_FALSE(native->warning());
  struct Case {
    json info;
    SpeechMode mode;
    StatusLine expected;
    bool warns;
  };
  // Each row pairs what the host reports with the mode asked for. The same backend gives two
  // texts: under ScreenReader mode the status says that no screen reader was found, under Synth it
  // simply names the system voice. Only a missing backend warns.
  const Case cases[] = {
      {{{"backend", nullptr}, {"screenReader", false}}, SpeechMode::Synth, {"speech.status.none"}, true},
      {{{"backend", "Orca"}, {"screenReader", true}},
       SpeechMode::ScreenReader,
       {"speech.status.screenReader", "backend", "Orca"},
       false},
      {{{"backend", "Speech Dispatcher"}, {"screenReader", false}},
       SpeechMode::ScreenReader,
       {"speech.status.noScreenReader", "backend", "Speech Dispatcher"},
       false},
      {{{"backend", "Speech Dispatcher"}, {"screenReader", false}},
       SpeechMode::Synth,
       {"speech.status.systemVoice", "backend", "Speech Dispatcher"},
       false},
  };
  for (const auto& c : cases) {
    answer("speech_info", c.info);
    auto started = native->start(c.mode);
    page::sim::runPending();
    // The status is worked out from the settings passed in, not from the mode given to start, so
    // both are kept equal here.
    settings.mode = c.mode;
    EXPECT_EQ(started.result(), c.info["backend"].is_string());
    EXPECT_EQ(native->status(settings), c.expected) << c.expected.key;
    EXPECT_EQ(native->warning(), c.warns) << c.expected.key;
  }
  // The calls are not cleared between rows, so the first one belongs to the first row, which
  // started in Synth mode.
  EXPECT_EQ(calls[0].args, (json{{"mode", "synth"}}));
}

// The replies are parsed as JSON: the number 1 and the string "true" are valid answers but not the
// boolean, so they count as no screen reader.
TEST_F(NativeSpeechTest, ScreenReaderRunningIsTrueOnlyForAnExactTrue) {
  for (const char* reply : {"true", "1", "\"true\"", "false"}) {
    answers["speech_screen_reader_running"] = [reply](const std::string&) { return page::HostReply{true, reply}; };
    auto running = native->screenReaderRunning();
    page::sim::runPending();
    EXPECT_EQ(running.result(), std::string(reply) == "true") << reply;
  }
}

// Both lines settle inside cancel, before the host has answered anything. The commands themselves
// stay in their chain, and the single stop goes out behind them; sent earlier, it could not
// silence a speak that followed it.
TEST_F(NativeSpeechTest, CancelEndsEveryWaitingLineAndStops) {
  answer("speech_speak", outcome("System", false, false));
  auto a = native->speak("a", settings);
  auto b = native->speak("b", settings);
  native->cancel();
  EXPECT_TRUE(a.settled());
  EXPECT_TRUE(b.settled());
  page::sim::runPending();
  EXPECT_EQ(count("speech_stop"), 1);
  EXPECT_EQ(calls.back().command, "speech_stop");  // after the calls already queued
}
