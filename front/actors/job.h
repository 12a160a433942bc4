#pragma once
// A job an actor holds: its per-level stat awards (a primary job only), the
// skills and abilities it teaches, and the armour it must not wear.
#include <memory>
#include <string>
#include <vector>

#include "actors/later_types.h"
#include "actors/skill.h"
#include "content/tables.h"
#include "core/enums.h"
#include "core/ordered_map.h"

namespace magic {
class AbilityMold;
}

namespace actors {

class Actor;

using Abilities = std::vector<std::shared_ptr<magic::AbilityMold>>;
using SkillMap = core::OrderedMap<SkillType, std::shared_ptr<Skill>>;

class Job {
 public:
  static constexpr const char* saveClass = "Job";

  Job() = default;
  Job(JobType type, bool primary, const std::shared_ptr<Actor>& host);
  virtual ~Job() = default;

  JobType type = JobType::None;  // None: no job
  std::string name;              // English name from the job table
  bool primary = false;
  std::weak_ptr<Actor> host;
  core::OrderedMap<StatType, double> awards;  // per level; a primary job only
  SkillMap skills;
  Abilities abilities;
  std::vector<ArmorType> restrictedArmorTypes;
  bool trained = false;  // set by the training command

  std::string spokenName() const;
  std::string description() const;
  // Speaks the description.
  void describe() const;

  Abilities activeTechniques() const;
  Abilities combatSpells() const;
  Abilities nonCombatSpells() const;
  // A uniform choice among the active abilities of that family that are not
  // barred in the context; nothing when none (and then no draw).
  std::shared_ptr<magic::AbilityMold> getRandomAbility(EffectFamily flag, combat::Encounter* context);
  // Of the abilities of that family, the one with the largest upper damage
  // bound, the first on ties.
  std::shared_ptr<magic::AbilityMold> getBestRangeAbility(EffectFamily flag) const;

  // Takes up the job: restricted armour, name, awards and starting points
  // (primary job), the job's skills and abilities.
  void loadJobAbilities(const std::shared_ptr<Actor>& actor);
  // Adds a skill the job teaches unless one of the actor's jobs has it; a
  // racial skill of that type moves into the job at its level.
  void addDistroSkill(Actor& actor, const db::SkillDistroRow& row);
  // Learns a skill from its first teaching row (a second job never learns a
  // weapon or armour skill).
  void learnSkill(SkillType skill);
  // Learns an ability seen used: made from its id, else the species'
  // racial ability of that id; nothing when neither exists.
  std::shared_ptr<magic::AbilityMold> learnObserved(const std::shared_ptr<Actor>& actor,
                                                    const magic::AbilityMold& ability);
  void learnAbility(const std::shared_ptr<Actor>& actor, const magic::AbilityMold& ability);
  // Makes the ability of the row when it has a class, then teaches the
  // related skills of the job's last ability.
  void learn(const std::shared_ptr<Actor>& actor, const db::AbilityMasterRow& row);

  // The same class with its own awards, skills, armour list and abilities.
  virtual std::shared_ptr<Job> clone() const;

  static std::shared_ptr<Skill> skillFromDistro(const db::SkillDistroRow& row, bool mustAcquire, int32_t carriedLevel);
  // The abilities of that job the actor's jobs do not hold, made for it.
  static Abilities abilitiesToLearn(JobType job, const std::shared_ptr<Actor>& actor);
  // The spoken lines of a job offered in town.
  static std::vector<std::string> describeOffer(JobType job, const std::shared_ptr<Actor>& actor, bool asMember);

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("type", self.type);
    v("name", self.name);
    v("primary", self.primary);
    v("host", self.host);
    v("awards", self.awards);
    v("skills", self.skills);
    v("abilities", self.abilities);
    v("restrictedArmorTypes", self.restrictedArmorTypes);
    v("trained", self.trained);
  }

 protected:
  // Copies this job's own fields into copy.
  void copyInto(Job& copy) const;
};

// A new job of that type: the fortune teller's carries its deck.
std::shared_ptr<Job> makeJob(JobType type, bool primary, const std::shared_ptr<Actor>& host);

}  // namespace actors
