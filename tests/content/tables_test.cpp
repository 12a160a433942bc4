// The game database against the figures and facts the game's rules rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "content/game_database.h"
#include "core/json_fields.h"
#include "content/lookups.h"
#include "core/embedded.h"
#include "core/enum_names.h"
#include "core/random.h"
#include "support/fixed_draws.h"

namespace {

using db::gameDatabase;

TEST(GameDatabase, EveryTableHasItsRowCount) {
  const auto& d = gameDatabase();
  const std::map<std::string, size_t> counts = {
      {"AbilityDistro", d.AbilityDistro.size()},
      {"AbilityMaster", d.AbilityMaster.size()},
      {"ExperienceTable", d.ExperienceTable.size()},
      {"Fabrics", d.Fabrics.size()},
      {"ItemRarity", d.ItemRarity.size()},
      {"JobMaster", d.JobMaster.size()},
      {"JobRaces", d.JobRaces.size()},
      {"JobRestrictedArmor", d.JobRestrictedArmor.size()},
      {"KeyItemDistro", d.KeyItemDistro.size()},
      {"KeyItemUnlockables", d.KeyItemUnlockables.size()},
      {"LeatherAndHides", d.LeatherAndHides.size()},
      {"MaterialMaster", d.MaterialMaster.size()},
      {"MonsterGrowth", d.MonsterGrowth.size()},
      {"RaceAbilityDistro", d.RaceAbilityDistro.size()},
      {"RaceMaster", d.RaceMaster.size()},
      {"RaceSkillDistro", d.RaceSkillDistro.size()},
      {"SkillDistro", d.SkillDistro.size()},
      {"SkillMaster", d.SkillMaster.size()},
  };
  // Comparing whole maps lets one failure show each table whose count is off, under its name. A
  // row added to or removed from the data must be matched here.
  const std::map<std::string, size_t> expected = {
      {"AbilityDistro", 61}, {"AbilityMaster", 65},      {"ExperienceTable", 29},    {"Fabrics", 8},
      {"ItemRarity", 8},     {"JobMaster", 20},          {"JobRaces", 201},          {"JobRestrictedArmor", 4},
      {"KeyItemDistro", 1},  {"KeyItemUnlockables", 7},  {"LeatherAndHides", 9},     {"MaterialMaster", 25},
      {"MonsterGrowth", 2},  {"RaceAbilityDistro", 24},  {"RaceMaster", 30},         {"RaceSkillDistro", 54},
      {"SkillDistro", 150},  {"SkillMaster", 81},
  };
  EXPECT_EQ(counts, expected);
}

TEST(GameDatabase, EachJobTeachesItsNumberOfSkillsAndAbilities) {
  // Each pair holds the number of skills, then of abilities. The skills add up to 150 and the
  // abilities to 61, the row counts of SkillDistro and AbilityDistro, so moving a row from one job
  // to another changes two entries here while the table totals stay the same.
  const std::map<JobType, std::pair<size_t, size_t>> expected = {
      {JobType::Fighter, {20, 2}},   {JobType::Mage, {5, 3}},         {JobType::Druid, {5, 4}},
      {JobType::Healer, {4, 3}},     {JobType::Shaman, {11, 6}},      {JobType::Thief, {11, 3}},
      {JobType::FortuneTeller, {2, 2}}, {JobType::Wanderer, {5, 1}},  {JobType::Ranger, {6, 2}},
      {JobType::Necromancer, {4, 3}}, {JobType::Adventurer, {5, 1}},  {JobType::Trickster, {5, 4}},
      {JobType::Brawler, {8, 4}},    {JobType::Barbarian, {14, 3}},   {JobType::Monk, {8, 4}},
      {JobType::Paladin, {12, 3}},   {JobType::Assassin, {9, 3}},     {JobType::Bard, {11, 4}},
      {JobType::Alchemist, {5, 6}},
  };
  for (const auto& [job, counts] : expected) {
    SCOPED_TRACE(std::string(*enumName(job)));
    // Passing true asks for the full list of a first job. With false the weapon and armour skills
    // are left out, and the Fighter would give 3 rows instead of 20.
    EXPECT_EQ(db::jobSkillRows(job, true).size(), counts.first);
    EXPECT_EQ(db::jobAbilityRows(job).size(), counts.second);
  }
}

TEST(GameDatabase, EveryIdentifierIsAMemberAndEveryDistributionRowHasItsMasterRow) {
  const auto& d = gameDatabase();
  std::set<SkillType> skills;
  // insert reports false in second when the id is already in the set, so this loop proves the ids
  // unique while it gathers them for the reference checks below.
  for (const auto& r : d.SkillMaster) EXPECT_TRUE(skills.insert(r.skill_id).second) << r.skill_name;
  std::set<AbilityId> abilities;
  for (const auto& r : d.AbilityMaster) EXPECT_TRUE(abilities.insert(r.ability_id).second) << r.ability_name;
  std::set<JobType> jobs;
  for (const auto& r : d.JobMaster) jobs.insert(r.job_id);
  std::set<int32_t> races;
  for (const auto& r : d.RaceMaster) EXPECT_TRUE(races.insert(r.race_id).second);

  // From here on the distribution tables are checked against the sets gathered above. A row naming
  // an id without a master row would otherwise show up only when some lookup for that skill, job
  // or race came back empty.
  for (const auto& r : d.SkillDistro) {
    EXPECT_TRUE(skills.count(r.skill_id)) << enumNumber(r.skill_id);
    EXPECT_TRUE(jobs.count(r.job_id));
  }
  for (const auto& r : d.AbilityDistro) {
    EXPECT_TRUE(abilities.count(r.ability_id));
    EXPECT_TRUE(jobs.count(r.job_id));
  }
  for (const auto& r : d.JobRaces) {
    EXPECT_TRUE(jobs.count(r.job_id));
    EXPECT_TRUE(races.count(r.race_id));
  }
  for (const auto& r : d.RaceSkillDistro) EXPECT_TRUE(skills.count(r.skill_id));
  for (const auto& r : d.RaceAbilityDistro) EXPECT_TRUE(abilities.count(r.ability_id));
  for (const auto& r : d.JobRestrictedArmor) EXPECT_TRUE(jobs.count(r.job_id));
  // Key cards are looked up through findKeyCard, whose result is a pointer that is null when no
  // card fits. keyCardRow is the variant that throws instead.
  for (const auto& r : d.KeyItemDistro) EXPECT_NE(db::findKeyCard(r.treasure_type), nullptr);
  for (const auto& r : d.MaterialMaster) EXPECT_EQ(r.durability, 1) << r.name;
  for (const auto& r : d.ItemRarity) EXPECT_EQ(r.id_type, 1);
  // Species offered to heroes all exist as RaceMaster rows by monster type.
  for (const auto& r : d.RaceMaster) EXPECT_EQ(db::raceByMonsterType(r.race_monster_type), &r);
}

TEST(GameDatabase, SevenSkillsAreInNoDistributionTable) {
  const auto& d = gameDatabase();
  std::set<std::string> undistributed;
  // A skill counts as distributed when either a job row or a race row names it, so both tables are
  // searched before it is put in the set. Giving one of these seven to a job or a race means
  // taking its name out of the expected set.
  for (const auto& s : d.SkillMaster) {
    bool found = false;
    for (const auto& r : d.SkillDistro) found = found || r.skill_id == s.skill_id;
    for (const auto& r : d.RaceSkillDistro) found = found || r.skill_id == s.skill_id;
    if (!found) undistributed.insert(s.skill_name);
  }
  EXPECT_EQ(undistributed, (std::set<std::string>{"Simple Weapons", "Light Armor", "Flails", "Disarm", "Blizzard",
                                                  "Ray of Destruction", "Unholy Light"}));
}

TEST(GameDatabase, ExperienceThresholds) {
  // The second argument is the level cap. The table has 29 rows, for levels 1 to 29, so the
  // threshold at 29 is the last one and leads to level 30.
  EXPECT_EQ(db::experienceNeeded(1, 30), 500);
  EXPECT_EQ(db::experienceNeeded(13, 30), 200000);
  EXPECT_EQ(db::experienceNeeded(29, 30), 1295000);
  // At the cap there is no next level and the result is empty rather than 0, so a caller has to
  // test it before comparing experience. The cap wins over the table: level 20 gives nothing under
  // a cap of 20, although the table has a row for it.
  EXPECT_EQ(db::experienceNeeded(30, 30), std::nullopt);
  EXPECT_EQ(db::experienceNeeded(20, 20), std::nullopt);  // the oubliette's cap
  EXPECT_EQ(db::experienceNeeded(19, 20), 470000);
  // Starting from 0 makes the first threshold positive as well, and the strict comparison rules
  // out two levels that need the same experience. A level gain therefore always asks for more than
  // the one before.
  int32_t previous = 0;
  for (const auto& r : gameDatabase().ExperienceTable) {
    EXPECT_GT(r.experience_needed, previous) << r.level;
    previous = r.experience_needed;
  }
}

TEST(GameDatabase, RealJobsAreTheNineteenInTableOrder) {
  // JobMaster has 20 rows, and the one left out here is JobType::All, which gives 19. All still
  // has a row of its own, as the lookup further down shows, so code that offers jobs should go
  // through realJobs rather than over the table.
  auto jobs = db::realJobs();
  ASSERT_EQ(jobs.size(), 19u);
  EXPECT_EQ(jobs.front(), JobType::Fighter);
  EXPECT_EQ(jobs.back(), JobType::Paladin);
  std::set<JobType> unlockable;
  for (JobType j : jobs)
    if (db::jobRow(j)->must_unlock) unlockable.insert(j);
  EXPECT_EQ(unlockable,
            (std::set<JobType>{JobType::FortuneTeller, JobType::Adventurer, JobType::Druid, JobType::Alchemist}));
  const auto* all = db::jobRow(JobType::All);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->starting_mp, 0);
  EXPECT_EQ(db::jobRow(JobType::Mage)->starting_mp, 100);
  EXPECT_EQ(db::jobRow(JobType::Monk)->starting_ap, 4);
  EXPECT_DOUBLE_EQ(db::jobRow(JobType::Bard)->mp_growth, 0.06);
}

