// The preferences screen with recording hooks: the defaults of a first
// start, the music level, clamps and wraps, Escape, cancel (and the record
// a key screen saved meanwhile), the voice rows without voices, the
// first-person row and the paired rows of the adjustable controls.
#include <gtest/gtest.h>

#include <cmath>

#include "../menus/modal_fixture.h"
#include "audio/music_player.h"
#include "game/preferences_screen.h"
#include "page/element_events.h"
#include "page/sim/storage.h"
#include "saves/view_flags.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace {

// Opens the preferences screen on the simulated page, works it by button labels and keys, and
// checks where each change lands: in the record, in the live speech settings or in the store.
// open() starts the screen as a task held in result, and the tests drive it from outside until a
// save or a cancel completes it. Clicks and keys run the pending page work before returning, so
// the next line sees the redrawn buttons. The record is shared with the screen by reference to the
// fixture's state, so a test sets its starting values before open(). The hooks only record, except
// the one for changing keys, which also writes the store.
class PreferencesScreenTest : public ModalTest {
 public:
  void SetUp() override {
    ModalTest::SetUp();
    speech::speechManager().onSpeak([this](const std::string& line) { said.push_back(line); });
    hooks.setMusic = [this](double offset, bool muted) { music.push_back({offset, muted}); };
    hooks.applyPreferences = [this] { ++applied; };
    // Stands in for the key screen: it puts one override into the shared record and saves it at
    // once, while the preferences screen is still open. The cancel test depends on that early
    // save.
    hooks.openChangeKeys = [this]() -> core::Task<bool> {
      prefs.set("keymap", nlohmann::ordered_json{{"preset", "default"}, {"overrides", {{"move.north", {"W"}}}}});
      saves::savePreferences(prefs);
      co_return true;
    };
  }
  // Passing false plays a start with no stored record, on which the screen puts its defaults in
  // place of whatever prefs holds.
  void open(bool loaded = true) {
    result = game::openPreferencesScreen(nullptr, prefs, loaded, hooks);
    page::sim::runPending();
  }
  // Looked up again on each call, from the last backdrop, because a click or key can change the
  // page and its rows.
  std::vector<page::Element> buttons() { return buttonsIn(sectionOf(backdrops().back())); }
  std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (page::Element b : buttons()) out.push_back(b.text());
    return out;
  }
  // Presses the first button whose whole text matches and returns at once, since the click may
  // redraw the list being walked. Falling out of the loop means that no such button was there.
  void click(const std::string& label) {
    for (page::Element b : buttons())
      if (b.text() == label) {
        page::clickElement(b);
        page::sim::runPending();
        return;
      }
    FAIL() << "no button " << label;
  }
  void clickItem(const char* key) { click(text::text(std::string("prefs.items.") + key)); }
  // A key given to the screen, as the modal stack hands the screen's keys.
  void key(const std::string& code, const std::string& value) {
    press(code, value);
    page::sim::runPending();
  }
  std::string last() const { return said.empty() ? "" : said.back(); }

  saves::Preferences prefs;
  game::PreferencesHooks hooks;
  std::vector<std::pair<double, bool>> music;
  int applied = 0;
  std::optional<core::Task<bool>> result;
  std::vector<std::string> said;
};

TEST_F(PreferencesScreenTest, AFirstStartOpensWithTheDefaultsApplied) {
  // 7 and 20 differ from the defaults, so the 2 and 81 below can only come from the screen having
  // reset them.
  prefs.set("synthRate", 7);
  prefs.set("doors", 20);
  open(false);
  EXPECT_EQ(prefs.synthRate(), 2);
  EXPECT_EQ(prefs.doors(), 81);
  EXPECT_EQ(prefs.autoSaveRate(), 2);
  // The default must reach the voice as well as the record.
  EXPECT_EQ(speech::speechManager().settings.rate, 2);
  EXPECT_EQ(said.front(), text::text("prefs.title"));
  EXPECT_EQ(labels().size(), 11u) << "ten controls and the silence row";
}

TEST_F(PreferencesScreenTest, TheMusicLevelMovesTheOffsetAndItsMute) {
  open();
  clickItem("sound");
  key("ArrowUp", "ArrowUp");
  key("ArrowUp", "ArrowUp");
  ASSERT_EQ(music.size(), 2u);
  // The level starts at 0 and each arrow adds one. Level 2 stands for 0.2, and the hook receives
  // that less the current track's own volume.
  EXPECT_NEAR(music.back().first, 0.2 - audio::musicPlayer().currentTrackVolume(), 1e-12);
  EXPECT_FALSE(music.back().second);
  key("PageUp", "PageUp");
  // PageUp adds five levels: 2 + 5 = 7, which is 0.7.
  EXPECT_NEAR(music.back().first, 0.7, 1e-12);
  key("End", "End");
  key("ArrowUp", "ArrowUp");  // at the top: unchanged, and said so
  // Two arrows, PageUp and End make four calls. The arrow pressed at the top repeats the level
  // aloud but does not call the hook a fifth time.
  EXPECT_EQ(music.size(), 4u);
  EXPECT_EQ(last(), "10");
  key("Home", "Home");
  EXPECT_TRUE(music.back().second) << "level 0 mutes";
  EXPECT_TRUE(prefs.backgroundMusicOff());
  EXPECT_EQ(last(), text::text("prefs.sound.musicOff"));
  key("ArrowUp", "ArrowUp");
  EXPECT_FALSE(music.back().second) << "1 unmutes";
  EXPECT_FALSE(prefs.backgroundMusicOff());
}

