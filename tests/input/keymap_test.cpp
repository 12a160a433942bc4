// The catalogue, chords, the layered keymap and what wins a key.
#include "input/keymap.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "core/embedded.h"
#include "input/key_names.h"
#include "input/pad_tokens.h"
#include "input/controller_style.h"
#include "page/sim/sim.h"
#include "support/sim_page.h"
#include "text/text.h"

namespace {

using input::Chord;
using Json = nlohmann::ordered_json;

// The helpers turn chords, winning bindings and console lines into plain strings, so the tests can
// compare whole lists, order included, and a failure prints readable names. The tests build
// keymaps from a default file, optionally with a preset and stored overrides on top, then ask
// which chords an action has and which actions win a key. Warnings are read back from the
// simulated console, which gathers them over the whole test.
class KeymapTest : public SimPageTest {
 protected:
  // A helper that returns a value cannot use ASSERT, so a bad text is recorded as a failure and an
  // empty chord lets the test go on.
  static Chord chord(const char* text) {
    auto c = input::parseChord(text);
    EXPECT_TRUE(c) << text;
    return c.value_or(Chord{});
  }
  static std::vector<std::string> written(const std::vector<Chord>& chords) {
    std::vector<std::string> out;
    for (const auto& c : chords) out.push_back(input::describeChord(c, input::ChordForm::Json));
    return out;
  }
  // The first flag of held is Ctrl and the third is Shift, as the Ctrl+Shift+B case further down
  // shows. Left out, nothing is held.
  static std::vector<std::string> winners(const input::Keymap& k, const char* key, input::Modifiers held = {}) {
    std::vector<std::string> out;
    for (const auto* b : k.winners(key, held)) out.emplace_back(b->action);
    return out;
  }
  // Counts from the start of the test, so a later step has to compare sizes or expect the earlier
  // warnings too.
  std::vector<std::string> warnings() const {
    std::vector<std::string> out;
    for (const auto& l : page::sim::consoleLines())
      if (l.level == "warn") out.push_back(l.text);
    return out;
  }
};

TEST_F(KeymapTest, TheCatalogueAndTheDefaultKeys) {
  std::map<std::string, int> groups, kinds;
  std::vector<std::string> fixed, testing;
  for (const auto& a : input::ACTIONS) {
    ++groups[std::string(a.group)];
    ++kinds[a.kind == input::ActionKind::Press ? "press" : a.kind == input::ActionKind::Repeat ? "repeat" : "hold"];
    if (!a.rebindable) fixed.emplace_back(a.id);
    if (a.testing) testing.emplace_back(a.id);
    // The extra character takes in the dot: for the group "move", the first five characters of the
    // id must be "move.".
    EXPECT_EQ(a.id.substr(0, a.group.size() + 1), std::string(a.group) + ".");
    // Compares addresses: the lookup has to return the entry in ACTIONS itself and not an equal
    // copy.
    EXPECT_EQ(input::actionById(a.id), &a);
  }
  // The tallies below must add up to this number: 4 + 5 + 7 + 24 + 8 + 9 + 4 by group and 46 + 9 +
  // 6 by kind. A new action changes all three expectations.
  EXPECT_EQ(input::ACTIONS.size(), 61u);
  EXPECT_EQ(groups, (std::map<std::string, int>{{"move", 4}, {"system", 5}, {"menu", 7}, {"explore", 24},
                                                {"battle", 8}, {"speech", 9}, {"testing", 4}}));
  EXPECT_EQ(kinds, (std::map<std::string, int>{{"press", 46}, {"repeat", 9}, {"hold", 6}}));
  EXPECT_EQ(fixed, (std::vector<std::string>{"system.select", "system.back"}));
  EXPECT_EQ(testing.size(), 4u);
  EXPECT_EQ(input::actionById("foo.bar"), nullptr);

  input::KeymapFile file = input::defaultKeymapFile(false);
  EXPECT_EQ(file.name, "Default");
  EXPECT_EQ(file.description, "The original Ambervault keys.");
  input::KeymapOptions testingOn;
  // Testing actions are left out of a keymap by default. With them on, the chords of the whole
  // catalogue are counted.
  testingOn.testing = true;
  input::Keymap keymap(file, testingOn);
  int chords = 0;
  std::set<std::string> distinct;
  for (const auto& a : input::ACTIONS) {
    for (const auto& c : keymap.chords(a.id)) {
      ++chords;
      distinct.insert(input::describeChord(c, input::ChordForm::Json));
    }
  }
  // 95 chords with 94 distinct ones leave a single repeat, Pad:South, held by both system.select
  // and speech.skip. A new default key that clashed with another would widen the gap.
  EXPECT_EQ(chords, 95);
  EXPECT_EQ(distinct.size(), 94u);
  // Asked on behalf of system.select, the answer leaves that action out and names the other
  // holder.
  EXPECT_EQ(keymap.conflicts(chord("Pad:South"), "system.select"), std::vector<std::string>{"speech.skip"});
  // Neither binding requires a modifier, so they tie and both win, in catalogue order.
  EXPECT_EQ(winners(keymap, "Pad:South"), (std::vector<std::string>{"system.select", "speech.skip"}));
  EXPECT_TRUE(warnings().empty());
  // The schema ships beside the keymaps and is no preset.
  EXPECT_TRUE(embeddedFile("keymaps/keymap.schema.json"));
  ASSERT_EQ(input::keymapPresets().size(), 1u);
  EXPECT_EQ(input::keymapPresets()[0].id, "default");
  EXPECT_NE(input::findKeymapPreset("default"), nullptr);
  EXPECT_EQ(input::findKeymapPreset("keymap.schema"), nullptr);
}

TEST_F(KeymapTest, ChordTables) {
  EXPECT_EQ(input::BROWSER_RESERVED_CHORDS.size(), 34u);
  // An entry must be spelled as describeChord writes it. "Shift+Ctrl+Tab", for instance, would
  // parse but come back as "Ctrl+Shift+Tab" and fail here.
  for (std::string_view r : input::BROWSER_RESERVED_CHORDS) {
    auto c = input::parseChord(r);
    ASSERT_TRUE(c) << r;
    EXPECT_EQ(input::describeChord(*c, input::ChordForm::Json), r);
    EXPECT_TRUE(input::isBrowserReserved(*c));
  }
  // The check works on the parsed chord, so the case and the order of the modifiers in the text
  // make no difference.
  EXPECT_TRUE(input::isBrowserReserved(chord("shift+ctrl+tab")));
  EXPECT_FALSE(input::isBrowserReserved(chord("Ctrl+K")));
  EXPECT_EQ(input::REFUSED_BARE_KEYS.size(), 4u);
  // Going through a set drops duplicates, so a name listed twice would lower the count.
  std::set<std::string_view> named(input::DISPLAY_NAMED_KEYS.begin(), input::DISPLAY_NAMED_KEYS.end());
  EXPECT_EQ(named.size(), 41u);
  for (std::string_view k : named) EXPECT_TRUE(input::parseChord(k)) << k;
}

TEST_F(KeymapTest, ParsingChords) {
  // Case, spaces around the parts and repeated modifiers are forgiven, and the result is written
  // in one fixed order: Ctrl, Alt, Shift, then the key.
  const std::pair<const char*, const char*> readable[] = {
      {" ctrl + shift + b ", "Ctrl+Shift+B"}, {"Control+K", "Ctrl+K"},   {"pad:south", "Pad:South"},
      {"Shift+Ctrl+B", "Ctrl+Shift+B"},       {"Ctrl+Ctrl+K", "Ctrl+K"}, {"Ctrl+Shift", "Ctrl+Shift"},
      {"shift", "Shift"},                     {"control", "Ctrl"},       {"alt+numpad8", "Alt+NumPad8"},
      {"OEMPERIOD", "OemPeriod"},             {"d5", "D5"},              {"Alt+Shift+Ctrl+f12", "Ctrl+Alt+Shift+F12"},
      {"leftshift", "LeftShift"},             {"PAD:RIGHTSTICKUPLEFT", "Pad:RightStickUpLeft"},
  };
  for (const auto& [text, want] : readable) {
    auto c = input::parseChord(text);
    ASSERT_TRUE(c) << text;
    EXPECT_EQ(input::describeChord(*c, input::ChordForm::Json), want) << text;
  }
  // With nothing but modifiers, the last one becomes the key and the others stay flags. Shift is
  // therefore the key here, and its own flag is off.
  Chord ctrlShift = chord("Ctrl+Shift");
  EXPECT_EQ(ctrlShift.key, "Shift");
  EXPECT_TRUE(ctrlShift.ctrl);
  EXPECT_FALSE(ctrlShift.shift);
  // The key has to come last and be known, and what stands before it must be a modifier. "K+Ctrl"
  // has the order wrong, and LeftShift can be a key but not a modifier.
  for (const char* text : {"", " ", "Ctrl+", "Ctrl++", "+K", "Hyper+K", "Ctrl+Foo", "Pad:Nowhere", "K+Ctrl",
                           "LeftShift+A", "Ctrl+ +K", "Win+K", "Num8"})
    EXPECT_FALSE(input::parseChord(text)) << '"' << text << '"';
}

TEST_F(KeymapTest, TheBindingsWithTheMostRequiredModifiersWin) {
  input::Keymap keymap(input::defaultKeymapFile(false));
  struct Case {
    const char* key;
    input::Modifiers held;
    std::vector<std::string> win;
  };
  // A binding matches when the modifiers it requires are held, and extra ones do not rule it out.
  // Shift with F thus fits both F and Shift+F, and the latter wins with one required modifier
  // against none. A binding on plain Shift or Ctrl answers to the left and right keys.
  const Case cases[] = {
      {"F", {}, {"battle.fight"}},
      {"F", {false, false, true}, {"battle.fightPickAmmo"}},
      {"OemPeriod", {}, {"explore.stairsDown"}},
      {"OemPeriod", {true, false, false}, {"explore.travelDown"}},
      {"Tab", {}, {"menu.nextCategory"}},
      {"Tab", {false, false, true}, {"menu.previousCategory"}},
      {"LeftShift", {false, false, true}, {"menu.contextMenu"}},
      {"RightShift", {false, false, true}, {"menu.contextMenu"}},
      {"LeftControl", {true, false, false}, {"speech.skip"}},
      {"B", {true, false, true}, {"system.bugReport"}},
      {"B", {true, false, false}, {}},             // Ctrl+Shift+B needs both
      {"K", {true, true, true}, {"system.keyHelp"}},  // further modifiers do not matter
      {"S", {false, true, false}, {"speech.modeSynth"}},
      {"S", {}, {"explore.status"}},
      {"H", {}, {}},
      {"F12", {}, {}},  // a testing key, and testing is off
  };
  for (const Case& c : cases) EXPECT_EQ(winners(keymap, c.key, c.held), c.win) << c.key;
  // An event without a key name matches no action.
  EXPECT_FALSE(keymap.matchesEvent("battle.fight", std::nullopt, {}));
  EXPECT_TRUE(keymap.matchesEvent("battle.fight", "F", {}));
  // Matching means winning: F alone would fit battle.fight, but with Shift held
  // battle.fightPickAmmo takes the key.
  EXPECT_FALSE(keymap.matchesEvent("battle.fight", "F", {false, false, true}));

  // The set lists the keys as they are pressed. A binding on Shift appears as LeftShift and
  // RightShift, and the word Shift itself is absent.
  const auto& bound = keymap.boundKeys();
  for (const char* k : {"LeftShift", "RightShift", "LeftAlt", "RightControl", "Pad:South", "NumPad8", "Escape"})
    EXPECT_TRUE(bound.count(k)) << k;
  for (const char* k : {"Shift", "H", "F12", "CapsLock"}) EXPECT_FALSE(bound.count(k)) << k;
}

TEST_F(KeymapTest, BindingStoresOnlyWhatDiffersFromThePreset) {
  input::Keymap keymap(input::defaultKeymapFile(false));
  int changes = 0;
  auto stop = keymap.onChange([&] { ++changes; });
  uint64_t version = keymap.version();

  // The preset has OemPlus before Add. The order is part of the binding, so the same two keys
  // turned round count as an override.
  keymap.bind("explore.skillPointUp", {chord("Add"), chord("OemPlus")});
  EXPECT_TRUE(keymap.isOverridden("explore.skillPointUp"));  // another order is a change
  // The second OemPlus is dropped, which leaves OemPlus, Add. That equals the preset, so the
  // override is removed and not stored as a copy.
  keymap.bind("explore.skillPointUp", {chord("OemPlus"), chord("Add"), chord("OemPlus")});
  EXPECT_FALSE(keymap.isOverridden("explore.skillPointUp"));  // repeats dropped, the same again
  // H and h are the same key, so one chord remains. The new list replaces the old one, and G is
  // free afterwards, while presetChords still reports it.
  keymap.bind("explore.get", {chord("H"), chord("h")});
  EXPECT_EQ(written(keymap.chords("explore.get")), std::vector<std::string>{"H"});
  EXPECT_EQ(winners(keymap, "H"), std::vector<std::string>{"explore.get"});
  EXPECT_TRUE(winners(keymap, "G").empty());
  EXPECT_EQ(written(keymap.presetChords("explore.get")), std::vector<std::string>{"G"});
  // Each of the three binds counts once, including the one that led back to the preset. The
  // version moves in step with the notifications.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(keymap.version(), version + 3);

  // Returns the message of the exception, or "no error" when the bind went through, so each
  // refusal can be compared as text.
  auto error = [&](const char* id) {
    try {
      keymap.bind(id, {chord("H")});
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(error("system.select"), "system.select cannot be rebound");
  EXPECT_EQ(error("foo.bar"), "Unknown action foo.bar");
  EXPECT_EQ(error("testing.tools"), "Unknown action testing.tools");  // not in this build's catalogue
  // A refused bind notifies nobody.
  EXPECT_EQ(changes, 3);

  keymap.reset("explore.get");
  EXPECT_FALSE(keymap.hasOverrides());
  // An empty list is a valid binding that leaves the action without a key.
  keymap.bind("menu.drop", {});
  keymap.bind("menu.examine", {chord("V")});
  keymap.reset();
  EXPECT_FALSE(keymap.hasOverrides());
  // Four more changes: one reset by id, two binds and one full reset, which counts once however
  // many overrides it clears.
  EXPECT_EQ(changes, 7);
  // onChange returned the function that ends the subscription. The reset after it must not reach
  // the counter.
  stop();
  keymap.reset();
  EXPECT_EQ(changes, 7);
}

TEST_F(KeymapTest, StoredOverridesAreReadWithWarnings) {
  // The record mixes a fixed action, unreadable keys, an unknown action, an empty list and values
  // that are no list. The ordered JSON type keeps the entries as written, and the warnings come in
  // that order.
  Json stored = Json::parse(R"({
    "system.select": ["X"],
    "explore.get": ["Ctrl+"],
    "explore.inventory": [],
    "nope.nope": ["A"],
    "menu.drop": "D",
    "menu.examine": [5, null, "V", "v", {"key": "V"}],
    "system.back": 7
  })");
  input::Keymap keymap(input::defaultKeymapFile(false), {false, nullptr, stored});
  // The shape is judged before the right to rebind: system.back is fixed as well, but its value 7
  // is reported as no list. The empty list of explore.inventory is valid and gives no warning.
  // Entries that are not strings are quoted as JSON.
  EXPECT_EQ(warnings(), (std::vector<std::string>{
                            "keymap: \"system.select\" cannot be rebound; its keys are kept.",
                            "keymap overrides: \"explore.get\" has an unreadable key \"Ctrl+\", skipped.",
                            "keymap overrides: unknown action \"nope.nope\" skipped.",
                            "keymap overrides: \"menu.drop\" must be a list of keys.",
                            "keymap overrides: \"menu.examine\" has an unreadable key \"5\", skipped.",
                            "keymap overrides: \"menu.examine\" has an unreadable key \"null\", skipped.",
                            "keymap overrides: \"menu.examine\" has an unreadable key \"{\"key\":\"V\"}\", skipped.",
                            "keymap overrides: \"system.back\" must be a list of keys.",
                        }));
  EXPECT_EQ(winners(keymap, "Enter"), std::vector<std::string>{"system.select"});
  EXPECT_FALSE(keymap.isOverridden("system.select"));
  // An override whose keys are all unreadable still counts as one, so the action ends up with no
  // keys and does not fall back to the preset's G.
  EXPECT_TRUE(keymap.chords("explore.get").empty());  // its only chord was unreadable
  EXPECT_TRUE(keymap.chords("explore.inventory").empty());
  EXPECT_TRUE(winners(keymap, "I").empty());
  EXPECT_EQ(written(keymap.chords("menu.drop")), std::vector<std::string>{"D"});
  // The three unreadable entries are skipped one by one, the readable ones are kept, and V and v
  // fold into one chord.
  EXPECT_EQ(written(keymap.chords("menu.examine")), std::vector<std::string>{"V"});

  // Overrides that are no record read as none, without a word.
  size_t before = warnings().size();
  keymap.setOverrides(Json::array({"explore.get"}));
  EXPECT_FALSE(keymap.hasOverrides());
  keymap.setOverrides(Json("explore.get"));
  EXPECT_EQ(warnings().size(), before);
}

TEST_F(KeymapTest, WrittenChangesKeepCatalogueOrder) {
  input::Keymap keymap(input::defaultKeymapFile(false));
  // explore.get is bound first on purpose: the output must list explore.inventory before it, as
  // the catalogue does, whatever the order of the calls.
  keymap.bind("explore.get", {chord("H"), chord("Pad:West")});
  keymap.bind("explore.inventory", {chord("ctrl+i")});
  EXPECT_EQ(keymap.toJSON().dump(),
            R"({"name":"Custom","description":"Changes over the default preset.","bindings":)"
            R"({"explore.inventory":["Ctrl+I"],"explore.get":["H","Pad:West"]}})");
  // What is written reads back to the same keys.
  input::Keymap again(input::defaultKeymapFile(false), {false, nullptr, keymap.overrides()});
  EXPECT_EQ(again.overrides(), keymap.overrides());
  EXPECT_TRUE(warnings().empty());
}

TEST_F(KeymapTest, PresetsAreTheKeymapFilesAndTheDefaultMustBeThere) {
  const std::string_view def = *embeddedFile("keymaps/default.json");
  const std::string_view lefty = R"({"name": "Lefty", "bindings": {
      "move.north": ["W"], "system.back": ["Q"], "menu.drop": []}})";
  // Three of these are presets. The schema is left out by its name although it has bindings, notes
  // has no bindings, broken is not valid JSON, and readme is not a .json file.
  const std::vector<std::pair<std::string, std::string_view>> files = {
      {"keymaps/zz.json", R"({"name": "Arrows only", "bindings": {}})"},
      {"keymaps/lefty.json", lefty},
      {"keymaps/default.json", def},
      {"keymaps/keymap.schema.json", R"({"name": "not a preset", "bindings": {}})"},
      {"keymaps/notes.json", R"({"name": "No bindings"})"},
      {"keymaps/broken.json", "{"},
      {"keymaps/readme.txt", R"({"name": "Text", "bindings": {}})"},
  };
  auto presets = input::keymapPresetsOf(files);
  std::vector<std::string> ids;
  for (const auto& p : presets) ids.push_back(p.id);
  // The default comes first and the others follow by name, not by id: sorted by id, lefty would
  // come before zz.
  EXPECT_EQ(ids, (std::vector<std::string>{"default", "zz", "lefty"}));  // "Arrows only" before "Lefty"

  // After the sorting, index 2 is lefty. The keymap is handed a pointer into the vector, so the
  // vector must stay as it is while that preset is in use; the erase below comes after
  // usePreset(nullptr).
  input::Keymap keymap(input::defaultKeymapFileOf(presets, false), {false, &presets[2], std::nullopt});
  EXPECT_EQ(keymap.presetId(), "lefty");
  EXPECT_EQ(keymap.presetName(), "Lefty");
  // A preset meets the same rule as stored overrides: it cannot move a fixed action, whose default
  // keys stay.
  EXPECT_EQ(warnings(), std::vector<std::string>{"keymap: \"system.back\" cannot be rebound; its keys are kept."});
  EXPECT_EQ(written(keymap.chords("move.north")), std::vector<std::string>{"W"});
  EXPECT_EQ(written(keymap.chords("system.back")), (std::vector<std::string>{"Escape", "Pad:East"}));
  // An empty list in a preset takes the key away, unlike an action left out, which keeps the
  // default's keys.
  EXPECT_TRUE(keymap.chords("menu.drop").empty());
  EXPECT_EQ(written(keymap.chords("menu.examine")), std::vector<std::string>{"X"});  // left out: the default's
  // Overrides are measured against the chosen preset. W differs from the default's Up but equals
  // lefty's key, so nothing is stored.
  keymap.bind("move.north", {chord("W")});
  EXPECT_FALSE(keymap.hasOverrides());  // the preset's keys are no change
  EXPECT_EQ(keymap.toJSON()["description"], "Changes over the lefty preset.");
  // No preset means the default file's own keys, name and id.
  keymap.usePreset(nullptr);
  EXPECT_EQ(keymap.presetId(), "default");
  EXPECT_EQ(keymap.presetName(), "Default");
  EXPECT_EQ(written(keymap.chords("move.north")), (std::vector<std::string>{"Up", "Pad:DpadUp", "Pad:LeftStickUp"}));

  // The default is the first element, so this takes it away, and building the default keymap from
  // the rest must throw.
  presets.erase(presets.begin());
  try {
    input::defaultKeymapFileOf(presets, false);
    ADD_FAILURE() << "no error without the default keymap";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("default keymap"), std::string::npos) << e.what();
  }
}

