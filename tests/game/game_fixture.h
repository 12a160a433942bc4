#pragma once
// A game over an attached input on the simulated page (a desktop system,
// no host), stepped as the boot's loop steps it, with every spoken line
// heard and keys typed as a player types them.
#include <memory>
#include <string>
#include <vector>

#include "audio/music_tracks.h"
#include "game/game.h"
#include "input/input_state.h"
#include "page/sim/keys.h"
#include "page/sim/media.h"
#include "page/sim/sim.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"
#include "text/text.h"

class GameTest : public SimPageTest {
 protected:
  static constexpr double kStep = 1000.0 / 60.0;

  void SetUp() override {
    SimPageTest::SetUp();
    page::sim::setHostTraits(page::hostTraitsFor("linux"));
    // The music the server holds: every track but the town's, the intro a
    // moment long so that a first start's intro ends within a few steps.
    for (const auto& [role, track] : audio::musicTracks())
      if (track.name != "TownTheme") page::sim::setMediaFile("audio/music/" + track.name + ".mp3", 60);
    page::sim::setMediaFile("audio/music/Intro.mp3", 0.01);
    input.attach();
    speech::speechManager().onSpeak([this](const std::string& line) { said.push_back(line); });
  }
  void TearDown() override {
    game.reset();
    input.dispose();
    SimPageTest::TearDown();
  }

  void build(game::GameOptions options = {}) { game = std::make_shared<game::Game>(input, std::move(options)); }
  // Built and initialized, stepped until the intro is over (the first step
  // when none plays, a few more while a first start's intro is fetched and
  // heard).
  void started(game::GameOptions options = {}) {
    build(std::move(options));
    game->initialize();
    step();
    for (int i = 0; i < 600 && game->playingIntro; ++i) step();
    // The title's main menu is up; a test that makes its own run starts
    // from no menu, as a run begun from the title does.
    game->activeMenu()->active = false;
    said.clear();
  }
  // Steps as the boot's loop does: the input, then the game; the page's
  // clock moves on by one step.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      input.update();
      game->update(kStep);
      page::sim::advance(kStep);
    }
  }

  static page::sim::SimKey key(const char* code, const char* value, bool ctrl = false, bool alt = false,
                               bool shift = false) {
    page::sim::SimKey k(code, value);
    k.ctrl = ctrl;
    k.alt = alt;
    k.shift = shift;
    return k;
  }
  static void type(const page::sim::SimKey& k) { page::sim::typeKey(k); }
  // Alt held while a key is typed, as Alt+S is.
  static void typeWithAlt(const char* code, const char* value) {
    page::sim::keyDown(key("AltLeft", "Alt", false, true));
    type(key(code, value, false, true));
    page::sim::keyUp(key("AltLeft", "Alt"));
  }

  static std::string line(std::string_view textKey, const text::Params& params = {}) {
    return text::text(textKey, params);
  }
  int heard(const std::string& text) const {
    int n = 0;
    for (const auto& l : said) n += l == text;
    return n;
  }

  input::InputState input;
  std::shared_ptr<game::Game> game;
  std::vector<std::string> said;
};
