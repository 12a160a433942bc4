/*
 * Builds the list of castable spells from the concrete classes of the spell headers and hands them
 * out through their common base, MagicMold.
 */
#include "magic/all_magic.h"

#include "magic/body_spells.h"
#include "magic/charm.h"
#include "magic/damage_spell.h"
#include "magic/status_spells.h"
#include "magic/utility_spells.h"

namespace magic {

// Nothing is cached: each call makes new default-constructed objects, so setting a caster or
// target on a spell from one list leaves the spells of another call untouched.
std::vector<std::shared_ptr<MagicMold>> allMagic() {
  // Position carries meaning here, so a spell put in the middle shifts all those after it:
  // MagicHeal has index 2, and a new entry before it would move it to 3. A new spell class does
  // not join by itself; it needs its own entry, and its header included above.
  return {std::make_shared<MagicGrow>(),
          std::make_shared<MagicHarm>(),
          std::make_shared<MagicHeal>(),
          std::make_shared<MagicIdentify>(),
          std::make_shared<MagicShrink>(),
          std::make_shared<MagicLightning>(),
          std::make_shared<MagicReattach>(),
          std::make_shared<MagicLocateSecret>(),
          std::make_shared<MagicPolymorph>(),
          std::make_shared<MagicBanishUndead>(),
          std::make_shared<MagicCharm>(),
          std::make_shared<MagicFireBolt>(),
          std::make_shared<MagicIceBlast>(),
          std::make_shared<MagicRegeneration>(),
          std::make_shared<MagicReincarnate>(),
          std::make_shared<MagicSummonAnimal>(),
          std::make_shared<MagicSummonSkeleton>(),
          std::make_shared<MagicBerzerk>(),
          std::make_shared<MagicBlizzard>(),
          std::make_shared<MagicConfusion>(),
          std::make_shared<MagicCurse>(),
          std::make_shared<MagicDistract>(),
          std::make_shared<MagicEmpower>(),
          std::make_shared<MagicEnfeeble>(),
          std::make_shared<MagicEnlighten>(),
          std::make_shared<MagicFocus>(),
          std::make_shared<MagicHaste>(),
          std::make_shared<MagicMystify>(),
          std::make_shared<MagicParalyze>(),
          std::make_shared<MagicPetrify>(),
          std::make_shared<MagicRayOfDestruction>(),
          std::make_shared<MagicRockFall>(),
          std::make_shared<MagicSilence>(),
          std::make_shared<MagicSleep>(),
          std::make_shared<MagicSlow>(),
          std::make_shared<MagicSurge>(),
          std::make_shared<MagicUnholyLight>(),
          std::make_shared<MagicWeb>()};
}

}  // namespace magic
