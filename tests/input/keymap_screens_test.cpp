// The keymap editor and the key list over a live keymap: captures, the
// conflicts and refusals, paste and copy, cancel and save, and the list's
// rows with and without pad chords.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "../menus/modal_fixture.h"
#include "input/key_list_screen.h"
#include "input/keymap_screen.h"
#include "page/element_events.h"
#include "saves/preferences.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace {

using input::Chord;

// Each test drives the editor or the key list with simulated clicks, keys and pad tokens, then
// reads the outcome from the live keymap, the preferences, the fake clipboard and the spoken
// lines. The fixture owns what a screen works on, so the same keymap and preferences carry over
// when a test opens the editor a second time. A test that reopens the editor first cancels it and
// advances the page by 5000, so the old modal is gone before the new one is looked up.
class KeymapScreenTest : public ModalTest {
 public:
  void SetUp() override {
    ModalTest::SetUp();
    speech::speechManager().onSpeak([this](const std::string& line) { said.push_back(line); });
  }
  // Built anew from the last backdrop on each call, so rows are read as they stand now. At least
  // one backdrop must exist, since back() needs an element.
  std::vector<page::Element> buttons() { return buttonsIn(sectionOf(backdrops().back())); }
  // Finds a button by its whole translated text and takes the first match. FAIL leaves this helper
  // alone: the calling test runs on after a missing button.
  void click(const std::string& labelKey) {
    std::string label = text::text(labelKey);
    for (page::Element b : buttons())
      if (b.text() == label) {
        page::clickElement(b);
        page::sim::runPending();
        return;
      }
    FAIL() << "no button " << label;
  }
  // The task is kept in the fixture so that it outlives this call and a test can ask whether it is
  // done. Opening again replaces the earlier task.
  void openEditor() {
    result = input::openKeymapScreen(keymap, prefs, clipboard);
    page::sim::runPending();
  }
  // Enter on the first row, move.north: a capture that replaces its keys.
  void captureNorth() {
    // Relies on move.north being the front button. If the row order changed, the captures would
    // rebind another action while northKeys still read this one.
    page::clickElement(buttons().front());
    page::sim::runPending();
  }
  // The modifier flags belong to the single event and are not worked out from keys already down,
  // so a key pressed under Ctrl needs ctrl set as well. Pending work is not run here, which lets a
  // test hold several keys first.
  static void down(const std::string& code, const std::string& value, bool ctrl = false, bool shift = false) {
    page::sim::SimKey k(code, value);
    k.ctrl = ctrl;
    k.shift = shift;
    page::sim::keyDown(k);
  }
  static void up(const std::string& code, const std::string& value) { page::sim::keyUp(page::sim::SimKey(code, value)); }
  void typed(const std::string& code, const std::string& value, bool ctrl = false) {
    down(code, value, ctrl);
    up(code, value);
    page::sim::runPending();
  }
  std::string northKeys() { return input::describeChords(keymap.chords("move.north"), input::ChordForm::Json); }
  // An empty string stands for silence, so a search in it fails as an expectation instead of
  // reading back() of an empty vector.
  std::string last() const { return said.empty() ? "" : said.back(); }
  // The line was said since the list was last cleared.
  bool heard(const std::string& line) const { return std::find(said.begin(), said.end(), line) != said.end(); }

  saves::Preferences prefs;
  std::optional<std::string> pasted;
  bool readFails = false;
  std::vector<std::string> copied;
  // Both lambdas read the fixture's members when called, so a test may change pasted or readFails
  // after construction. They are coroutines that reach the fixture through their closure, which
  // therefore has to live until their tasks finish.
  input::KeymapClipboard clipboard{
      [this](std::string text) -> core::Task<bool> {
        copied.push_back(text);
        co_return true;
      },
      [this]() -> core::Task<std::optional<std::string>> {
        if (readFails) co_return std::nullopt;
        co_return pasted;
      }};
  // Declared after clipboard and so destroyed before it.
  std::optional<core::Task<bool>> result;
  std::vector<std::string> said;
};

TEST_F(KeymapScreenTest, RowsRunInTheGroupOrderThenThePresetAndButtons) {
  openEditor();
  auto rows = buttons();
  // Guards the indexing below: with fewer than two rows, size() - 2 would wrap round to a huge
  // index.
  ASSERT_GT(rows.size(), 10u);
  std::string firstLabel = rows.front().text();
  EXPECT_EQ(firstLabel.rfind(input::groupLabel("move"), 0), 0u) << firstLabel;
  // The explore group comes before the system group.
  size_t explore = 0, system = 0;
  // Zero stands for "not found yet", which works because row 0 has just been checked to be a move
  // row. The first match of each group is kept.
  for (size_t i = 0; i < rows.size(); ++i) {
    std::string t = rows[i].text();
    if (!explore && t.rfind(input::groupLabel("explore") + ":", 0) == 0) explore = i;
    if (!system && t.rfind(input::groupLabel("system") + ":", 0) == 0) system = i;
  }
  EXPECT_LT(explore, system);
  EXPECT_EQ(rows.back().text(), text::text("keymapScreen.buttons.silence"));
  EXPECT_EQ(rows[rows.size() - 2].text(), text::text("keymapScreen.buttons.cancel"));
  EXPECT_EQ(said.front(), text::text("keymapScreen.opened"));
}