TEST_F(PreferencesScreenTest, SlidersClampAndChoicesWrap) {
  open();
  clickItem("speech");
  // The speech output: two choices, a step wraps round.
  std::string synth = text::text("prefs.speech.engines.synth");
  std::string reader = text::text("prefs.speech.engines.screenReader");
  key("ArrowUp", "ArrowUp");
  // The choice's name is the line before the last, as one more line is spoken after it.
  EXPECT_EQ(said[said.size() - 2], reader);
  key("ArrowUp", "ArrowUp");
  EXPECT_EQ(said[said.size() - 2], synth);
  key("ArrowRight", "ArrowRight");  // screen-reader wait
  key("ArrowRight", "ArrowRight");  // voice volume
  key("ArrowRight", "ArrowRight");  // voice rate
  // Three large steps are enough to run past the top, so the rate ends at 10 instead of beyond it.
  for (int i = 0; i < 3; ++i) key("PageUp", "PageUp");
  EXPECT_EQ(speech::speechManager().settings.rate, 10) << "held at the top";
  EXPECT_EQ(prefs.synthRate(), 10);
  EXPECT_EQ(last(), text::text("prefs.speech.newRate", {{"rate", 10}}));
}

TEST_F(PreferencesScreenTest, EscapeLeavesAPageAndOnTheMainPageSaves) {
  open();
  clickItem("gameplay");
  key("Escape", "Escape");
  EXPECT_EQ(labels().front(), text::text("prefs.items.sound")) << "back on the main page";
  // The first Escape only goes back one page, so the task must still be running. The second, given
  // on the main page, saves and ends it.
  EXPECT_FALSE(result->done());
  key("Escape", "Escape");
  // The task is looked at only after simulated time has passed, which lets the closing run to its
  // end.
  page::sim::advance(10000);
  ASSERT_TRUE(result->done());
  EXPECT_EQ(last(), text::text("prefs.main.saved"));
}

TEST_F(PreferencesScreenTest, CancelRestoresTheRateAndWritesTheRecordAKeyScreenSaved) {
  prefs.set("synthRate", 3);
  // The record, the live voice and the store all start at 3, so a 3 found after the cancel means
  // that each was restored or left alone.
  speech::speechManager().settings.rate = 3;
  saves::savePreferences(prefs);
  open();
  clickItem("changeKeys");  // saves the record with the new keys
  clickItem("speech");
  key("ArrowRight", "ArrowRight");
  key("ArrowRight", "ArrowRight");
  key("ArrowRight", "ArrowRight");
  // Three steps right reach the voice rate, and this raises it from 3 to 4 in the record.
  key("ArrowUp", "ArrowUp");
  ASSERT_EQ(prefs.synthRate(), 4);
  // Cancel is a row of the main page, so the speech page is left first.
  key("Escape", "Escape");
  clickItem("cancel");
  page::sim::advance(10000);
  ASSERT_TRUE(result->done());
  EXPECT_EQ(prefs.synthRate(), 3);
  EXPECT_EQ(applied, 1) << "the old rate applied to the voice";
  // Cancel must not simply put the whole old record back: the keys were saved by their own screen
  // and outlive it, in the record and in the store.
  EXPECT_EQ(prefs.keymapOverrides(), (nlohmann::ordered_json{{"move.north", {"W"}}})) << "keys stay";
  saves::LoadedPreferences stored = saves::loadPreferences();
  EXPECT_EQ(stored.prefs.synthRate(), 3) << "the cancelled rate is not left in the store";
  EXPECT_EQ(stored.prefs.keymapOverrides(), (nlohmann::ordered_json{{"move.north", {"W"}}}));
}

TEST_F(PreferencesScreenTest, WithoutVoicesTheVoiceRowsAreDisabled) {
  open();
  clickItem("speech");
  std::vector<page::Element> rows = buttons();
  int disabled = 0;
  for (page::Element b : rows)
    if (b.text() == text::text("prefs.items.noVoicesInstalled") || b.text() == text::text("prefs.items.noVoiceAvailable"))
      disabled += b.attribute("disabled").has_value();
  EXPECT_EQ(disabled, 2);
}

TEST_F(PreferencesScreenTest, TheFirstPersonRowFollowsThePictureFlag) {
  saves::setViewFlags({false, true, false});
  open();
  clickItem("gameplay");
  // Reads the labels afresh on every call, so it can be asked before and after a click.
  auto has = [&](const char* key) {
    auto l = labels();
    return std::find(l.begin(), l.end(), text::text(key)) != l.end();
  };
  EXPECT_FALSE(has("prefs.items.firstPersonOn"));
  // Switches the picture on inside the open screen only. The first-person row appears at once from
  // this pending value, while the stored flag stays off.
  clickItem("dungeonViewOff");
  EXPECT_TRUE(has("prefs.items.firstPersonOn"));
  EXPECT_FALSE(saves::viewFlags().view) << "the flags change only on save";
}

TEST_F(PreferencesScreenTest, AdjustableControlsShowTwoButtons) {
  open();
  clickItem("sound");
  auto l = labels();
  // Seven sliders of two buttons each, then Back.
  ASSERT_EQ(l.size(), 15u);
  // Each slider gives a lowering button and then a raising one, both naming the row and its
  // present value.
  EXPECT_EQ(l[0], text::text("prefs.items.decrease", {{"label", text::text("prefs.items.music")}, {"value", "0"}}));
  EXPECT_EQ(l[1], text::text("prefs.items.increase", {{"label", text::text("prefs.items.music")}, {"value", "0"}}));
  // With two buttons to a slider, counted from 0, slider n has buttons 2n and 2n + 1. Button 3 is
  // thus the raising one of slider 1.
  page::clickElement(buttons()[3]);  // raise the north wind
  page::sim::runPending();
  EXPECT_EQ(prefs.northWind(), 90);
}

}  // namespace