// The argument of defaultKeymapFile picks the variant for direct play. There OemPipe replaces Ctrl
// for speech.skip, so pressing Control alone wins nothing, while the pad button stays the same.
TEST_F(KeymapTest, DirectPlayMovesSpeechSkipOffTheControlKey) {
  input::Keymap direct(input::defaultKeymapFile(true));
  EXPECT_EQ(written(direct.chords("speech.skip")), (std::vector<std::string>{"OemPipe", "Pad:South"}));
  EXPECT_TRUE(winners(direct, "LeftControl", {true, false, false}).empty());
  input::Keymap plain(input::defaultKeymapFile(false));
  EXPECT_EQ(written(plain.chords("speech.skip")), (std::vector<std::string>{"Ctrl", "Pad:South"}));
}

TEST_F(KeymapTest, ChordsDescribedForThePlayer) {
  const input::Chord ctrlK = chord("Ctrl+K");
  EXPECT_EQ(input::describeChords({}, input::ChordForm::Legend), "\u2014");
  EXPECT_EQ(input::describeChords({}, input::ChordForm::Spoken), text::text("keys.spoken.noKey"));
  EXPECT_EQ(input::describeChord(ctrlK, input::ChordForm::Legend), text::text("keys.legend.names.Ctrl") + "+K");
  // The spoken form folds the parts from the left, two at a time: Ctrl and Shift make one phrase,
  // and that phrase is then joined with B.
  EXPECT_EQ(input::describeChord(chord("Ctrl+Shift+B"), input::ChordForm::Spoken),
            text::text("keys.spoken.chord",
                       {{"keys", text::text("keys.spoken.chord", {{"keys", text::text("keys.spoken.names.Ctrl")},
                                                                  {"key", text::text("keys.spoken.names.Shift")}})},
                        {"key", "B"}}));
  // The legend joins alternatives with commas and shows the digit key D5 as 5. The number pad key
  // has its own text, so the two kinds of digit can be told apart.
  EXPECT_EQ(input::describeChords({ctrlK, chord("D5"), chord("NumPad8")}, input::ChordForm::Legend),
            text::text("keys.legend.names.Ctrl") + "+K, 5, " + text::text("keys.legend.numPad", {{"digit", "8"}}));
  EXPECT_EQ(input::describeChords({chord("OemOpenBrackets"), chord("F5")}, input::ChordForm::Spoken),
            text::text("keys.spoken.alternatives", {{"keys", text::text("keys.spoken.names.OemOpenBrackets")}, {"key", "F5"}}));
  // keyDisplayName takes no style, so a pad token is named after the current style set here.
  input::setCurrentControllerStyle(input::ControllerStyle::PlayStation);
  EXPECT_EQ(input::keyDisplayName("Pad:South", input::NameForm::Spoken), "Cross button");

  // Without a pad, only Enter and Space are shown. Once one is connected, Pad:South joins them and
  // the count goes from 2 to 3.
  std::vector<Chord> select = {chord("Enter"), chord("Space"), chord("Pad:South")};
  EXPECT_EQ(input::visibleChords(select).size(), 2u);
  input::setPadConnected(true);
  EXPECT_EQ(input::visibleChords(select).size(), 3u);
}

}  // namespace
