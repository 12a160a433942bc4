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
#include "magic/cast_records.h"

namespace actors {
class Actor;
}

namespace combat {
struct EncounterEventArgs;
}

namespace menus {
class Menu;
struct MenuItem;
}  // namespace menus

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
  // Whether the ability is offered in a menu now.
  virtual bool shouldShowUpInMenu(SpellTracker& tracker) {
    (void)tracker;
    return true;
  }
  // A draw in [0, 1) at most the target's resistance to that kind of magic,
  // or to that effect; a target without one never resists (one draw
  // either way).
  bool isResisted(MagicType kind, const actors::Actor& target) const;
  bool isResistedEffect(SpellEffectType kind, const actors::Actor& target) const;
  // Staged menus: the menu of a stage, and what a choice in it does. The
  // base has no stages.
  virtual std::shared_ptr<menus::Menu> getMenuAtStage(int32_t stage, combat::Encounter* battle) {
    (void)stage, (void)battle;
    return nullptr;
  }
  virtual void finalize(const menus::MenuItem& selection) { (void)selection; }
  virtual void updateStage(int32_t stage, const menus::MenuItem& selection) { (void)stage, (void)selection; }
  // A copy of the same class.
  virtual std::shared_ptr<AbilityMold> clone() const { return std::make_shared<AbilityMold>(*this); }
  // Speaks the description; an active technique that costs points says
  // how many.
  virtual void describe() const;
  virtual bool targetInvalid(const ActorPtr& target) const {
    (void)target;
    return false;
  }
  // Pays the ability points.
  virtual void act(const AbilityAttributes& attributes);
  // Why the ability cannot be chosen now; nothing when it can.
  virtual std::optional<std::string> unusableReason() const { return std::nullopt; }
  // Speaks the text and marks the use aborted.
  void refuse(const std::string& reason);
  // The host's level in the skill, never below 1.
  int32_t skillRank(SkillType skill) const;
  // Undoes what a lasting use changed; the base changed nothing.
  virtual void remove() {}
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
  // The battle's passive hooks and the observers of abilities used.
  virtual void onEncounterEvent(combat::Encounter* battle, const combat::EncounterEventArgs& args) {
    (void)battle, (void)args;
  }
  virtual void onAbilityUsed(combat::Encounter* battle, const combat::EncounterEventArgs& args) {
    (void)battle, (void)args;
  }
  // Whether the holder spares that target in this battle.
  virtual bool staysHandAgainst(const ActorPtr& target, combat::Encounter* battle) const {
    (void)target, (void)battle;
    return false;
  }
  // True when a use is barred: too few ability points for a non-racial
  // ability, or an active condition on the actor (or one the actor
  // instigated) that prevents the ability.
  bool checkStandardAbilityFailures(combat::Encounter* battle, AbilityId ability, const actors::Actor& actor) const;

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
