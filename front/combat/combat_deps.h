#pragma once
// The combat module's late-bound services: what the battle needs of the
// other modules and of the game, filled by configureCombatDeps from the
// start-up wiring and again by the game. Entries with a working default
// say so; the others fail with "combatDeps.<entry> is not wired
// (integration pass)" until filled.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actors/event_sound.h"
#include "actors/later_types.h"
#include "content/calendar.h"
#include "core/enums.h"
#include "core/late_bound.h"
#include "text/params.h"

namespace actors {
class Actor;
class Job;
class Part;
struct Skill;
struct MonsterTemplate;
}  // namespace actors
namespace magic {
class AbilityMold;
class ConditionMold;
class MagicMold;
}  // namespace magic
namespace items {
struct ItemPerk;
}

namespace combat {

class Encounter;

inline constexpr const char* kCombatNotWired = " is not wired (integration pass)";

using ActorPtr = std::shared_ptr<actors::Actor>;
using ActorList = std::vector<ActorPtr>;
using ItemPtr = std::shared_ptr<items::Item>;
using AbilityPtr = std::shared_ptr<magic::AbilityMold>;
using AbilityList = std::vector<AbilityPtr>;
using JobList = std::vector<std::shared_ptr<actors::Job>>;

struct KeyItemInfo {
  int32_t id = 0;
  std::string description;
  std::string name;
};

struct CombatDeps {
  CombatDeps();

  template <typename Signature>
  struct Entry : core::LateBound<Signature> {
    Entry(const char* name) : core::LateBound<Signature>("combatDeps", name, kCombatNotWired) {}
    // A table's own default never replaces a wired entry in a merge.
    bool byDefault = false;
    void set(std::function<Signature> fn) {
      core::LateBound<Signature>::set(std::move(fn));
      byDefault = false;
    }
    Entry& operator=(std::function<Signature> fn) {
      set(std::move(fn));
      return *this;
    }
    void setDefault(std::function<Signature> fn) {
      set(std::move(fn));
      byDefault = true;
    }
  };

  // What the battle makes for abilities that bring new creatures, jobs,
  // conditions or gear into a fight.
  struct Factory {
    Entry<std::shared_ptr<actors::Actor>()> newActor{"factory.newActor"};
    Entry<std::shared_ptr<actors::Actor>(const actors::MonsterTemplate&, bool playerCharacter)> newActorFromTemplate{
        "factory.newActorFromTemplate"};
    Entry<std::shared_ptr<actors::Job>(JobType, bool primary, const std::shared_ptr<actors::Actor>& host)> newJob{
        "factory.newJob"};
    Entry<actors::EventSound()> newEventSound{"factory.newEventSound"};
    Entry<std::vector<std::shared_ptr<actors::Part>>(const std::string& race, double mass, double maxHP)>
        humanoidBody{"factory.humanoidBody"};
    Entry<AbilityPtr(AbilityId, MonsterType)> newRacialAbility{"factory.newRacialAbility"};
    Entry<AbilityPtr()> newCombineAbility{"factory.newCombineAbility"};
    Entry<std::shared_ptr<magic::ConditionMold>()> newCondition{"factory.newCondition"};
    Entry<std::shared_ptr<items::ItemPerk>()> newItemPerk{"factory.newItemPerk"};
    Entry<ItemPtr(WeaponType, double quality, MonsterType creator)> makeWeapon{"factory.makeWeapon"};
    Entry<ItemPtr(ArmorType, double quality, MonsterType creator)> makeArmor{"factory.makeArmor"};
    Entry<core::GameDate()> today{"factory.today"};
  };
  Factory factory;

  // Default: nothing.
  Entry<void(const std::string&)> debug{"debug"};
  // Trace marks of the last attack; cleared at each attack.
  std::vector<std::string> lastActions;
  Entry<std::shared_ptr<actors::MonsterTemplate>(MonsterType)> monsterTemplate{"monsterTemplate"};
  Entry<Element(Element)> getOpposingElement{"getOpposingElement"};
  // Default: false.
  Entry<bool(SpellEffectType, const actors::Actor*)> staticEffectActiveOnActor{"staticEffectActiveOnActor"};
  Entry<std::shared_ptr<magic::MagicMold>(const AbilityPtr&)> asMagicMold{"asMagicMold"};
  Entry<ItemPtr(const ItemPtr&)> asItem{"asItem"};
  Entry<AbilityList(const JobList&)> allAbilities{"allAbilities"};
  Entry<AbilityPtr(const AbilityList&, EffectFamily)> getBestRangeAbility{"getBestRangeAbility"};
  Entry<AbilityPtr(const AbilityList&, EffectFamily, Encounter*)> getRandomAbility{"getRandomAbility"};
  Entry<std::shared_ptr<actors::Part>()> newPart{"newPart"};
  Entry<ItemPtr()> newItem{"newItem"};
  Entry<magic::SpellTracker*()> globalSpellTracker{"globalSpellTracker"};
  // Default: nothing.
  Entry<void(const std::shared_ptr<dungeon::Dungeon>&, const ItemPtr&)> dungeonCacheAdd{"dungeonCacheAdd"};
  Entry<ActorList(MonsterType, const ActorList&)> sortActorsByType{"sortActorsByType"};
  // Default: a blocking utterance of the speech manager.
  Entry<void(const std::string&, const text::Params&)> speakNoAsync{"speakNoAsync"};
  // Default: the cue once speech is idle.
  Entry<void(const std::string&)> playCue{"playCue"};
  // Default: plays the battle sound queue.
  Entry<void()> soundManagerPlay{"soundManagerPlay"};
  double fadeQuick = 0.03;
  Entry<std::string(const JobList&)> jobName{"jobName"};
  Entry<std::vector<std::pair<SkillType, std::shared_ptr<actors::Skill>>>(const JobList&)> jobSkills{"jobSkills"};
  Entry<std::shared_ptr<actors::Player>()> getPlayer{"getPlayer"};
  Entry<std::shared_ptr<items::Inventory>(const std::shared_ptr<actors::Player>&)> playerInventory{
      "playerInventory"};
  Entry<std::vector<ItemPtr>()> playerLocationInventory{"playerLocationInventory"};
  Entry<void(const std::shared_ptr<actors::Player>&, const ItemPtr&)> playerItemRemove{"playerItemRemove"};
  Entry<void(const std::shared_ptr<actors::Player>&, const ItemPtr&, int32_t reason)> playerItemAdd{
      "playerItemAdd"};
  Entry<void(const std::shared_ptr<actors::Player>&, const ItemPtr&, int32_t count, bool broken)> dropItem{
      "dropItem"};
  Entry<KeyItemInfo(int32_t id)> keyItemUnlockable{"keyItemUnlockable"};
  // Default: 0.
  Entry<double()> autoSaveRate{"autoSaveRate"};
  Entry<std::vector<double>(int32_t level)> experienceNeededForLevel{"experienceNeededForLevel"};
  Entry<std::string()> mainTheme{"mainTheme"};
  Entry<std::string()> musicFinal{"musicFinal"};
  // Default: "F1".
  Entry<std::string()> townPortalKey{"townPortalKey"};
};

// The one table; put back to its defaults between tests.
CombatDeps& combatDeps();

// Merges the given entries into the table: each wired entry of `entries`
// replaces the one in force; the others stay.
void configureCombatDeps(const CombatDeps& entries);

}  // namespace combat