// The first row of a skill decides the row of an actor who did not learn it
// through a job, so the table order matters for the skills whose rows differ.
TEST(GameDatabase, SkillRowsStartWithTheRightJobAndServeJobsWithoutARow) {
  const std::map<SkillType, JobType> firstJob = {
      {SkillType::PlateArmor, JobType::Fighter}, {SkillType::Heal, JobType::Healer},
      {SkillType::Swords, JobType::Fighter},     {SkillType::ChainArmor, JobType::Thief},
      {SkillType::SneakAttack, JobType::Thief},  {SkillType::PickLocks, JobType::Thief},
      {SkillType::Bucklers, JobType::Paladin},   {SkillType::DualWield, JobType::Assassin},
  };
  // Without a job argument skillDistroRow returns the first row of the skill in table order.
  // Reordering SkillDistro can therefore change costs and limits for these eight skills without
  // any value in a row being edited.
  for (const auto& [skill, job] : firstJob) EXPECT_EQ(db::skillDistroRow(skill)->job_id, job) << enumNumber(skill);

  // Every other skill's rows agree, so its first row cannot matter.
  std::map<SkillType, std::set<std::tuple<int32_t, int32_t, int32_t, bool>>> variants;
  // The set folds equal rows together, so a size above 1 means that at least two jobs have
  // different terms for the skill. Such a skill must be listed in firstJob, which pins the row
  // that counts.
  for (const auto& r : gameDatabase().SkillDistro)
    variants[r.skill_id].insert({r.max_power, r.cost, r.acquire_cost, r.must_aquire});
  for (const auto& [skill, values] : variants)
    if (values.size() > 1) { EXPECT_TRUE(firstJob.count(skill)) << enumNumber(skill); }

  // Chain armour shows why the order matters: its first row is the Thief's, with an acquire cost
  // of 3 and must_aquire set, while the Fighter's own row has a cost of 0 and the flag clear. Were
  // the Fighter's row first, an actor without the job would get the skill on those terms.
  const auto* chain = db::skillDistroRow(SkillType::ChainArmor);
  EXPECT_EQ(chain->acquire_cost, 3);
  EXPECT_TRUE(chain->must_aquire);
  const auto* fighterChain = db::skillDistroRow(SkillType::ChainArmor, JobType::Fighter);
  EXPECT_EQ(fighterChain->job_id, JobType::Fighter);
  EXPECT_EQ(std::make_tuple(fighterChain->max_power, fighterChain->cost, fighterChain->acquire_cost,
                            fighterChain->must_aquire),
            std::make_tuple(5, 1, 0, false));
  // A job without a row of the skill falls back to the first row.
  EXPECT_EQ(db::skillDistroRow(SkillType::ChainArmor, JobType::Mage), chain);
  // Hide has no row in SkillDistro, so even the fallback finds nothing and the result is null. A
  // caller that may pass such a skill has to check before it reads the row.
  EXPECT_EQ(db::skillDistroRow(SkillType::Hide), nullptr);
}