TEST_F(KeymapScreenTest, AConflictTakesTwoPressesAndSaysSo) {
  openEditor();
  captureNorth();
  // Down belongs to move.south by default. The first press names that owner and leaves the keymap
  // alone; the same key again confirms, replaces the three chords of move.north with Down and
  // takes Down away from move.south.
  typed("ArrowDown", "ArrowDown");
  EXPECT_NE(last().find(input::actionById("move.south")->label()), std::string::npos) << last();
  EXPECT_EQ(keymap.chords("move.north").front().key, "Up") << "nothing changes on the first press";
  typed("ArrowDown", "ArrowDown");
  EXPECT_EQ(northKeys(), "Down");
  for (const Chord& c : keymap.chords("move.south")) EXPECT_NE(c.key, "Down");
  EXPECT_NE(last().find(text::text("keymapScreen.capture.taken",
                                   {{"commands", input::actionById("move.south")->label()}})),
            std::string::npos)
      << last();
}

// Pad:South belongs to system.select, which cannot be rebound, so the second press does not take
// the key over as it does in an ordinary conflict. It names the owner, keeps the old keys and ends
// the capture.
TEST_F(KeymapScreenTest, TheFixedSelectKeyIsRefusedOnItsSecondPress) {
  openEditor();
  captureNorth();
  std::string before = northKeys();
  menus::deliverToModal("Pad:South");
  page::sim::runPending();
  menus::deliverToModal("Pad:South");
  page::sim::runPending();
  EXPECT_EQ(northKeys(), before);
  EXPECT_NE(last().find(input::actionById("system.select")->label()), std::string::npos) << last();
  EXPECT_FALSE(menus::activeModalCapturing()) << "the capture ended";
}

TEST_F(KeymapScreenTest, ChordsAsCaptured) {
  struct Case {
    const char* name;
    std::function<void(KeymapScreenTest&)> keys;
    const char* bound;  // nothing: refused, the capture goes on
  };
  for (const Case& c : std::vector<Case>{
           // Both are bound elsewhere by default: the second press confirms.
           {"a lone Shift", [](KeymapScreenTest& t) {
              // Shift alone is a chord of its own once it is pressed and released with nothing in
              // between.
              for (int i = 0; i < 2; ++i) {
                down("ShiftLeft", "Shift", false, true);
                up("ShiftLeft", "Shift");
              }
            }, "Shift"},
           {"Shift and F", [](KeymapScreenTest& t) {
              // Shift goes down first here too, but F follows before the release, so the chord has
              // to come out as Shift+F and not as Shift.
              for (int i = 0; i < 2; ++i) {
                down("ShiftLeft", "Shift", false, true);
                down("KeyF", "F", false, true);
                up("KeyF", "F");
                up("ShiftLeft", "Shift");
              }
            }, "Shift+F"},
           {"bare Enter", [](KeymapScreenTest& t) { t.typed("Enter", "Enter"); }, nullptr},
           {"Ctrl and Enter", [](KeymapScreenTest& t) {
              // The modifier makes the difference: bare Enter is refused, while Ctrl+Enter is
              // bound, and on a single press.
              down("ControlLeft", "Control", true);
              down("Enter", "Enter", true);
              up("Enter", "Enter");
              up("ControlLeft", "Control");
            }, "Ctrl+Enter"},
       }) {
    keymap.reset();
    openEditor();
    captureNorth();
    c.keys(*this);
    page::sim::runPending();
    if (c.bound) {
      EXPECT_EQ(northKeys(), c.bound) << c.name;
    } else {
      EXPECT_EQ(northKeys(), "Up, Pad:DpadUp, Pad:LeftStickUp") << c.name;
      EXPECT_TRUE(menus::activeModalCapturing()) << c.name;
      // A refused key leaves the capture running. Escape ends it, so that the cancel button below
      // can be clicked in the editor itself.
      typed("Escape", "Escape");
    }
    click("keymapScreen.buttons.cancel");
    page::sim::advance(5000);
  }
}

TEST_F(KeymapScreenTest, ABrowserKeyIsBoundWithAWarning) {
  openEditor();
  captureNorth();
  down("ControlLeft", "Control", true);
  down("KeyW", "w", true);
  // Neither key has been released yet, so the chord is bound as W goes down. The warning goes with
  // the binding and does not ask for a second press.
  page::sim::runPending();
  EXPECT_EQ(northKeys(), "Ctrl+W");
  EXPECT_NE(last().find(text::text("keymapScreen.capture.browserWarning",
                                   {{"key", input::describeChord(*input::parseChord("Ctrl+W"), input::ChordForm::Spoken)}})),
            std::string::npos)
      << last();
}

