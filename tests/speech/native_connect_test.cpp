// Starting native speech: the screen reader at start, the stored mode, and
// the fallback when the host has no speech.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "page/sim/sim.h"
#include "speech/native_connect.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"

using speech::SpeechMode;

namespace {

// Runs the connection against a host function chosen by each test, and records the order of the
// commands, what the start hook was told and what went to the console.
class NativeConnectTest : public SimPageTest {
 protected:
  std::vector<std::string> commands;
  // Stays empty until the hook runs, which tells "told that none is running" apart from "never
  // told".
  std::optional<bool> atStart;
  speech::SpeechManager manager;

  // The host function is copied into the installed lambda, since commands arrive after this call
  // has returned. A command is recorded before it is answered, so refused ones appear in the list
  // too.
  void host(std::function<page::HostReply(const std::string&, const nlohmann::json&)> fn) {
    page::sim::setHost([this, fn](const std::string& command, const std::string& args) {
      commands.push_back(command);
      return fn(command, nlohmann::json::parse(args));
    });
  }
  speech::NativeConnectHooks hooks(const std::string& mode) {
    speech::NativeConnectHooks h;
    h.setScreenReaderAtStart = [this](bool running) { atStart = running; };
    // The coroutine reads the mode through the lambda's own capture, not from a copy in its frame,
    // so the hooks object has to live until the task has finished.
    h.loadSpeakMode = [mode]() -> core::Task<std::string> { co_return mode; };
    return h;
  }
  bool warned(const std::string& prefix) const {
    // A search from position 0 that must match at 0 is a prefix test; text later in the line does
    // not count.
    for (const auto& l : page::sim::consoleLines())
      if (l.level == "warn" && l.text.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

}  // namespace

TEST_F(NativeConnectTest, StartsInTheStoredModeAndRemembersTheScreenReader) {
  host([](const std::string& command, const nlohmann::json& args) {
    if (command == "speech_screen_reader_running") return page::HostReply{true, "true"};
    if (command == "speech_info") {
      // Checks that the mode string from the load hook reaches the host unchanged, before the
      // manager's own setting is looked at below.
      EXPECT_EQ(args["mode"], "screenreader");
      return page::HostReply{true, R"({"backend":"Orca","screenReader":true})"};
    }
    return page::HostReply{true, "[]"};
  });
  auto connected = speech::connectNativeSpeech(manager, hooks("screenreader"));
  // Carries the whole exchange through, since the host is installed without a latency. The result
  // may be read only once the task is done.
  page::sim::runPending();
  ASSERT_TRUE(connected.done());
  auto native = connected.result();
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(atStart, std::optional<bool>(true));
  EXPECT_EQ(manager.settings.mode, SpeechMode::ScreenReader);
  EXPECT_EQ(commands, (std::vector<std::string>{"speech_screen_reader_running", "speech_info", "speech_voices"}));
}

// Covers two ways to end with a null result: the host answers but names no backend, or it refuses
// the commands altogether.
TEST_F(NativeConnectTest, AHostWithNoVoiceOrNoSpeechLeavesThePagesOwnSpeech) {
  host([](const std::string& command, const nlohmann::json&) {
    if (command == "speech_screen_reader_running") return page::HostReply{false, "no"};
    if (command == "speech_info") return page::HostReply{true, R"({"backend":null,"screenReader":false})"};
    return page::HostReply{true, "[]"};
  });
  auto none = speech::connectNativeSpeech(manager, hooks("synth"));
  page::sim::runPending();
  EXPECT_EQ(none.result(), nullptr);
  EXPECT_EQ(atStart, std::optional<bool>(false));  // a failed question counts as none running
  EXPECT_TRUE(warned("The shell found no screen reader and no system voice; speaking as the browser does."));

  // Replaces the first host. The console keeps its earlier lines, but the two warnings differ in
  // their opening words, so the first cannot satisfy the second check. The host's own error text
  // is appended to the second.
  host([](const std::string&, const nlohmann::json&) { return page::HostReply{false, "the speech thread has stopped"}; });
  auto failed = speech::connectNativeSpeech(manager, hooks("synth"));
  page::sim::runPending();
  EXPECT_EQ(failed.result(), nullptr);
  EXPECT_TRUE(warned("The shell has no speech; speaking as the browser does. the speech thread has stopped"));
}