TEST(GameDatabase, JobsStartInTheirListedOrderAndKeepTheirRowsInOrder) {
  std::vector<JobType> firstRows;
  // A job is added only when its first row is met, which leaves the jobs in order of first
  // appearance. This order is separate from that of JobMaster: Paladin closes the list there,
  // Alchemist here.
  for (const auto& r : gameDatabase().SkillDistro)
    if (std::find(firstRows.begin(), firstRows.end(), r.job_id) == firstRows.end()) firstRows.push_back(r.job_id);
  EXPECT_EQ(firstRows,
            (std::vector<JobType>{JobType::Fighter, JobType::Mage, JobType::Druid, JobType::Healer, JobType::Shaman,
                                  JobType::Thief, JobType::FortuneTeller, JobType::Wanderer, JobType::Ranger,
                                  JobType::Necromancer, JobType::Adventurer, JobType::Trickster, JobType::Brawler,
                                  JobType::Barbarian, JobType::Monk, JobType::Paladin, JobType::Assassin,
                                  JobType::Bard, JobType::Alchemist}));
  // The rows keep their table order and are not sorted by skill id. The list has 11 entries, the
  // same number the count test expects for the Thief.
  std::vector<SkillType> thief;
  for (const auto* r : db::jobSkillRows(JobType::Thief, true)) thief.push_back(r->skill_id);
  EXPECT_EQ(thief, (std::vector<SkillType>{SkillType::ChainArmor, SkillType::SneakAttack, SkillType::LeatherArmor,
                                           SkillType::ShortSwords, SkillType::PickLocks, SkillType::DaggersAndKnives,
                                           SkillType::Dodge, SkillType::DualWield, SkillType::Bucklers,
                                           SkillType::Archery, SkillType::Slings}));
}

