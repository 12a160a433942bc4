#pragma once
// What potions, flasks and scrolls need of the battle, the game loop and
// the spells: filled by their modules when the game starts. playCue plays
// through the sound engine until filled; every other entry fails with
// "consumableDeps.<entry> has not been wired up yet." until filled.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/later_types.h"
#include "core/enums.h"
#include "core/late_bound.h"
#include "core/ranges.h"
#include "items/argument_records.h"

namespace actors {
class Actor;
class Part;
}  // namespace actors

namespace magic {
class AbilityMold;
}

namespace items {

// What a scroll's spell answers when cast.
struct ScrollCast {
  bool spellCast = false;
  std::string failReason;
};

struct ConsumableDeps {
  ConsumableDeps();

  template <typename Signature>
  using Entry = core::LateBound<Signature>;

  Entry<void(const std::string& cue)> playCue{"consumableDeps", "playCue"};
  // The player waits that long before the next command.
  Entry<void(double ms)> addBusyDelay{"consumableDeps", "addBusyDelay"};
  // A magic attack that cannot miss, by the user on that part, as the spell.
  Entry<void(const std::shared_ptr<actors::Actor>& user, const std::shared_ptr<actors::Actor>& target,
             const std::shared_ptr<actors::Part>& part, double damage, const std::shared_ptr<magic::AbilityMold>& spell,
             combat::Encounter* encounter)>
      sureMagicAttack{"consumableDeps", "sureMagicAttack"};
  // Removes the tracker's active conditions on the drinker whose first
  // effect is one of cures; whether any went.
  Entry<bool(const actors::Actor& drinker, const std::vector<SpellEffectType>& cures, magic::SpellTracker* tracker)>
      removeCuredConditions{"consumableDeps", "removeCuredConditions"};
  // The tracker updates outside time (0 elapsed).
  Entry<void(magic::SpellTracker* tracker)> updateTrackerOutsideTime{"consumableDeps", "updateTrackerOutsideTime"};

  // A scroll's spell.
  Entry<int32_t(const magic::AbilityMold& spell)> scrollLevel{"consumableDeps", "scrollLevel"};
  Entry<void(magic::AbilityMold& spell, int32_t level)> setScrollLevel{"consumableDeps", "setScrollLevel"};
  Entry<MagicType(const magic::AbilityMold& spell)> magicType{"consumableDeps", "magicType"};
  Entry<WorksOn(const magic::AbilityMold& spell)> worksOn{"consumableDeps", "worksOn"};
  // Whether it can be a scroll, its scroll rarity and how many scrolls it makes.
  Entry<bool(const magic::AbilityMold& spell)> canBeScroll{"consumableDeps", "canBeScroll"};
  Entry<double(const magic::AbilityMold& spell)> scrollRarity{"consumableDeps", "scrollRarity"};
  Entry<core::IntRange(const magic::AbilityMold& spell)> scrollsMade{"consumableDeps", "scrollsMade"};
  // Casts it from a scroll; a lasting effect that took hold is tracked.
  Entry<ScrollCast(const std::shared_ptr<magic::AbilityMold>& spell, const ItemActivationAttributes& attributes)>
      castFromScroll{"consumableDeps", "castFromScroll"};
  // The scroll types a content fence allows, or nothing without a fence.
  Entry<std::optional<std::vector<MagicType>>()> fenceScrollTypes{"consumableDeps", "fenceScrollTypes"};
};

ConsumableDeps& consumableDeps();

}  // namespace items
