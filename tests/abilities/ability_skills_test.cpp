// The skills each ability needs: the table against the factory's classes,
// and the helpers that give and raise them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "abilities/ability_skills.h"
#include "abilities/technique_fixture.h"
#include "game/save_classes.h"

namespace {

using AbilitySkills = TechniqueTest;

// The counts pin the table's size: adding or removing a row means changing 56, and also 22 if its
// class name starts with Ability. Names without skills, such as MagicIdentify, give an empty list
// from the lookup and no error.
TEST_F(AbilitySkills, TheTableNamesFiftySixClassesTheFactoryMakes) {
  const auto& table = abilities::SKILLS_FOR_ABILITY();
  EXPECT_EQ(table.size(), 56u);
  size_t techniques = 0;
  for (const auto& row : table) {
    EXPECT_NO_THROW(game::newAbilityOfClass(row.cls)) << row.cls;
    EXPECT_FALSE(row.skills.empty()) << row.cls;
    if (std::string(row.cls).rfind("Ability", 0) == 0) ++techniques;
  }
  EXPECT_EQ(techniques, 22u);
  EXPECT_EQ(abilities::skillsForAbility("MagicBlizzard"), (std::vector<SkillType>{SkillType::Blizzard, SkillType::IceBlast}));
  EXPECT_EQ(abilities::skillsForAbility("MagicMystify"), std::vector<SkillType>{SkillType::Enfeeble});
  EXPECT_EQ(abilities::skillsForAbility("MagicSummonSkeleton"), std::vector<SkillType>{SkillType::SummonBones});
  for (const char* none : {"MagicIdentify", "MagicLocateSecret", "MagicPolymorph", "MagicReincarnate", "AbilityHide"})
    EXPECT_TRUE(abilities::skillsForAbility(none).empty()) << none;
}

// One hero goes through all the steps, so each step relies on the skills left by those before it.
// A skill lands in the job's map when the job passed in the options teaches it, and otherwise in
// the species' map.
TEST_F(AbilitySkills, EnsureGivesOnlyWhatIsMissingThroughTheJobOrTheSpecies) {
  auto a = make(MonsterType::Human, true);
  // Level 4 differs from the level 1 given to a new skill, so a skill that was wrongly replaced
  // would show.
  giveSkill(a, SkillType::Bash, 4);
  abilities::ensureAbilitySkills(*a, "AbilityBash");
  EXPECT_EQ(a->race->skills.at(SkillType::Bash)->level, 4);
  EXPECT_EQ(a->race->skills.size(), 1u);

  // No job: a racial skill at level 1, maximum 5.
  abilities::ensureAbilitySkills(*a, "MagicLightning");
  auto lightning = a->race->skills.at(SkillType::Lightning);
  EXPECT_EQ(lightning->level, 1);
  EXPECT_EQ(lightning->maxLevel, 5);
  EXPECT_EQ(lightning->cost, 1);

  // Through a job: its teaching row, raised to the level, never past the
  // row's maximum.
  giveJob(a, JobType::Wanderer);
  abilities::EnsureSkillOptions options;
  options.job = a->job.front();
  options.level = 3;
  abilities::ensureAbilitySkills(*a, "MagicIceBlast", options);
  auto ice = a->job.front()->skills.at(SkillType::IceBlast);
  EXPECT_EQ(ice->level, 3);
  EXPECT_FALSE(a->race->skills.contains(SkillType::IceBlast));
  // MagicBlizzard needs both Blizzard and IceBlast. The hero already has IceBlast at 3, so asking
  // for 9 leaves that one alone and adds only Blizzard.
  options.level = 9;
  abilities::ensureAbilitySkills(*a, "MagicBlizzard", options);
  EXPECT_EQ(ice->level, 3);  // already had: untouched
  // No job teaches Blizzard: the species takes it, at the level asked.
  EXPECT_FALSE(a->job.front()->skills.contains(SkillType::Blizzard));
  EXPECT_EQ(a->race->skills.at(SkillType::Blizzard)->level, 9);
  // A taught skill stops at the row's maximum.
  giveJob(a, JobType::Wanderer);
  options.job = a->job.front();
  // The options still ask for level 9 from the step above, which is why the result is compared
  // with 9 below.
  abilities::ensureAbilitySkills(*a, "MagicBanishUndead", options);
  auto banish = a->job.front()->skills.at(SkillType::BanishUndead);
  EXPECT_EQ(banish->level, banish->maxLevel);
  EXPECT_LT(banish->level, 9);
}

// Raising sets a lower bound and adds nothing on top. Rage goes from level 1 with maximum 2 to 3
// with maximum 3, Smite at 4 is already past 3 and keeps its level, and a skill the hero lacks is
// not created.
TEST_F(AbilitySkills, RaiseLiftsLevelAndMaximumAndANewRacialSkillMayExceedFive) {
  auto a = make(MonsterType::Human, true);
  giveSkill(a, SkillType::Rage, 1);
  a->race->skills.at(SkillType::Rage)->maxLevel = 2;
  giveSkill(a, SkillType::Smite, 4);
  a->race->skills.at(SkillType::Smite)->maxLevel = 5;
  abilities::raiseAbilitySkills(*a, "AbilityRage", 3);
  abilities::raiseAbilitySkills(*a, "AbilitySmite", 3);
  abilities::raiseAbilitySkills(*a, "AbilityBash", 3);  // not had: nothing
  EXPECT_EQ(a->race->skills.at(SkillType::Rage)->level, 3);
  EXPECT_EQ(a->race->skills.at(SkillType::Rage)->maxLevel, 3);
  EXPECT_EQ(a->race->skills.at(SkillType::Smite)->level, 4);
  EXPECT_FALSE(a->hasSkill(SkillType::Bash));

  // Levels below 1 become 1, so -2 and 0 both give 1. There is no upper limit at the maximum:
  // asking for 7 gives level 7 while maxLevel stays 5.
  struct Case {
    int32_t asked, level;
  } cases[] = {{-2, 1}, {0, 1}, {3, 3}, {7, 7}};
  for (const auto& c : cases) {
    auto s = abilities::newRacialSkill(SkillType::Heal, c.asked);
    EXPECT_EQ(s->level, c.level) << c.asked;
    EXPECT_EQ(s->maxLevel, 5);
    EXPECT_EQ(s->type, SkillType::Heal);
    EXPECT_FALSE(s->name.empty());
  }
}

}  // namespace