TEST(GameDatabase, ASecondJobTeachesNoWeaponOrArmourSkill) {
  std::vector<SkillType> second;
  for (const auto* r : db::jobSkillRows(JobType::Fighter, false)) second.push_back(r->skill_id);
  // Of the Fighter's 20 rows only these three remain, so a second job adds far less than a first
  // one.
  EXPECT_EQ(second, (std::vector<SkillType>{SkillType::Flurry, SkillType::DoubleAttack, SkillType::DualWield}));
  EXPECT_EQ(db::skillDistroRow(SkillType::DoubleAttack, JobType::Fighter)->max_power, 1);
  for (JobType job : db::realJobs())
    for (const auto* r : db::jobSkillRows(job, false)) {
      // The flags that mark a weapon or armour skill are in SkillMaster, not in the distribution
      // row, so each row has to be followed back to its master row to check the filter.
      const auto* s = db::skillRow(r->skill_id);
      EXPECT_FALSE(s->weapon_skill || s->armor_skill) << s->skill_name;
    }
}

TEST(GameDatabase, JobsOfSpecies) {
  // The name is resolved through requireRaceByName, which throws when no row matches. A misspelled
  // name therefore fails the test instead of passing for a species without jobs.
  auto jobsOf = [](const char* name) { return db::jobsOfRace(db::requireRaceByName(name).race_id); };
  auto human = jobsOf("Human");
  // Shaman and Trickster are the two jobs missing from the 19, which leaves 17.
  EXPECT_EQ(human.size(), 17u);
  EXPECT_EQ(std::count(human.begin(), human.end(), JobType::Shaman), 0);
  EXPECT_EQ(std::count(human.begin(), human.end(), JobType::Trickster), 0);
  EXPECT_EQ(jobsOf("Hermit"), (std::vector<JobType>{JobType::Druid, JobType::Ranger}));
  EXPECT_EQ(jobsOf("Kobold"), (std::vector<JobType>{JobType::Mage, JobType::Thief, JobType::Trickster}));
  // Four species have no jobs at all.
  for (const char* jobless : {"Dungeon Creep", "Worg", "Shrieker Mushroom", "Giant Spider"})
    EXPECT_TRUE(jobsOf(jobless).empty()) << jobless;
  // These four entries account for all 4 rows of JobRestrictedArmor, so the Mage is the one job
  // with restrictions. A job without rows gives an empty list, meaning that nothing is forbidden.
  EXPECT_EQ(db::restrictedArmor(JobType::Mage),
            (std::vector<ArmorType>{ArmorType::Boots, ArmorType::Helmet, ArmorType::BreastPlate, ArmorType::Brigandine}));
  EXPECT_TRUE(db::restrictedArmor(JobType::Fighter).empty());
}

