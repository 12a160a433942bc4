// Save slots, the envelope around a run's graph, and the guard keys.
#include <gtest/gtest.h>

#include "graph_fixtures.h"
#include "page/sim/storage.h"
#include "page/storage.h"
#include "saves/key_value_store.h"
#include "saves/persisted_keys.h"
#include "saves/save_envelope.h"
#include "saves/store_keys.h"
#include "support/sim_page.h"

namespace {

using Json = nlohmann::ordered_json;


// store() puts a text straight under a key, past the envelope writer, so the tests can plant
// contents that the writer would not produce.
class SaveSlotsTest : public SimPageTest {
 protected:
  static void store(const std::string& key, const std::string& text) { saves::keyValueStore().set(key, text); }
};

TEST_F(SaveSlotsTest, TwoSlotsPerMode) {
  struct Case {
    GameMode mode;
    const char* save;
    const char* autoSave;
  };
  // The last case is a number outside the named modes; it falls back to the slots of the campaign.
  const Case cases[] = {
      {GameMode::Campaign, "AmbervaultSave.sav", "AutoSave.sav"},
      {GameMode::Oubliette, "AmbervaultOubliette.sav", "OublietteAutoSave.sav"},
      {GameMode::Velmound, "AmbervaultVelmound.sav", "VelmoundAutoSave.sav"},
      {static_cast<GameMode>(9), "AmbervaultSave.sav", "AutoSave.sav"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(saves::saveSlotsFor(c.mode).save, c.save);
    EXPECT_EQ(saves::saveSlotsFor(c.mode).autoSave, c.autoSave);
  }
}

TEST_F(SaveSlotsTest, WhatAnEnvelopeReadsAs) {
  using K = saves::EnvelopeRead::Kind;
  const char* info = R"("info":{"savedAt":5,"leader":"Ann"})";
  struct Case {
    std::optional<std::string> stored;
    K kind;
  };
  // Text that does not parse counts as absent, while JSON that is no record counts as older. In a
  // record the format must be the number 4 or 5, with 6 newer and 3, a missing format or the text
  // "5" older. Even then, data that is no text or info that is no record makes it older.
  const std::vector<Case> cases = {
      {std::nullopt, K::Absent},
      {"{broken", K::Absent},
      {"12", K::Older},
      {R"("text")", K::Older},
      {"[1]", K::Older},
      {"false", K::Older},
      {std::string(R"({"format":6,"data":"x",)") + info + "}", K::Newer},
      {std::string(R"({"format":3,"data":"x",)") + info + "}", K::Older},
      {std::string(R"({"data":"x",)") + info + "}", K::Older},
      {std::string(R"({"format":"5","data":"x",)") + info + "}", K::Older},
      {std::string(R"({"format":5,"data":7,)") + info + "}", K::Older},
      {R"({"format":5,"data":"x","info":[]})", K::Older},
      {std::string(R"({"format":5,"data":"x",)") + info + "}", K::Envelope},
      {std::string(R"({"format":4,"data":"x",)") + info + "}", K::Envelope},
  };
  for (const Case& c : cases) {
    // Clears the slot first, so that the case without a text finds it empty.
    saves::keyValueStore().remove("AutoSave.sav");
    if (c.stored) store("AutoSave.sav", *c.stored);
    const saves::EnvelopeRead e = saves::readEnvelope("AutoSave.sav");
    EXPECT_EQ(e.kind, c.kind) << c.stored.value_or("(absent)");
    // Both shortcuts have to agree with the full read: only Newer counts as a newer save, and only
    // a whole envelope gives a summary.
    EXPECT_EQ(saves::isNewerSave("AutoSave.sav"), c.kind == K::Newer);
    EXPECT_EQ(saves::saveInfoOf("AutoSave.sav").has_value(), c.kind == K::Envelope);
    if (c.kind == K::Envelope) {
      EXPECT_EQ(e.info.leader, "Ann");
    }
  }
  // Anything readable exists, even what no envelope is.
  store("AutoSave.sav", "false");
  EXPECT_TRUE(saves::saveExists("AutoSave.sav"));
  saves::deleteSave("AutoSave.sav");
  EXPECT_FALSE(saves::saveExists("AutoSave.sav"));
}

TEST_F(SaveSlotsTest, SummaryFieldsOfTheWrongKindReadAsDefaults) {
  saves::SaveInfo i = saves::SaveInfo::fromJson(Json::parse(
      R"({"savedAt":"soon","version":3,"leader":null,"floor":2.5,"inTown":"yes","suspendOnly":1})"));
  // Values are not converted: "yes" and 1 do not become true, 2.5 is not cut to 2, and a wrong
  // kind in one field leaves the others readable.
  EXPECT_EQ(i.savedAt, 0);
  EXPECT_EQ(i.version, "");
  EXPECT_EQ(i.leader, "");
  EXPECT_EQ(i.floor, 0);
  EXPECT_FALSE(i.inTown);
  EXPECT_FALSE(i.suspendOnly);
  // 1e12 is a whole number but lies past 2147483647, the largest 32-bit signed integer, and reads
  // as the default instead of a wrapped value.
  EXPECT_EQ(saves::SaveInfo::fromJson(Json::parse(R"({"floor":1e12})")).floor, 0);
}

TEST_F(SaveSlotsTest, ARunIsWrittenAndReadBack) {
  graph_fixtures::registerFixtures();
  auto run = graph_fixtures::link("run");
  run->extra = 3;
  // The spaces around the name are there to be trimmed: the stored summary below has "Ann Lee".
  saves::SaveInfo info{1704067200000, "2.0.78", "  Ann Lee ", 0, true, false};
  ASSERT_TRUE(saves::writeSaveEnvelope("AmbervaultSave.sav", info, saves::writeSaveGraph(run)));

  Json stored = Json::parse(*saves::keyValueStore().get("AmbervaultSave.sav"));
  EXPECT_EQ(stored["format"], 5);
  // Comparing the text, not the values, also fixes the order of the keys.
  EXPECT_EQ(stored["info"].dump(),
            R"({"savedAt":1704067200000,"version":"2.0.78","leader":"Ann Lee","floor":0,"inTown":true,"suspendOnly":false})");
  // The graph sits in the envelope as one packed string, so the summary can be read without
  // unpacking the run.
  EXPECT_TRUE(stored["data"].is_string());

  auto back = saves::readSavedRun<std::shared_ptr<graph_fixtures::Link>>("AmbervaultSave.sav");
  EXPECT_EQ(back.status, saves::SchemaStatus::Loads);
  ASSERT_TRUE(back.run);
  EXPECT_EQ(back.run->name, "run");
  EXPECT_EQ(back.run->extra, 3);
}

TEST_F(SaveSlotsTest, ReadingARunThatIsNotThere) {
  using Run = std::shared_ptr<graph_fixtures::Link>;
  try {
    saves::readSavedRun<Run>("AutoSave.sav");
    ADD_FAILURE() << "read";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "File not found: AutoSave.sav");
  }
  store("AutoSave.sav", R"({"format":6,"data":"x","info":{}})");
  // The data here is no packed graph, yet nothing is thrown: the format is judged first, and a
  // newer save is answered with its status alone. With format 5 below, the data is unpacked and
  // its error reaches the caller.
  EXPECT_EQ(saves::readSavedRun<Run>("AutoSave.sav").status, saves::SchemaStatus::Newer);
  store("AutoSave.sav", R"({"format":5,"data":"not packed","info":{}})");
  EXPECT_THROW(saves::readSavedRun<Run>("AutoSave.sav"), std::exception);
}

TEST_F(SaveSlotsTest, AFailedWriteAnswersFalse) {
  graph_fixtures::registerFixtures();
  // A text that is not UTF-8 cannot be packed.
  auto bad = graph_fixtures::link("\xff\xfe");
  // The graph is built without complaint; the packing inside writeSaveEnvelope fails, and that is
  // answered with false instead of an exception. Nothing may be left in the slot.
  EXPECT_FALSE(saves::writeSaveEnvelope("AutoSave.sav", {}, saves::writeSaveGraph(bad)));
  EXPECT_FALSE(saves::saveExists("AutoSave.sav"));
  // A store past its quota refuses.
  page::sim::setStorageQuota(64);
  EXPECT_FALSE(saves::writeSaveEnvelope("AutoSave.sav", {}, saves::writeSaveGraph(graph_fixtures::link("run"))));
}

TEST_F(SaveSlotsTest, GuardKeysAreJsonTexts) {
  EXPECT_TRUE(saves::persistKey("VelmoundGuid", "abc"));
  // The value is stored with its JSON quotes and under a prefixed name, so the raw text differs
  // from what retrieveKey gives back.
  EXPECT_EQ(saves::keyValueStore().get("key:VelmoundGuid"), "\"abc\"");
  EXPECT_EQ(saves::retrieveKey("VelmoundGuid"), "abc");
  EXPECT_EQ(saves::retrieveKey("Guid"), "");
  store("key:LID", "42");
  // A key that is absent, holds JSON other than text, or does not parse reads as an empty string,
  // so callers cannot tell these cases apart.
  EXPECT_EQ(saves::retrieveKey("LID"), "");
  store("key:LID", "{nope");
  EXPECT_EQ(saves::retrieveKey("LID"), "");
}

}  // namespace
