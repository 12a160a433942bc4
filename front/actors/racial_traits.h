#pragma once
// The traits heroes of some species are born with beyond their species'
// table rows: the Dwarf's Iron Skin, the Goblin's Sneak Attack and Hide,
// the Gnome's Pick Locks.
#include <memory>
#include <string>
#include <vector>

#include "actors/job.h"
#include "core/enums.h"

namespace actors {

class Actor;

struct RacialExtras {
  std::vector<std::pair<SkillType, int32_t>> skills;  // type and level
  std::vector<AbilityId> abilities;
};
// The extras of a species (empty for most).
RacialExtras racialExtras(MonsterType species);

// Gives the actor's race the extras it lacks.
void grantRacialTraits(const std::shared_ptr<Actor>& actor);

struct RacialTraits {
  std::vector<std::string> skills;  // spoken names
  Abilities abilities;
};
// What a species brings, for the ancestry description of a new hero.
RacialTraits racialTraits(MonsterType species);

}  // namespace actors