TEST(GameDatabase, ARequiredSpeciesRowThatIsMissingNamesTheSpecies) {
  EXPECT_EQ(db::requireRaceByName("Ratkin").race_monster_type, MonsterType::Ratkin);
  try {
    // The lookup goes by the row's name alone. The error repeats the name that was asked for, so a
    // mismatch between a template and the table can be traced from its text.
    db::requireRaceByName("Warg");  // the template's name; the row says Worg
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Warg RaceMaster row is missing.");
  }
}

TEST(GameDatabase, RacialSkillsAbilitiesAndGrowth) {
  std::map<SkillType, int32_t> worg;
  // Collecting into a map makes the comparison independent of row order. The start level is
  // derived by racialSkillStartLevel from the row: a Worg begins with two skills at level 1 and
  // has two more at level 0.
  for (const auto* r : db::raceSkillRows(MonsterType::Worg)) worg[r->skill_id] = db::racialSkillStartLevel(*r);
  EXPECT_EQ(worg, (std::map<SkillType, int32_t>{{SkillType::CriticalHit, 1}, {SkillType::SneakAttack, 1},
                                                {SkillType::Unarmed, 0}, {SkillType::Dodge, 0}}));
  // All race rows share the same maximum power, cost and acquire cost, so the choice of row makes
  // no difference to these three values.
  for (const auto& r : gameDatabase().RaceSkillDistro)
    EXPECT_EQ(std::make_tuple(r.max_power, r.cost, r.acquire_cost), std::make_tuple(5, 1, 1));
  std::vector<AbilityId> shrieker;
  for (const auto* r : db::raceAbilityRows(MonsterType::ShriekerMushroom)) shrieker.push_back(r->ability_id);
  EXPECT_EQ(shrieker, (std::vector<AbilityId>{AbilityId::Confusion, AbilityId::Berzerk, AbilityId::Haste}));

  const auto* wolf = db::monsterGrowthRow(MonsterType::Wolf);
  EXPECT_EQ(wolf->monster_id, MonsterType::Wolf);
  EXPECT_EQ(wolf->intelligence, 0);
  // MonsterGrowth has just two rows, one for the Wolf and one marked Unspecified. A monster
  // without its own row gets the Unspecified one, so the goblin's figures are the defaults, and
  // changing them affects other monsters too.
  const auto* goblin = db::monsterGrowthRow(MonsterType::Goblin);
  EXPECT_EQ(goblin->monster_id, MonsterType::Unspecified);
  EXPECT_DOUBLE_EQ(goblin->intelligence, 0.035);
  EXPECT_DOUBLE_EQ(goblin->hp_growth, 0.05);
}

