// A run written to its slot and read back: the summary beside it, the run
// adopted only when read whole, the refusals of older and newer saves, the
// autosave of a run that allows only suspend saves, and broken saves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/player.h"
#include "core/random.h"
#include "dungeon/floors.h"
#include "game/constants.h"
#include "game/save_classes.h"
#include "game/save_document.h"
#include "items/blanks.h"
#include "saves/json_store.h"
#include "saves/save_envelope.h"
#include "saves/status_flags.h"
#include "saves/store_keys.h"
#include "text/text.h"
#include "actors/actor_fixture.h"

namespace {

// Builds small runs, writes them to a campaign slot with SaveDocument::create, and reads them back
// through a second, empty SaveDocument. Between the two steps, the later tests read the stored
// JSON envelope, change part of it and write it back, so a load meets exactly one chosen oddity.
// Results show in the document's own flags and in state outside it: the global dungeon floors, the
// crash flag and the fixture's list of spoken lines. The save classes are registered in SetUp,
// before any test writes or loads.
class SaveDocumentTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    game::registerSaveClasses();
  }

  std::shared_ptr<actors::Player> party(bool hardMode) {
    auto p = std::make_shared<actors::Player>();
    p->hardMode = hardMode;
    // Made by this version, as a new campaign's party is.
    p->saveVersion = game::SAVE_VERSION;
    // The fixed seed gives the same hero on each run of the tests.
    auto h = core::withSeed(3, [&] { return actors::newBareActor(*tmpl(MonsterType::Human), true); });
    // The blanks around the name are deliberate: the summary's leader is later compared with the
    // trimmed name, which an unpadded name could not tell apart from the raw one.
    h->setFirstName("  Wren ");
    p->hero.push_back(h);
    return p;
  }
};

const saves::SaveSlots kSlots = saves::saveSlotsFor(GameMode::Campaign);

TEST_F(SaveDocumentTest, AWrittenRunCarriesItsSummaryAndLoadsBackWhole) {
  auto player = party(false);
  auto floor = std::make_shared<dungeon::Dungeon>();
  auto doc = game::SaveDocument::create(player, {floor}, false, {"", "1.2", false});
  ASSERT_TRUE(doc->written);
  auto info = saves::saveInfoOf(kSlots.save);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->version, "1.2");
  EXPECT_EQ(info->leader, items::trimBlanks(player->hero[0]->name()));
  EXPECT_FALSE(info->suspendOnly);
  EXPECT_FALSE(saves::saveExists(kSlots.autoSave));

  // The floors are global, so they are emptied first; the single floor counted below can then only
  // have come from the load.
  dungeon::setDungeonFloors({});
  game::SaveDocument back;
  back.loadFile({}, kSlots.save, false);
  ASSERT_TRUE(back.isLoaded());
  ASSERT_TRUE(back.thePlayer());
  EXPECT_EQ(back.thePlayer()->hero.at(0)->id, player->hero[0]->id);
  EXPECT_EQ(dungeon::gDungeon().size(), 1u);
  EXPECT_TRUE(spoken.empty());
}

TEST_F(SaveDocumentTest, OlderNewerAndBrokenSavesLoadNothing) {
  game::SaveDocument::create(party(false), {}, false, {});
  // A real envelope is the base for the cases, so all but the array differ from a loadable save in
  // one field.
  nlohmann::ordered_json envelope = *saves::readJson(kSlots.save);
  struct Case {
    const char* what;
    nlohmann::ordered_json stored;
    bool outdated, newer;
    bool spoken;
  };
  nlohmann::ordered_json newer = envelope;
  newer["format"] = 6;
  nlohmann::ordered_json older = envelope;
  older["format"] = 3;
  nlohmann::ordered_json broken = envelope;
  broken["data"] = "not packed";
  // Format 6 sets only newer and format 3 only outdated, both without speech. An array, which has
  // no format to read, counts as outdated too. Damaged data under a good format sets neither flag
  // and is the one case that speaks an error.
  for (const Case& c : std::vector<Case>{{"newer", newer, false, true, false},
                                         {"older", older, true, false, false},
                                         {"not an object", nlohmann::ordered_json::array(), true, false, false},
                                         {"broken data", broken, false, false, true}}) {
    SCOPED_TRACE(c.what);
    spoken.clear();
    ASSERT_TRUE(saves::writeJson(kSlots.save, c.stored));
    game::SaveDocument doc;
    doc.loadFile({}, kSlots.save, false);
    EXPECT_FALSE(doc.isLoaded());
    EXPECT_EQ(doc.outdated, c.outdated);
    EXPECT_EQ(doc.newer, c.newer);
    EXPECT_EQ(spoken, c.spoken ? std::vector<std::string>{text::text("menus.load.error")} : std::vector<std::string>{});
  }
  spoken.clear();
  game::SaveDocument missing;
  // Nothing in this test writes the autosave slot, so the load finds it missing; passing true
  // selects the autosave wording of the error.
  missing.loadFile({}, kSlots.autoSave, true);
  EXPECT_FALSE(missing.isLoaded());
  EXPECT_EQ(spoken, std::vector<std::string>{text::text("menus.load.autoSaveError")});
}

// The party decides, not the summary: a summary that says otherwise is
// ignored.
TEST_F(SaveDocumentTest, ASuspendOnlyAutosaveLoadsOnlyAfterACrashAndClearsIt) {
  struct Case {
    bool hardMode;
    bool autoSave;
    bool crashed;
    bool loads;
    bool crashedAfter;
  };
  for (const Case& c : std::vector<Case>{{false, true, false, true, false},
                                         {false, false, true, true, true},
                                         {true, false, false, true, false},
                                         {true, true, false, false, false},
                                         {true, true, true, true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.hardMode << c.autoSave << c.crashed);
    auto doc = game::SaveDocument::create(party(c.hardMode), {}, c.autoSave, {});
    const std::string key = c.autoSave ? kSlots.autoSave : kSlots.save;
    nlohmann::ordered_json envelope = *saves::readJson(key);
    // The summary is set to the opposite of the party. In the first case an ordinary party is
    // stored with suspendOnly true, so a loader that believed the summary would refuse it with no
    // crash set.
    envelope["info"]["suspendOnly"] = !c.hardMode;
    ASSERT_TRUE(saves::writeJson(key, envelope));
    // Set after the save is written, so that the load is what meets this value.
    saves::StatusFlags::setCrashed(c.crashed);
    game::SaveDocument back;
    back.loadFile({}, key, c.autoSave);
    EXPECT_EQ(back.isLoaded(), c.loads);
    EXPECT_EQ(saves::StatusFlags::crashed(), c.crashedAfter);
  }
}

}  // namespace
