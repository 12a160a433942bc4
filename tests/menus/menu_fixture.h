/*
 * A started sound is known here by its file's URL, so the fixture serves files for every cue it
 * expects and keeps a map from URL back to cue. SetUp does the serving, unlocks the engine and
 * hooks the speech manager. Tests then act and compare cue names from cues() or played(), and
 * lines in spoken.
 */
#pragma once
// A simulated page whose game sound engine plays the menu cues (and one
// cue used as a preview), and a record of every line the game's speech
// manager was given.
#include <map>
#include <string>
#include <vector>

#include "audio/sound_engine.h"
#include "menus/menu_cues.h"
#include "page/sim/audio.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"

class MenuTest : public SimPageTest {
 protected:
  static constexpr const char* kPreviewCue = "MenuSelect";
  static constexpr double kCueSeconds = 0.2;

  void SetUp() override {
    SimPageTest::SetUp();
    for (std::string_view cue : {menus::kCueMenuChange, menus::kCueMenuBack, menus::kCueMenuCategory,
                                 menus::kCueMenuSelectMinor, std::string_view(kPreviewCue)})
      serve(std::string(cue));
    audio::soundEngine().unlock();
    speech::speechManager().onSpeak([this](const std::string& line) { spoken.push_back(line); });
  }

  // The cues whose sounds started, in order.
  std::vector<std::string> cues() const {
    std::vector<std::string> out;
    for (const auto* source : page::sim::startedSources()) {
      auto it = cueOfUrl_.find(source->url);
      // A sound whose URL was not served for a cue is listed by that URL, so an unexpected one
      // shows up in a failed comparison.
      out.push_back(it == cueOfUrl_.end() ? source->url : it->second);
    }
    return out;
  }
  int played(const std::string& cue) const {
    int n = 0;
    for (const auto& c : cues()) n += c == cue;
    return n;
  }
  bool inHistory(const std::string& line) const {
    for (const auto& entry : speech::speechManager().history().messages())
      if (entry == line) return true;
    return false;
  }
  int cancels() const { return static_cast<int>(speech::speechManager().generation()); }

  std::vector<std::string> spoken;

 private:
  void serve(const std::string& cue) {
    auto& engine = audio::soundEngine();
    const auto* c = engine.bank().cues.get(cue);
    ASSERT_NE(c, nullptr) << cue;
    auto file = engine.waveFile(c->sounds.front().sound);
    ASSERT_TRUE(file) << cue;
    // For "click.wav" the stem is "click", and both click.ogg and click.m4a are served and mapped,
    // so either may be the one that starts. A name with no dot is kept whole.
    std::string stem = file->substr(0, file->rfind('.'));
    for (const char* ext : {".ogg", ".m4a"}) {
      std::string url = "audio/sounds/" + stem + ext;
      page::sim::setAudioFile(url, kCueSeconds);
      cueOfUrl_[url] = cue;
    }
  }
  std::map<std::string, std::string> cueOfUrl_;
};