TEST(GameDatabase, MaterialsAndAuthoredOnlyRows) {
  const auto& mats = gameDatabase().MaterialMaster;
  // The added materials follow the 23 base rows, which fill positions 0 to 22. The order has
  // meaning, since a later row of a type takes precedence over an earlier one.
  EXPECT_EQ(mats[23].name, "Orsolite");
  EXPECT_EQ(mats[24].name, "Alabaster");
  std::set<std::string> authored;
  for (const auto& r : mats)
    if (r.authoredOnly) authored.insert(r.name);
  EXPECT_EQ(authored, (std::set<std::string>{"Orsolite", "Alabaster"}));
  // Leaving out the two authored rows takes the list from 25 to 23. Those rows can still be
  // fetched by type, as Orsolite is below.
  auto choosable = db::materialRowsForRandomChoice();
  EXPECT_EQ(choosable.size(), 23u);
  for (const auto* r : choosable) EXPECT_FALSE(r->authoredOnly);

  const auto* larch = db::materialRow(MaterialType::Larch);
  EXPECT_EQ(larch->name, "Larch-Wood");
  EXPECT_DOUBLE_EQ(larch->hardness, 1.16);
  const auto* mithril = db::materialRow(MaterialType::Mithril);
  EXPECT_DOUBLE_EQ(mithril->rarity, 0.99);
  EXPECT_DOUBLE_EQ(mithril->worth, 20);
  const auto* sapphire = db::materialRow(MaterialType::Sapphire);
  EXPECT_DOUBLE_EQ(sapphire->density, 3.997);
  EXPECT_TRUE(sapphire->isGem);
  EXPECT_TRUE(db::materialRow(MaterialType::Orsolite)->fragile);
}

// A copy of the embedded files with one file replaced.
db::FileSource replacing(std::string path, std::string text) {
  // The source hands out views into this text, so the text must outlive the call. Holding it
  // through a shared pointer lets every copy of the lambda use the same buffer, which lives as
  // long as the last copy.
  auto held = std::make_shared<std::string>(std::move(text));
  return [path, held](std::string_view p) -> std::optional<std::string_view> {
    if (p == path) return std::string_view(*held);
    return embeddedFile(p);
  };
}

TEST(GameDatabase, AMissingAddedMaterialGivesItsErrorText) {
  std::string additions(*embeddedFile("db/MaterialAdditions.json"));
  auto alabaster = additions.find("{\"name\": \"Alabaster\"");
  // This has to stop the test on failure: with npos, the substr below would throw an exception
  // that hides the real cause.
  ASSERT_NE(alabaster, std::string::npos);
  // Cutting at the Alabaster row drops the opening bracket along with the Orsolite row, so the
  // bracket is put back to keep the text a valid list. The 23 base rows and this one make the 24
  // expected below.
  auto withoutOrsolite = "[\n" + additions.substr(alabaster);  // only Alabaster left
  // Loading succeeds although a row is absent. The gap is reported only when requireAddedMaterial
  // is asked for that type.
  auto d = db::loadGameDatabase(replacing("db/MaterialAdditions.json", withoutOrsolite));
  EXPECT_EQ(d.MaterialMaster.size(), 24u);
  EXPECT_EQ(db::requireAddedMaterial(d, MaterialType::Alabaster).name, "Alabaster");
  try {
    db::requireAddedMaterial(d, MaterialType::Orsolite);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "The Orsolite material row is missing (data/db/MaterialAdditions.json).");
  }
}

