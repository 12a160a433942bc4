#pragma once
// The summons a caster keeps: its animals and its undead.
#include "magic/cast_records.h"

namespace magic {

// Its summoned allies whose species is an animal and that are not undead.
ActorList animalSummons(const actors::Actor& caster);
// Its summoned allies that are undead.
ActorList undeadSummons(const actors::Actor& caster);

}  // namespace magic
