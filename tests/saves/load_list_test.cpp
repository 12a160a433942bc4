// The load list: which slots are listed, in which order, and how each
// entry is spoken.
#include <gtest/gtest.h>

#include "saves/key_value_store.h"
#include "saves/load_list.h"
#include "saves/store_keys.h"
#include "support/sim_page.h"
#include "text/text.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr double kNow = 1709294400000;  // 2024-03-01T12:00:00Z

class LoadList : public SimPageTest {
 protected:
  // Writes a slot in format 5 with a full summary. The data is a mere placeholder string, since
  // these tests look only at what the list makes of the summary.
  static void envelope(const std::string& key, double savedAt, bool suspendOnly = false) {
    Json info = {{"savedAt", savedAt}, {"version", ""}, {"leader", "Ann"},
                 {"floor", 2},         {"inTown", false}, {"suspendOnly", suspendOnly}};
    Json e = {{"format", 5}, {"info", info}, {"data", "x"}};
    saves::keyValueStore().set(key, e.dump());
  }
  // Stores text as it is, for slots that have no summary or are not a record at all.
  static void raw(const std::string& key, const std::string& text) { saves::keyValueStore().set(key, text); }

  static std::vector<std::string> files(const std::vector<saves::SaveEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.file);
    return out;
  }
  static std::vector<std::string> listed(bool crashed) {
    return files(saves::listSaves(saves::kSaveGameModes, crashed));
  }
};

TEST_F(LoadList, NewestFirstAndSummariesBeforeThoseWithout) {
  envelope("AmbervaultSave.sav", 100);
  envelope("AutoSave.sav", 300);
  envelope("AmbervaultVelmound.sav", 200);
  raw("VelmoundAutoSave.sav", R"({"format":6})");
  raw("AmbervaultOubliette.sav", "[]");
  auto entries = saves::listSaves(saves::kSaveGameModes, false);
  // The three with a summary come by time, 300, 200, 100. The two without follow, and not in the
  // order they were stored: the Velmound autosave was written first but is listed last.
  EXPECT_EQ(files(entries), (std::vector<std::string>{"AutoSave.sav", "AmbervaultVelmound.sav", "AmbervaultSave.sav",
                                                      "AmbervaultOubliette.sav", "VelmoundAutoSave.sav"}));
  EXPECT_TRUE(entries[0].autoSave);
  EXPECT_EQ(entries[1].mode, GameMode::Velmound);
  // "[]" carries no format number and is not marked newer. The next entry has format 6, above the
  // 5 that envelope writes, and is.
  EXPECT_FALSE(entries[3].newer);
  EXPECT_TRUE(entries[4].newer);
  // Only the modes asked for.
  const GameMode campaign[] = {GameMode::Campaign};
  EXPECT_EQ(files(saves::listSaves(campaign, false)), (std::vector<std::string>{"AutoSave.sav", "AmbervaultSave.sav"}));
}

// The autosave is hidden in normal play and offered after a crash. Once the same mode has a manual
// save it is hidden again, even though that save is older here (5 against 10).
TEST_F(LoadList, SuspendOnlyAutosavesOnlyAfterACrashWithoutAManualSave) {
  envelope("VelmoundAutoSave.sav", 10, true);
  EXPECT_TRUE(listed(false).empty());
  EXPECT_EQ(listed(true), (std::vector<std::string>{"VelmoundAutoSave.sav"}));
  envelope("AmbervaultVelmound.sav", 5);
  EXPECT_EQ(listed(true), (std::vector<std::string>{"AmbervaultVelmound.sav"}));
}

// Both slots hold the same bare number, yet only the campaign's autosave is listed. Another mode's
// autosave without a summary can still appear when its record names a newer format, as
// VelmoundAutoSave.sav does in the first test.
TEST_F(LoadList, AutosavesWithoutASummary) {
  raw("OublietteAutoSave.sav", "12");
  raw("AutoSave.sav", "12");
  EXPECT_EQ(listed(false), (std::vector<std::string>{"AutoSave.sav"}));
}