TEST(GameDatabase, ALaterMaterialRowOfATypeReplacesTheEarlier) {
  auto d = db::loadGameDatabase(replacing(
      "db/MaterialAdditions.json",
      "[{\"name\": \"Orsolite\", \"type\": 24, \"makeup\": 3, \"hardness\": 6.5, \"authoredOnly\": true},"
      " {\"name\": \"Star Iron\", \"type\": 1, \"makeup\": 1, \"hardness\": 9}]"));
  // The count is 23 base rows plus 2 added ones, so the old Iron row is still in the table.
  // Replacement happens in the lookup, which lets the later row of type 1 win, and code that walks
  // MaterialMaster directly will meet both.
  EXPECT_EQ(d.MaterialMaster.size(), 25u);
  EXPECT_EQ(db::materialRowIn(d, MaterialType::Iron)->name, "Star Iron");
  EXPECT_EQ(db::materialRowIn(d, MaterialType::Copper)->name, "Copper");
  // materialRow reads the shared game database, which loading a separate one into d leaves
  // untouched.
  EXPECT_EQ(db::materialRow(MaterialType::Iron)->name, "Iron");
  try {
    db::requireAddedMaterial(d, MaterialType::Alabaster);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "The Alabaster material row is missing (data/db/MaterialAdditions.json).");
  }
}

TEST(GameDatabase, ARandomChoiceOfMaterialNeverDrawsAReplacedRow) {
  auto d = db::loadGameDatabase(replacing("db/MaterialAdditions.json",
                                          "[{\"name\": \"Star Iron\", \"type\": 1, \"makeup\": 1, \"hardness\": 9}]"));
  // The expected list is the usual choice without Iron and with Star Iron at the end, because the
  // new row keeps its own place in the table and does not move into that of Iron. One leaves and
  // one joins, so there are still 23.
  std::vector<std::string> expected;
  for (const auto* r : db::materialRowsForRandomChoice())
    if (r->name != "Iron") expected.push_back(r->name);
  expected.push_back("Star Iron");
  auto choosable = db::materialRowsForRandomChoiceIn(d);
  std::vector<std::string> names;
  for (const auto* r : choosable) names.push_back(r->name);
  EXPECT_EQ(names, expected);
  // Every draw over the list lands on a row in force.
  for (size_t i = 0; i < choosable.size(); ++i) {
    // Each draw aims at the middle of one slot, so the loop visits every entry once. With 23
    // entries, i = 0 gives 0.5 / 23, about 0.02, for the first, and i = 22 gives 22.5 / 23, about
    // 0.98, for the last.
    FixedDraws draws({(static_cast<double>(i) + 0.5) / static_cast<double>(choosable.size())});
    const auto* drawn = *core::pick(choosable);
    // Comparing addresses rather than names proves that the drawn row is the very one the lookup
    // by type returns.
    EXPECT_EQ(drawn, db::materialRowIn(d, drawn->type)) << drawn->name;
  }
}

