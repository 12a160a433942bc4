// The spoken names of the database's English names, and that every name
// the tables and templates hold has its text.
#include <gtest/gtest.h>

#include "content/game_database.h"
#include "content/lookups.h"
#include "content/monster_templates.h"
#include "content/text_names.h"
#include "support/fixed_draws.h"
#include "text/languages.h"
#include "text/text.h"

namespace {

// The language state lives outside the fixture, so it is reset before each test and the English
// texts expected below do not depend on which test ran earlier.
class TextNamesTest : public ::testing::Test {
 protected:
  void SetUp() override { text::resetLanguages(); }
};

// Each call takes a database name as its key and must return the text to show. Most pairs differ
// on purpose, so a lookup that merely handed back its key would fail here.
TEST_F(TextNamesTest, NamesWhoseTextsDifferFromTheirKeys) {
  EXPECT_EQ(db::skillName("Chain"), "Chain Armor");
  EXPECT_EQ(db::skillName("Scale"), "Scale Armor");
  EXPECT_EQ(db::abilityName("Bonus Attack"), "Flurry");
  EXPECT_EQ(db::abilityName("Re-Attach"), "Reattach");
  EXPECT_EQ(db::monsterName("Were-rat"), "Wererat");
  EXPECT_EQ(db::materialName("Ryolite"), "Rhyolite");
  EXPECT_EQ(db::materialName("Larch-Wood"), "Larchwood");
  EXPECT_EQ(db::jobName("Fortune Teller"), "Fortune Teller");
  // A name without a text speaks as itself; a description without one is empty.
  EXPECT_EQ(db::jobName("Jester"), "Jester");
  EXPECT_EQ(db::jobDescription("All"), "");
  EXPECT_EQ(db::keyCardDropMessage("Crystal Card"), "");
}

// monsterDisplayName goes from the enumeration to the text, monsterNameKey from a displayed text
// back to its key. The enumerator, key and text may all differ: Wererat has the key "Were-rat" and
// the text "Wererat".
TEST_F(TextNamesTest, MonsterDisplayNamesAndKeys) {
  const std::pair<MonsterType, const char*> cases[] = {
      {MonsterType::Worg, "Warg"},
      {MonsterType::Bear, "Feral Bear"},
      {MonsterType::Dragon, "Drake"},
      {MonsterType::RockGuardian, "Guardian"},
      {MonsterType::Bat, "Cave Bat"},
      {MonsterType::TentacleMushroom, "Carnivorous Mushroom"},
      {MonsterType::Wererat, "Wererat"},
      {MonsterType::Slime2, "Crypt Creep"},
      {MonsterType::Changeling, "Changeling"},
      {MonsterType::Unspecified, "Unspecified"},
  };
  for (const auto& [type, name] : cases) EXPECT_EQ(db::monsterDisplayName(type), name);
  EXPECT_EQ(db::monsterNameKey("Wererat"), "Were-rat");
  // A text that is already its own key comes back unchanged, and so does one that no monster has.
  EXPECT_EQ(db::monsterNameKey("Feral Bear"), "Feral Bear");
  EXPECT_EQ(db::monsterNameKey("Nobody Knows"), "Nobody Knows");
  EXPECT_EQ(db::raceByDisplayedName("Half-Orc")->race_monster_type, MonsterType::HalfOrc);
  EXPECT_EQ(db::raceByDisplayedName("Warg"), nullptr);  // the species row is named Worg
}

// Walks the data rows themselves, so a row added without its texts fails here, and the streamed
// key tells which row it was.
TEST_F(TextNamesTest, EveryNameInTheDataHasItsTexts) {
  const auto& d = db::gameDatabase();
  // Asks the text store directly. The db functions would hide a gap, since jobName answers an
  // unknown name with the name itself.
  auto has = [](const char* family, const std::string& key) { return text::tryText(family, key).has_value(); };
  for (const auto& r : d.JobMaster) {
    EXPECT_TRUE(has("jobs.names", r.job_name)) << r.job_name;
    // The All row needs a name but neither a description nor crimes, which agrees with the empty
    // results expected for "All" elsewhere in these tests.
    if (r.job_id != JobType::All) {
      EXPECT_TRUE(has("jobs.descriptions", r.job_name)) << r.job_name;
      EXPECT_FALSE(db::jobCrimes(r.job_name).empty()) << r.job_name;
    }
  }
  for (const auto& r : d.SkillMaster) {
    EXPECT_TRUE(has("skills.names", r.skill_name)) << r.skill_name;
    EXPECT_TRUE(has("skills.descriptions", r.skill_name)) << r.skill_name;
  }
  for (const auto& r : d.AbilityMaster) {
    EXPECT_TRUE(has("abilities.names", r.ability_name)) << r.ability_name;
    EXPECT_TRUE(has("abilities.descriptions", r.ability_name)) << r.ability_name;
  }
  for (const auto& r : d.RaceMaster) EXPECT_TRUE(has("monsters.names", r.race_name)) << r.race_name;
  for (const auto& r : d.MaterialMaster) EXPECT_TRUE(has("materials.names", r.name)) << r.name;
  for (const auto& r : d.Fabrics) EXPECT_TRUE(has("materials.fabrics", r.name)) << r.name;
  for (const auto& r : d.LeatherAndHides) EXPECT_TRUE(has("materials.hides", r.name)) << r.name;
  for (const auto& r : d.KeyItemUnlockables) {
    EXPECT_TRUE(has("keyCards.names", r.name)) << r.name;
    EXPECT_TRUE(has("keyCards.descriptions", r.name)) << r.name;
    // Only a card that can drop needs a message for it.
    if (r.drop_percentage > 0) {
      EXPECT_TRUE(has("keyCards.dropMessages", r.name)) << r.name;
    }
  }
  for (const auto& t : db::monsterTemplateRows()) {
    EXPECT_TRUE(has("monsters.names", *t.race)) << *t.race;
    for (const auto& w : t.bodyWeapons) {
      EXPECT_TRUE(has("monsters.bodyWeapons", w.bodyItem.name)) << w.bodyItem.name;
      // The parts of a body weapon are looked up in the same text family as the weapon itself.
      for (const auto& p : w.bodyItem.body) EXPECT_TRUE(has("monsters.bodyWeapons", p.name)) << p.name;
    }
  }
  // The loop above only asks for a non-empty list; this pins an exact count.
  EXPECT_EQ(db::jobCrimes("Fighter").size(), 3u);
  EXPECT_EQ(db::jobCrimes("All").size(), 0u);
}

TEST_F(TextNamesTest, FabricAndHideNames) {
  {
    // Each fixed draw sits in its own block, so the first object is destroyed before the next is
    // made.
    FixedDraws draws({0.0});
    EXPECT_EQ(db::randomFabric(0), "Cotton");
  }
  {
    FixedDraws draws({0.999});
    EXPECT_EQ(db::randomHide(0.5), "Rabbit");
  }
  EXPECT_EQ(db::hideMaterialName("Wolf", "Leather"), "Wolf Leather");
  EXPECT_EQ(db::bodyWeaponName("Fangs"), "Fangs");
}

}  // namespace
