#pragma once
// The skills each ability needs to work (a spell's power, a technique's
// rank): learning or being granted an ability brings them, and raising it
// raises them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/enums.h"

namespace actors {
class Actor;
class Job;
struct Skill;
}  // namespace actors

namespace abilities {

struct AbilitySkills {
  const char* cls;
  std::vector<SkillType> skills;
};
// Ability or spell class name to the skills it needs; a class not listed
// needs none.
const std::vector<AbilitySkills>& SKILLS_FOR_ABILITY();
// The skills of that class, in the table's order; empty when not listed.
const std::vector<SkillType>& skillsForAbility(std::string_view cls);

struct EnsureSkillOptions {
  std::shared_ptr<actors::Job> job;
  std::optional<JobType> sourceJobId;
  std::optional<int32_t> level;
};

// Gives the actor each skill the class needs that it lacks: through the
// job's skill row when a job is given, else as a racial skill.
void ensureAbilitySkills(actors::Actor& actor, std::string_view cls, const EnsureSkillOptions& options = {});
// Raises each needed skill the actor has to the level, its maximum with it.
void raiseAbilitySkills(actors::Actor& actor, std::string_view cls, int32_t level);
// A species' skill of that type at level max(1, level), maximum 5.
std::shared_ptr<actors::Skill> newRacialSkill(SkillType type, int32_t level);

}  // namespace abilities