TEST(GameDatabase, BrokenTablesFailWithTheirFileRowAndColumn) {
  struct Case {
    const char* path;
    const char* text;
    const char* error;
  };
  // Row numbers in these errors count from 1, but the place of a repeated key counts from 0, so
  // [1] is the second row. The two range cases are well-formed numbers: 1e10 is whole but above
  // the 32-bit limit of 2147483647, and 2e308 is above the largest double, about 1.8e308.
  const Case cases[] = {
      {"db/Fabrics.json", "[{\"id\": 1, \"name\": \"Cotton\", \"rarity\": \"low\"}]",
       "data/db/Fabrics.json: row 1: field rarity must be a number"},
      {"db/JobRaces.json", "[{\"job_id\": 2, \"race_id\": 1}, {\"job_id\": 99, \"race_id\": 1}]",
       "data/db/JobRaces.json: row 2: field job_id is 99, not a member of JobType"},
      {"db/SkillMaster.json", "{\"skill_id\": 1}", "data/db/SkillMaster.json: must be a list of rows"},
      {"db/ItemRarity.json", "[{\"id\": 1, \"min_stack\": 1.5}]",
       "data/db/ItemRarity.json: row 1: field min_stack must be a whole number"},
      {"db/KeyItemDistro.json", "[{\"monster_type\": 2,", "data/db/KeyItemDistro.json: not valid JSON"},
      {"db/ExperienceTable.json", "[{\"level\": 1, \"experience_needed\": 1e10}]",
       "data/db/ExperienceTable.json: row 1: field experience_needed is 10000000000, out of range"},
      {"db/Fabrics.json", "[{\"id\": 1, \"rarity\": 2e308}]",
       "data/db/Fabrics.json: row 1: field rarity is out of range"},
      {"db/Fabrics.json", "[{\"id\": 1}, {\"id\": 2, \"name\": \"Felt\", \"id\": 3}]",
       "data/db/Fabrics.json: the key \"id\" appears twice in [1]"},
  };
  for (const auto& c : cases) {
    try {
      db::loadGameDatabase(replacing(c.path, c.text));
      // ADD_FAILURE records the miss and lets the loop go on, where FAIL would leave the test and
      // skip the remaining cases.
      ADD_FAILURE() << "no error for " << c.path;
    } catch (const db::DataError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
  // An absent cell reads as 0, false or an empty text.
  auto d = db::loadGameDatabase(replacing("db/Fabrics.json", "[{\"id\": 3}]"));
  // The size is asserted first because the lines below index the row, which would be out of bounds
  // if the table were empty.
  ASSERT_EQ(d.Fabrics.size(), 1u);
  EXPECT_EQ(d.Fabrics[0].name, "");
  EXPECT_EQ(d.Fabrics[0].rarity, 0);
}

TEST(GameDatabase, JobPairsUnlockTheirCards) {
  // The order of the two jobs does not matter: Healer with Ranger and Ranger with Healer both give
  // card 4.
  EXPECT_EQ(db::cardForJobPair(JobType::Healer, JobType::Ranger), 4);
  EXPECT_EQ(db::cardForJobPair(JobType::Ranger, JobType::Healer), 4);
  EXPECT_EQ(db::cardForJobPair(JobType::Wanderer, JobType::Thief), 3);
  EXPECT_EQ(db::cardForJobPair(JobType::Mage, JobType::Healer), 6);
  // A pair without a card gives an empty result, so it must be tested before it is dereferenced.
  // The next line can skip that because Mage and Healer are known from above to give card 6.
  EXPECT_EQ(db::cardForJobPair(JobType::Mage, JobType::Ranger), std::nullopt);
  EXPECT_EQ(db::keyCardRow(*db::cardForJobPair(JobType::Healer, JobType::Mage)).name, "Crucible Card");
}

TEST(GameDatabase, KeyCards) {
  const auto& cards = gameDatabase().KeyItemUnlockables;
  // Only card 1 can come from a drop, at 2.5 percent. The rest have a chance of 0, so giving one
  // of them a drop chance means changing this rule too.
  for (const auto& c : cards) EXPECT_EQ(c.drop_percentage, c.id == 1 ? 0.025 : 0.0) << c.name;
  EXPECT_EQ(db::keyCardRow(4).name, "Nature Card");
  EXPECT_EQ(db::keyCardRow(7).name, "Orsolite Card");
  try {
    // The seven cards end at id 7, so 8 matches nothing. keyCardRow returns a reference and has no
    // null to give back, which is why an unknown id throws.
    db::keyCardRow(8);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Sequence contains no matching element");
  }
}

}  // namespace
