#pragma once
// An actor's level in a skill, as spells and techniques read it for their
// power.
#include <cstdint>

#include "core/enums.h"

namespace actors {
class Actor;
}

namespace magic {

// The level of the skill filed under that type; else of the first skill
// whose own type it is; else 0.
int32_t skillLevel(const actors::Actor& actor, SkillType type);
// The level of the skill filed under that type, else the fallback.
int32_t skillLevelOr(const actors::Actor& actor, SkillType type, int32_t fallback);
// The caster's level in the skill, never below the floor; the floor with no
// caster or no such skill. A spell's power is this with its scroll level
// as the floor.
int32_t spellSkillLevel(const actors::Actor* caster, SkillType type, int32_t floor);

}  // namespace magic