TEST_F(LoadList, LabelsSayHowLongAgo) {
  struct Case {
    double secondsAgo;
    std::string when;
  };
  // Cases sit at the edges of each wording, and parts of a unit are dropped: 3599 seconds is 59
  // minutes and 59 seconds and reads as 59 minutes. Eight days back from 1 March 2024 is 22
  // February, because that February has 29 days.
  const std::vector<Case> cases = {
      {0, text::text("game.loadList.justNow")},
      {59, text::text("game.loadList.justNow")},
      {-30, text::text("game.loadList.justNow")},  // a clock set back
      {61, "1 minute ago"},
      {3599, "59 minutes ago"},
      {3600, "1 hour ago"},
      {86400, "yesterday"},
      {3 * 86400 + 5, "3 days ago"},
      {8 * 86400, "February 22, 2024"},
  };
  // Times are in milliseconds, so the seconds are scaled by 1000 before they are taken from kNow.
  for (const Case& c : cases) EXPECT_EQ(saves::savedWhen(kNow - c.secondsAgo * 1000, kNow), c.when) << c.secondsAgo;
}

TEST_F(LoadList, LabelsOfEntries) {
  saves::SaveEntry e;
  e.mode = GameMode::Velmound;
  e.autoSave = false;
  // The fields follow the order envelope uses: time, version, leader, floor, in town, suspend
  // only.
  e.info = saves::SaveInfo{kNow, "", "Ann", 0, false, false};
  const std::string manual = text::text("game.loadList.manual");
  // Floors are stored from 0 and spoken from 1, so the stored floor 0 must read as floor 1.
  const std::string firstFloor = text::text("game.loadList.floor", {{"floor", 1}});
  const std::string line = text::text(
      "game.loadList.entry",
      {{"save", manual}, {"when", text::text("game.loadList.justNow")}, {"leader", "Ann"}, {"place", firstFloor}});
  EXPECT_EQ(saves::saveEntryLabel(e, false, kNow), line);
  EXPECT_NE(line.find("Ann"), std::string::npos);
  // The second argument wraps the same line in the name of the game, for lists that mix modes.
  EXPECT_EQ(saves::saveEntryLabel(e, true, kNow),
            text::text("game.loadList.ofGame", {{"game", text::text("game.loadList.games.velmound")}, {"entry", line}}));

  e.info->inTown = true;
  EXPECT_NE(saves::saveEntryLabel(e, false, kNow).find(text::text("game.loadList.inTown")), std::string::npos);

  // Without a summary there is no time, leader or place to speak. The label then says only which
  // kind of save it is and whether it is outdated or from a newer build.
  e.info.reset();
  e.autoSave = true;
  const std::string kind = text::text("game.loadList.auto");
  EXPECT_EQ(saves::saveEntryLabel(e, false, kNow), text::text("game.loadList.outdated", {{"save", kind}}));
  e.newer = true;
  EXPECT_EQ(saves::saveEntryLabel(e, false, kNow), text::text("game.loadList.newer", {{"save", kind}}));
  // A mode number outside the known ones must still give a label, and is spoken as the campaign.
  e.mode = static_cast<GameMode>(7);
  EXPECT_NE(saves::saveEntryLabel(e, true, kNow).find(text::text("game.loadList.games.campaign")), std::string::npos);
}

TEST_F(LoadList, EveryLabelKeyHasItsText) {
  // The comparison relies on a lookup without a text handing back the key itself, so a missing
  // entry shows up as text equal to its key.
  for (const char* key : {"game.loadList.manual", "game.loadList.auto", "game.loadList.entry", "game.loadList.inTown",
                          "game.loadList.floor", "game.loadList.justNow", "game.loadList.newer",
                          "game.loadList.outdated", "game.loadList.ofGame", "game.loadList.games.campaign",
                          "game.loadList.games.oubliette", "game.loadList.games.velmound"})
    EXPECT_NE(text::text(key), key);
}

}  // namespace
