/*
 * Looks up an actor's skill level with three kinds of fallback.
 */
#include "magic/skill_levels.h"

#include <algorithm>

#include "actors/actor.h"

namespace magic {

int32_t skillLevel(const actors::Actor& actor, SkillType type) {
  // The map is held in a local because the pointer from get refers into it.
  actors::SkillMap skills = actor.getSkills();
  if (const auto* s = skills.get(type); s && *s) return (*s)->level;
  for (const auto& [key, skill] : skills)
    if (skill && skill->type == type) return skill->level;
  return 0;
}

int32_t skillLevelOr(const actors::Actor& actor, SkillType type, int32_t fallback) {
  actors::SkillMap skills = actor.getSkills();
  if (const auto* s = skills.get(type); s && *s) return (*s)->level;
  return fallback;
}

int32_t spellSkillLevel(const actors::Actor* caster, SkillType type, int32_t floor) {
  if (!caster) return floor;
  // With a floor of 5, level 2 gives 5 and level 7 gives 7.
  return std::max(floor, skillLevelOr(*caster, type, floor));
}

}  // namespace magic
