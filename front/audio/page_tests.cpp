/*
 * Lets page tests drive the sound engine and the music player by text commands. Each command runs
 * as a detached coroutine, so it can wait for loading or for a cue's end without holding up the
 * caller. Every branch answers through done with a single string, either a plain word or JSON, and
 * an unknown command gets an answer too.
 */
#include "audio/page_tests.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "audio/music_player.h"
#include "audio/sound_engine.h"
#include "page/audio.h"
#include "page/clock.h"

namespace audio {
namespace {

// Replies are built outside the coroutine (g++ 12 cannot brace-initialise
// JSON inside one).
std::string timing(const char* flag, bool value, double ms) { return nlohmann::json{{flag, value}, {"ms", ms}}.dump(); }
// Without a media element src is empty and paused is true, which also holds for a decoded track
// that is playing; playing is the field that covers both routes.
std::string musicState() {
  MusicPlayer& m = musicPlayer();
  return nlohmann::json{{"current", m.current.value_or("")},
                        {"playing", m.playing()},
                        {"level", m.level},
                        {"src", m.el ? page::audio::mediaSource(m.el) : ""},
                        {"paused", m.el ? page::audio::mediaPaused(m.el) : true}}
      .dump();
}
std::string decoding(double ms, size_t cues) { return nlohmann::json{{"ms", ms}, {"cues", cues}}.dump(); }

// The parameters are taken by value because the coroutine outlives the call: references to the
// caller's strings would dangle after the first wait.
core::Task<void> run(std::string command, std::string argument, std::function<void(std::string)> done) {
  SoundEngine& engine = soundEngine();
  if (command == "unlock") {
    engine.unlock();
    done(page::audio::contextState());
  } else if (command == "play") {
    done(engine.play(argument) ? "instance" : "none");
  } else if (command == "playAndWait") {
    double start = page::now();
    co_await engine.playAndWait(argument);
    done(timing("settled", true, page::now() - start));
  } else if (command == "decodeAll") {
    // Every cue's sound, every wave of it, loaded and decoded once.
    double start = page::now();
    std::vector<std::string> cues;
    for (const auto& [name, cue] : engine.bank().cues) cues.push_back(name);
    co_await engine.preload(cues);
    done(decoding(page::now() - start, cues.size()));
  } else if (command == "startCost") {
    // From the call to the source being scheduled, for a loaded cue.
    std::vector<std::string> one(1, argument);
    // Loading comes before the clock starts, so only the start itself is measured.
    co_await engine.preload(one);
    constexpr int kPlays = 50;
    bool started = true;
    double start = page::now();
    for (int i = 0; i < kPlays; ++i) {
      auto instance = engine.play(argument);
      // One play without an instance or a source node makes the whole answer false.
      started = started && instance && instance->sourceNode() != 0;
      if (instance) instance->stop();
    }
    // The time is the mean per play, the stop included: 10 ms for all 50 is reported as 0.2.
    done(timing("started", started, (page::now() - start) / kPlays));
  } else if (command == "music") {
    // The music player's state, for the page tests.
    done(musicState());
  } else {
    done("unknown command " + command);
  }
}

}  // namespace

void exposeToPageTests() {
  page::audio::exposeTestCommands([](const std::string& command, const std::string& argument,
                                     std::function<void(std::string)> done) {
    core::detach(run(command, argument, std::move(done)));
  });
}

}  // namespace audio
