// The player's record read from whatever the store holds, the device's
// view flags, the clipboard's fall-through and the host flags.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/task.h"
#include "page/sim/clipboard.h"
#include "page/sim/sim.h"
#include "page/sim/storage.h"
#include "page/storage.h"
#include "saves/clipboard.h"
#include "saves/edition.h"
#include "saves/file_store.h"
#include "saves/host_flags.h"
#include "saves/json_store.h"
#include "saves/preferences.h"
#include "saves/view_flags.h"
#include "support/sim_page.h"

namespace {

using Json = nlohmann::ordered_json;

class PreferencesTest : public SimPageTest {
 protected:
  // An empty optional stands for a page that reports no system. Defaults such as the speech mode
  // and the view flags depend on this, so it is set before they are read.
  void onSystem(std::optional<std::string_view> system) { page::sim::setHostTraits(page::hostTraitsFor(system)); }
  // Writes to page storage directly, past the JSON helpers, so that broken text can be planted
  // under the edition's prefix.
  void store(const std::string& key, const std::string& text) { page::storageSet(saves::storePrefix() + key, text); }
};

// Moves the simulated clock on by one so that a waiting task can finish, then takes its result. A
// task that needs longer fails the check here.
template <typename T>
T settle(core::Task<T> task) {
  page::sim::advance(1);
  EXPECT_TRUE(task.done());
  return task.result();
}

TEST_F(PreferencesTest, StoredRecordsReadAsTheirGoodFieldsOverTheDefaults) {
  struct Case {
    const char* what;
    std::optional<std::string> stored;  // nothing: no record
    std::optional<std::string_view> system = "linux";
    bool readerAtStart = false;
    // Whether a usable record was found. Bad fields inside a record do not make it false, but a
    // missing record, broken JSON or a value that is not an object does.
    bool loaded = true;
    std::function<void(const saves::Preferences&)> check;
  };
  // The filler is 1048576 characters and comes before "doors", so reading 40 instead of the
  // default 81 shows that the whole text was parsed.
  const std::string megabyte = R"({"junk": ")" + std::string(1 << 20, 'x') + R"(", "doors": 40})";
  const Case cases[] = {
      {"no record", std::nullopt, "linux", false, false,
       [](const saves::Preferences& p) {
         EXPECT_EQ(p.speakMode(), "synth");
         EXPECT_FALSE(p.speakModeChosen());
         EXPECT_EQ(p.sounds(), 80.65);
         EXPECT_EQ(p.synthRate(), 2);
         EXPECT_EQ(p.doors(), 81);
         EXPECT_EQ(p.keymapPreset(), "default");
         EXPECT_EQ(p.keymapOverrides(), Json::object());
         EXPECT_EQ(p.selectedVoice(), std::nullopt);
         EXPECT_TRUE(p.tutorialPrompts());
       }},
      {"no record, a screen reader at start", std::nullopt, "linux", true, false,
       [](const saves::Preferences& p) { EXPECT_EQ(p.speakMode(), "screenreader"); }},
      {"no record where the screen reader is usual", std::nullopt, "android", false, false,
       [](const saves::Preferences& p) { EXPECT_EQ(p.speakMode(), "screenreader"); }},
      {"false", "false", "linux", false, false, [](const saves::Preferences& p) { EXPECT_EQ(p.sounds(), 80.65); }},
      {"zero", "0", "linux", false, false, {}},
      {"empty text", R"("")", "linux", false, false, {}},
      {"not JSON", "{\"sounds\": 3", "linux", false, false,
       [](const saves::Preferences& p) { EXPECT_EQ(p.sounds(), 80.65); }},
      {"a list, not a record", "[1, 2]", "linux", false, false,
       [](const saves::Preferences& p) { EXPECT_EQ(p.record().count("0"), 0u); }},
      {"a changed mode from before the choice was kept", R"({"speakMode": "screenreader"})", "linux", false, true,
       [](const saves::Preferences& p) {
         // With no speakModeChosen field, the choice is worked out from the mode: "screenreader"
         // differs from the usual "synth" on this system, so it counts as chosen and is kept.
         EXPECT_EQ(p.speakMode(), "screenreader");
         EXPECT_TRUE(p.speakModeChosen());
       }},
      {"the usual mode from before the choice was kept", R"({"speakMode": "synth"})", "linux", true, true,
       [](const saves::Preferences& p) {
         // Here the stored mode equals the usual one, so it counts as not chosen and gives way to
         // the screen reader found at start.
         EXPECT_EQ(p.speakMode(), "screenreader");  // follows the screen reader at start
         EXPECT_FALSE(p.speakModeChosen());
       }},
      {"a mode not chosen", R"({"speakMode": "screenreader", "speakModeChosen": false})", "linux", false, true,
       [](const saves::Preferences& p) { EXPECT_EQ(p.speakMode(), "synth"); }},
      {"a mode chosen", R"({"speakMode": "synth", "speakModeChosen": true})", "android", false, true,
       [](const saves::Preferences& p) { EXPECT_EQ(p.speakMode(), "synth"); }},
      {"a mode no speech knows", R"({"speakMode": "loud", "speakModeChosen": true})", "linux", true, true,
       [](const saves::Preferences& p) { EXPECT_EQ(p.speakMode(), "screenreader"); }},
      {"preset 5", R"({"keymap": {"preset": 5, "overrides": [1], "extra": 1}})", "linux", false, true,
       [](const saves::Preferences& p) {
         // The keymap is rebuilt from its two known parts: the preset 5 is not text, the overrides
         // are not an object, and "extra" is dropped. Unknown fields at the top level of the
         // record are kept, as a later case shows.
         EXPECT_EQ(p.record()["keymap"], Json::parse(R"({"preset": "default", "overrides": {}})"));
       }},
      {"a preset and overrides", R"({"keymap": {"preset": "left", "overrides": {"move.north": ["W"]}}})", "linux",
       false, true,
       [](const saves::Preferences& p) {
         EXPECT_EQ(p.keymapPreset(), "left");
         EXPECT_EQ(p.keymapOverrides(), Json::parse(R"({"move.north": ["W"]})"));
       }},
      {"unknown fields", R"({"future": {"x": 1}, "synthRate": 5})", "linux", false, true,
       [](const saves::Preferences& p) {
         EXPECT_EQ(p.record()["future"], Json::parse(R"({"x": 1})"));
         EXPECT_EQ(p.synthRate(), 5);
       }},
      {"wrong types and numbers out of range",
       R"({"synthRate": "fast", "language": 7, "tutorialPrompts": "yes", "selectedVoice": 3,
           "screenReaderWait": 50, "autoSaveRate": -3, "backgroundMusicOff": 1, "padProfiles": [2],
           "sounds": 100.5, "synthPitch": -11, "northWind": 30})",
       "linux", false, true,
       [](const saves::Preferences& p) {
         // Two rules apply in this case. A value of the wrong type gives way to the default, while
         // a number out of range moves to the nearest limit: 50 becomes 10, -3 becomes 0, 100.5
         // becomes 100 and -11 becomes -10.
         EXPECT_EQ(p.synthRate(), 2);
         EXPECT_EQ(p.language(), "English");
         EXPECT_TRUE(p.tutorialPrompts());
         EXPECT_EQ(p.selectedVoice(), std::nullopt);
         EXPECT_EQ(p.screenReaderWait(), 10);
         EXPECT_EQ(p.autoSaveRate(), 0);
         EXPECT_FALSE(p.backgroundMusicOff());
         EXPECT_EQ(p.padProfiles(), Json::object());
         EXPECT_EQ(p.sounds(), 100);
         EXPECT_EQ(p.synthPitch(), -10);
         EXPECT_EQ(p.northWind(), 30);  // the good field is kept
       }},
      {"a megabyte of record", megabyte, "linux", false, true,
       [](const saves::Preferences& p) {
         EXPECT_EQ(p.doors(), 40);
         EXPECT_EQ(p.sounds(), 80.65);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reset must come first, or a record or flag from the previous case would leak into this
    // one. The system and the screen reader flag must then be set before loading, since the
    // default speech mode is worked out from them.
    resetGlobalState();
    onSystem(c.system);
    saves::setScreenReaderAtStart(c.readerAtStart);
    if (c.stored) store("preferences", *c.stored);
    saves::LoadedPreferences read = saves::loadPreferences();
    EXPECT_EQ(read.loaded, c.loaded);
    // Some cases check only the loaded answer and leave this function empty, and calling an empty
    // one would throw.
    if (c.check) c.check(read.prefs);
  }
}

TEST_F(PreferencesTest, ASavedRecordKeepsWhatThisBuildDoesNotKnow) {
  store("preferences", R"({"future": [1, 2], "synthRate": 5})");
  saves::Preferences prefs = saves::loadPreferences().prefs;
  // Changes one field between loading and saving, so the checks below show that the unknown field
  // and the untouched rate survive a full trip through the store.
  prefs.set("screenReaderWait", 3);
  ASSERT_TRUE(saves::savePreferences(prefs));
  Json saved = *saves::readJson("preferences");
  EXPECT_EQ(saved["future"], Json::parse("[1, 2]"));
  EXPECT_EQ(saved["synthRate"], 5);
  EXPECT_EQ(saved["screenReaderWait"], 3);
}

TEST_F(PreferencesTest, ViewFlagsReadOnlyOneAsOnAndDefaultByDevice) {
  struct Case {
    std::optional<std::string_view> system;
    std::optional<std::string> view, firstPerson;
    saves::ViewFlags want;
  };
  // The wanted flags start with view, then firstPerson. With nothing stored the device decides:
  // "ios" starts with view on, while "linux" and an unnamed system start in first person. Once a
  // value is stored the default no longer counts, so even empty text means off.
  const Case cases[] = {
      {"linux", std::nullopt, std::nullopt, {false, true, false}},
      {std::nullopt, std::nullopt, std::nullopt, {false, true, false}},
      {"ios", std::nullopt, std::nullopt, {true, false, false}},
      {"linux", "1", "0", {true, false, false}},
      {"android", "true", "", {false, false, false}},  // only "1" is on
      {"linux", "0", "1", {false, true, false}},
  };
  for (const Case& c : cases) {
    // Clears the flags and storage left by the previous case, so that a case without stored values
    // really sees the device's defaults.
    resetGlobalState();
    onSystem(c.system);
    if (c.view) store("view", *c.view);
    if (c.firstPerson) store("firstPerson", *c.firstPerson);
    EXPECT_EQ(saves::viewFlags(), c.want) << c.view.value_or("-") << " " << c.firstPerson.value_or("-");
  }
}

TEST_F(PreferencesTest, SetViewFlagsWritesTheNamedFlagOnlyAndTellsEachListenerOnce) {
  onSystem("linux");
  // The store is the host's save folder here: the flags must not go there.
  std::vector<std::string> folderWrites;
  saves::StoreHostOperations ops;
  // The key is taken by value so that it lives in the coroutine's own frame. The list is captured
  // by reference and must outlive the store's use of it.
  ops.write = [&](std::string key, std::string) -> core::Task<void> {
    folderWrites.push_back(key);
    co_return;
  };
  saves::activateStore(std::make_unique<saves::FileStore>(ops, std::map<std::string, std::string>{},
                                                          std::map<std::string, std::string>{}));
  std::vector<saves::ViewFlags> first, second, gone;
  auto stopFirst = saves::onViewFlagsChange([&](const saves::ViewFlags& f) { first.push_back(f); });
  auto stopSecond = saves::onViewFlagsChange([&](const saves::ViewFlags& f) { second.push_back(f); });
  auto stopGone = saves::onViewFlagsChange([&](const saves::ViewFlags& f) { gone.push_back(f); });
  // Stopped before the first change, so this listener must hear nothing at all.
  stopGone();
  saves::setViewFlags({.view = true});
  // Only the named flag is written. firstPerson is still on in the wanted flags below, but it
  // comes from the device's default and gets no key of its own.
  EXPECT_EQ(page::storageKeys(), std::vector<std::string>{saves::storePrefix() + "view"});
  EXPECT_EQ(page::storageGet(saves::storePrefix() + "view"), "1");
  const saves::ViewFlags want{true, true, false};
  EXPECT_EQ(first, std::vector<saves::ViewFlags>{want});
  EXPECT_EQ(second, std::vector<saves::ViewFlags>{want});
  EXPECT_TRUE(gone.empty());
  // Gives a delayed folder write time to happen, so that an empty list means none was queued
  // either.
  page::sim::advance(1);
  EXPECT_TRUE(folderWrites.empty());

  page::sim::setStorageQuota(0);  // a full storage: the write fails, the flag holds
  saves::setViewFlags({.firstPerson = false});
  EXPECT_FALSE(saves::viewFlags().firstPerson);
  // Listeners hear of the change even though storage refused it, so what they show stays in step
  // with the flag in memory.
  EXPECT_EQ(first.size(), 2u);
  // The listeners refer to vectors local to this test, so they must be taken off before those
  // vectors are gone.
  stopFirst();
  stopSecond();
}

TEST_F(PreferencesTest, CopyFallsThroughHostPageInterfaceAndTextArea) {
  // None means the way is not offered at all, Fails that it is there but throws. Both must lead on
  // to the next way.
  enum class Way { None, Works, Fails };
  struct Case {
    Way host, page;
    bool textArea;
    bool copied;
    std::vector<std::string> copies;  // the page's own ways that took it
  };
  // The order tried is host, page interface, text area, stopping at the first that works. With the
  // host working, the page's list stays empty even though its own ways would work too. When each
  // way is missing or fails, the answer is false, not an exception.
  const Case cases[] = {
      {Way::Works, Way::Works, true, true, {}},
      {Way::Fails, Way::Works, true, true, {"interface"}},
      {Way::Fails, Way::Fails, true, true, {"textArea"}},
      {Way::None, Way::None, true, true, {"textArea"}},
      {Way::Fails, Way::None, false, false, {}},
      {Way::None, Way::Works, false, true, {"interface"}},
  };
  for (const Case& c : cases) {
    resetGlobalState();
    std::vector<std::string> hostWrites;
    if (c.host != Way::None) {
      bool fails = c.host == Way::Fails;
      // The adapter holds the copy function first and the paste function second, and either may be
      // left empty. The fails flag is captured by value because it belongs to this inner block,
      // which ends before the copy runs.
      saves::setClipboardAdapter({[&hostWrites, fails](std::string text) -> core::Task<void> {
                                    if (fails) throw std::runtime_error("no clipboard");
                                    hostWrites.push_back(text);
                                    co_return;
                                  },
                                  {}});
    }
    page::sim::clipboard().writer = c.page != Way::None;
    page::sim::clipboard().writerFails = c.page == Way::Fails;
    page::sim::clipboard().textAreaCopy = c.textArea;
    EXPECT_EQ(settle(saves::copyText("code")), c.copied);
    EXPECT_EQ(hostWrites.size(), c.host == Way::Works ? 1u : 0u);
    EXPECT_EQ(page::sim::clipboard().copies, c.copies);
  }
}

TEST_F(PreferencesTest, PasteTakesTheHostsTextElseThePagesAndNeverAnEmptyOne) {
  EXPECT_EQ(settle(saves::pasteText()), std::nullopt);  // an empty clipboard
  page::sim::clipboard().text = "page text";
  EXPECT_EQ(settle(saves::pasteText()), "page text");
  // Only the paste half is given. The page still holds "page text", so getting "host text" shows
  // that the host is asked first.
  saves::setClipboardAdapter({{}, []() -> core::Task<std::optional<std::string>> { co_return "host text"; }});
  EXPECT_EQ(settle(saves::pasteText()), "host text");
  saves::setClipboardAdapter({{}, []() -> core::Task<std::optional<std::string>> {
                                throw std::runtime_error("refused");
                                // Never reached, but its presence makes the lambda a coroutine.
                                // Without it the error would be thrown by the call itself instead
                                // of coming out of the task when it is awaited.
                                co_return std::nullopt;
                              }});
  EXPECT_EQ(settle(saves::pasteText()), "page text");
  // The refusing host adapter is still in place, so now both sources fail, and the answer is
  // nothing rather than an error.
  page::sim::clipboard().readerFails = true;
  EXPECT_EQ(settle(saves::pasteText()), std::nullopt);
  // The page's reader still fails from the step above, so the host's empty text is the only text
  // on offer, and it must come out as nothing.
  saves::setClipboardAdapter({{}, []() -> core::Task<std::optional<std::string>> { co_return ""; }});
  EXPECT_EQ(settle(saves::pasteText()), std::nullopt);
}

TEST_F(PreferencesTest, HostFlagsFollowTheSystemAndTheBridge) {
  onSystem("ios");
  EXPECT_TRUE(saves::isMobile());
  EXPECT_FALSE(saves::isDesktop());
  EXPECT_FALSE(saves::canExitApp());
  EXPECT_FALSE(saves::isNativeShell());
  onSystem("macos");
  EXPECT_TRUE(saves::isDesktop());
  EXPECT_TRUE(saves::canExitApp());
  // Setting a handler for host calls is what turns the shell flag on; the earlier false was read
  // with none set.
  page::sim::setHost([](const std::string&, const std::string&) { return page::HostReply{true, "null"}; });
  EXPECT_TRUE(saves::isNativeShell());

  EXPECT_FALSE(saves::screenReaderAtStart());
  EXPECT_FALSE(saves::canHandTouchBack());
  int handedBack = 0;
  saves::setTouchHandBack([&] { ++handedBack; });
  EXPECT_TRUE(saves::canHandTouchBack());
  saves::handTouchBack();
  // Clearing the handler takes the ability away again. The call after it must do nothing, which is
  // why the count stays at 1.
  saves::setTouchHandBack({});
  saves::handTouchBack();
  EXPECT_EQ(handedBack, 1);
  EXPECT_FALSE(saves::canHandTouchBack());
}

}  // namespace