TEST_F(KeymapScreenTest, PastedLayouts) {
  struct Case {
    const char* name;
    std::optional<std::string> text;
    bool fails;
    const char* spoken;
    size_t overrides;  // afterwards
  };
  for (const Case& c : std::vector<Case>{
           {"an empty record", "{}", false, "keymapScreen.clipboard.notLayout", 1},
           {"a list of bindings", R"({"bindings": []})", false, "keymapScreen.clipboard.notLayout", 1},
           {"null bindings", R"({"bindings": null})", false, "keymapScreen.clipboard.notLayout", 1},
           {"not JSON", "bindings: yes", false, "keymapScreen.clipboard.notLayout", 1},
           {"a failed read", std::nullopt, true, "keymapScreen.clipboard.readFailed", 1},
           {"empty bindings", R"({"bindings": {}})", false, "keymapScreen.clipboard.pastedNone", 0},
       }) {
    // One override is in place before each paste, so the count afterwards tells the outcomes
    // apart: 1 means the refused text changed nothing, 0 means the empty but valid layout replaced
    // it.
    keymap.setOverrides(nlohmann::ordered_json{{"move.north", {"W"}}});
    pasted = c.text;
    readFails = c.fails;
    openEditor();
    // Drops the opening lines, so that heard() can be met only by what the paste says.
    said.clear();
    click("keymapScreen.buttons.paste");
    page::sim::runPending();
    EXPECT_TRUE(heard(text::text(c.spoken))) << c.name << ": " << last();
    EXPECT_EQ(keymap.overrides().size(), c.overrides) << c.name;
    click("keymapScreen.buttons.cancel");
    page::sim::advance(5000);
  }
  // Three entries, one for an unknown action: that one is left out and the spoken count is 2.
  pasted = R"({"bindings": {"move.north": ["W"], "move.south": ["S"], "nowhere.action": ["X"]}})";
  openEditor();
  click("keymapScreen.buttons.paste");
  EXPECT_TRUE(heard(text::text("keymapScreen.clipboard.pasted", {{"count", 2}})));
}

TEST_F(KeymapScreenTest, CopyWritesTheLayoutIndented) {
  keymap.setOverrides(nlohmann::ordered_json{{"move.north", {"W"}}});
  openEditor();
  click("keymapScreen.buttons.copy");
  ASSERT_EQ(copied.size(), 1u);
  // The text is compared exactly, so the two-space indent and the order of the fields count as
  // well.
  EXPECT_EQ(copied[0], keymap.toJSON().dump(2));
  EXPECT_TRUE(heard(text::text("keymapScreen.clipboard.copied", {{"count", 1}})));
}

TEST_F(KeymapScreenTest, CancelPutsBackTheKeysOfTheOpeningAndSaveWritesThem) {
  openEditor();
  captureNorth();
  typed("KeyW", "w");
  // The capture changes the live keymap before anything is saved, which is why cancelling has to
  // put the earlier keys back.
  ASSERT_EQ(northKeys(), "W");
  click("keymapScreen.buttons.cancel");
  page::sim::advance(5000);
  EXPECT_EQ(northKeys(), "Up, Pad:DpadUp, Pad:LeftStickUp");
  EXPECT_TRUE(result->done());
  EXPECT_FALSE(menus::modalOpen());

  openEditor();
  captureNorth();
  typed("KeyW", "w");
  click("keymapScreen.buttons.save");
  page::sim::advance(5000);
  // The preferences receive the overrides alone, here the one changed action, and not the whole
  // layout.
  EXPECT_EQ(prefs.keymapOverrides(), (nlohmann::ordered_json{{"move.north", {"W"}}}));
  EXPECT_EQ(northKeys(), "W");
  EXPECT_FALSE(menus::modalOpen());
}

TEST_F(KeymapScreenTest, TheKeyListShowsNoPadChordsWithoutAPadAndOpensOnItsGroup) {
  auto list = input::openKeyList(keymap, {true, std::string("battle")});
  page::sim::runPending();
  // The expected row names Up alone. move.north also has Pad:DpadUp and Pad:LeftStickUp by
  // default, and these are hidden while no pad is connected.
  std::string north = text::text(
      "keymapScreen.items.command",
      {{"group", input::groupLabel("move")},
       {"command", input::actionById("move.north")->label()},
       {"keys", input::describeChords({*input::parseChord("Up")}, input::ChordForm::Legend)}});
  EXPECT_EQ(buttons().front().text(), north);
  EXPECT_EQ(buttons()[buttons().size() - 2].text(), text::text("keymapScreen.list.backToGame"));
  // The first battle command is spoken with its group.
  std::string prefix = text::text("keymapScreen.inGroup", {{"group", input::groupLabel("battle")}, {"row", ""}});
  EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }))
      << last();
  typed("Escape", "Escape");
  EXPECT_TRUE(list.done());
}

}  // namespace
