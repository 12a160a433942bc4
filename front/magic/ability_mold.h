#pragma once
// The base record of every spell, technique, passive ability and condition.
// Jobs and species hold abilities through it; the spells and techniques
// derive from it and override what they need.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/event_sound.h"
#include "actors/later_types.h"
#include "core/enums.h"
#include "core/ordered_map.h"
#include "core/ranges.h"

namespace actors {
class Actor;
}

namespace magic {

class AbilityMold {
 public:
  static constexpr const char* saveClass = "AbilityMold";

  AbilityMold() = default;
  virtual ~AbilityMold() = default;

  // The job to the level at which it has the ability; no rule reads it.
  core::OrderedMap<JobType, int32_t> usedBy;
  // Skills a job teaches together with the ability.
  std::vector<SkillType> relatedSkills;
  int32_t abilityPointCost = 1;
  double generalResistance = 0;  // chance in [0, 1] that a target resists, before skill
  bool includeDeadTargets = false;
  bool aborted = false;
  std::optional<actors::EventSound> abilitySound;
  bool cantMiss = false;
  bool monsterAbility = false;
  bool needsAdditionalMenus = false;
  int32_t menuStages = 0;
  int32_t menuCurrentStage = 0;
  bool doesntRequireTarget = false;
  bool removesOnDeath = false;
  bool racial = false;  // a racial ability ignores ability points
  std::optional<core::FloatRange> damageRange;
  AbilityClass abilityClass = AbilityClass::None;  // stored as "class"
  UsableIn usableIn = UsableIn::None;
  EffectFamily family = EffectFamily::None;
  AbilityId abilityID = AbilityId::None;
  Disposition disposition = Disposition::Unknown;
  AbilityActivation activation = AbilityActivation::None;
  AbilityType type = AbilityType::None;
  bool activeBetweenTurns = false;
  int32_t jobLevel = 0;
  int32_t requiredMP = 0;
  bool enabled = false;
  bool specialAI = false;
  std::string name;  // English display name, the key of its texts
  int32_t level = 0;
  int32_t maxLevel = 0;
  double basePower = 0;
  double delay = 0;
  std::weak_ptr<actors::Actor> host;
  bool canLearn = false;
  double useChance = 1;
  std::weak_ptr<actors::Actor> preferredTarget;
  bool isCompoundAbility = false;
  bool isMagic = false;
  bool watchesAbilityUse = false;
  // The battle the ability runs in; never saved.
  combat::Encounter* encounter = nullptr;

  bool isSpell() const { return abilityClass == AbilityClass::Magic; }
  bool isActiveTechnique() const { return abilityClass == AbilityClass::Technique && type == AbilityType::Active; }

  // The display name through the ability names.
  std::string spokenName() const;
  // The description of the ability table's row of this id; empty without one.
  std::string description() const;
  // A copy of the same class.
  virtual std::shared_ptr<AbilityMold> clone() const { return std::make_shared<AbilityMold>(*this); }
  // Whether every bit of the family flag is set; false for None.
  bool checkFlag(EffectFamily flag) const { return ::checkFlag(family, flag); }
  // A spell casts for its caster; the base has none, so this does nothing.
  virtual void setCaster(const std::shared_ptr<actors::Actor>& caster) { (void)caster; }
  // Clears what a battle left; the base holds nothing.
  virtual void reset() {}
  // The AI's gate: true bars the ability this turn.
  virtual bool shouldNotBeUsed(combat::Encounter* context) {
    (void)context;
    return false;
  }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("usedBy", self.usedBy);
    v("relatedSkills", self.relatedSkills);
    v("abilityPointCost", self.abilityPointCost);
    v("generalResistance", self.generalResistance);
    v("includeDeadTargets", self.includeDeadTargets);
    v("aborted", self.aborted);
    v("abilitySound", self.abilitySound);
    v("cantMiss", self.cantMiss);
    v("monsterAbility", self.monsterAbility);
    v("needsAdditionalMenus", self.needsAdditionalMenus);
    v("menuStages", self.menuStages);
    v("menuCurrentStage", self.menuCurrentStage);
    v("doesntRequireTarget", self.doesntRequireTarget);
    v("removesOnDeath", self.removesOnDeath);
    v("racial", self.racial);
    v("damageRange", self.damageRange);
    v("class", self.abilityClass);
    v("usableIn", self.usableIn);
    v("family", self.family);
    v("abilityID", self.abilityID);
    v("disposition", self.disposition);
    v("activation", self.activation);
    v("type", self.type);
    v("activeBetweenTurns", self.activeBetweenTurns);
    v("jobLevel", self.jobLevel);
    v("requiredMP", self.requiredMP);
    v("enabled", self.enabled);
    v("specialAI", self.specialAI);
    v("name", self.name);
    v("level", self.level);
    v("maxLevel", self.maxLevel);
    v("basePower", self.basePower);
    v("delay", self.delay);
    v("host", self.host);
    v("canLearn", self.canLearn);
    v("useChance", self.useChance);
    v("preferredTarget", self.preferredTarget);
    v("isCompoundAbility", self.isCompoundAbility);
    v("isMagic", self.isMagic);
    v("watchesAbilityUse", self.watchesAbilityUse);
  }
};

}  // namespace magic
