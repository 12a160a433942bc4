#pragma once
// The actor module's late-bound services: what it needs of items, magic,
// battles, floors and the world, filled by the start-up wiring. Entries
// with a working default say so; the others fail with
// "actorDeps.<entry> has not been wired up yet." until filled.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/later_types.h"
#include "content/calendar.h"
#include "core/enums.h"
#include "core/late_bound.h"
#include "items/craftsman.h"

namespace magic {
class AbilityMold;
}

namespace actors {

class Actor;
class Part;
struct MonsterTemplate;

struct ActorDeps {
  ActorDeps();

  template <typename Signature>
  using Entry = core::LateBound<Signature>;

  // Default: a counter from 1 (the ids of body parts).
  Entry<int32_t()> getNewID{"actorDeps", "getNewID"};
  // Default: does nothing.
  Entry<void(const std::string&)> debugAdd{"actorDeps", "debugAdd"};
  // Defaults: nothing.
  Entry<std::shared_ptr<MonsterTemplate>(MonsterType)> monsterTemplate{"actorDeps", "monsterTemplate"};
  Entry<combat::Encounter*()> encounter{"actorDeps", "encounter"};
  Entry<magic::SpellTracker*()> spellTracker{"actorDeps", "spellTracker"};
  Entry<std::shared_ptr<dungeon::Dungeon>()> currentDungeon{"actorDeps", "currentDungeon"};
  Entry<std::shared_ptr<dungeon::Dungeon>(int32_t index)> dungeonFloor{"actorDeps", "dungeonFloor"};
  Entry<std::optional<core::GameDate>()> today{"actorDeps", "today"};
  Entry<std::shared_ptr<magic::AbilityMold>(AbilityId, const std::shared_ptr<Actor>& host)> createAbility{
      "actorDeps", "createAbility"};
  Entry<std::shared_ptr<magic::AbilityMold>(AbilityId, MonsterType)> createRacialAbility{"actorDeps",
                                                                                         "createRacialAbility"};
  // No defaults.
  Entry<std::shared_ptr<items::ItemMaker>()> itemMaker{"actorDeps", "itemMaker"};
  Entry<items::CraftsmanLite(const MonsterTemplate&)> getCraftsman{"actorDeps", "getCraftsman"};
  Entry<std::shared_ptr<items::Item>()> newItem{"actorDeps", "newItem"};
  Entry<std::shared_ptr<magic::ConditionMold>()> newConditionZombieRot{"actorDeps", "newConditionZombieRot"};
  Entry<std::shared_ptr<magic::ConditionMold>()> newConditionLycanthropy{"actorDeps", "newConditionLycanthropy"};
  Entry<std::shared_ptr<magic::ConditionMold>(int32_t turns)> newConditionPetrify{"actorDeps", "newConditionPetrify"};
  Entry<std::shared_ptr<items::Item>(SpecialItemId)> getSpecialTreasureFromType{"actorDeps",
                                                                                  "getSpecialTreasureFromType"};
  // Default: one list of the module.
  Entry<std::vector<std::shared_ptr<Actor>>&()> lastActorsKilled{"actorDeps", "lastActorsKilled"};
  // The battle's death test; the start-up wiring fills it with the wound
  // rules' isTargetDead.
  Entry<bool(const Actor&)> isTargetDead{"actorDeps", "isTargetDead"};
  // Default: the amount rounded, as text.
  Entry<std::string(double amount)> getDamage{"actorDeps", "getDamage"};
  // Default: the actor module's own death record (recordDeath).
  Entry<void(const std::shared_ptr<Actor>& killer, const std::shared_ptr<Actor>& victim,
             const std::shared_ptr<Part>& part, const std::shared_ptr<magic::AbilityMold>& spell, combat::Encounter*)>
      setDeathDetails{"actorDeps", "setDeathDetails"};
  // Default: does nothing.
  Entry<void(const Actor& killer, const Actor& victim)> addScore{"actorDeps", "addScore"};
  // Defaults: the battle sound queue.
  Entry<void(const std::string& cue, double delayMs, std::optional<double> sizePitch)> enqueueSound{"actorDeps",
                                                                                                    "enqueueSound"};
  Entry<void()> playSounds{"actorDeps", "playSounds"};
  Entry<std::shared_ptr<dungeon::UnlockedList>()> unlockedList{"actorDeps", "unlockedList"};
  // Default: true.
  Entry<bool(JobType)> unlockedListContainsJob{"actorDeps", "unlockedListContainsJob"};
};

// The one table; put back to its defaults between tests.
ActorDeps& actorDeps();

}  // namespace actors
