// An actor's skills and abilities, merged from its jobs and its race.
#include "actors/actor.h"
#include "actors/job_lists.h"
#include "magic/ability_mold.h"

namespace actors {

// A skill counts from level 1, whether it comes from the jobs or the race. An entry at level 0 is
// not enough.
bool Actor::hasSkill(SkillType type) const {
  SkillMap merged = jobListSkills(job);
  if (const auto* s = merged.get(type); s && (*s)->level > 0) return true;
  if (race)
    if (const auto* s = race->skills.get(type); s && (*s)->level > 0) return true;
  return false;
}

// Looser than hasSkill: a mere entry in a job or the race will do, even at level 0. None passes
// for everyone.
bool Actor::skillOnTree(SkillType type) const {
  if (type == SkillType::None || hasSkill(type)) return true;
  for (const auto& j : job)
    if (j->skills.contains(type)) return true;
  return race && race->skills.contains(type);
}

SkillMap Actor::getSkills() const {
  SkillMap merged = jobListSkills(job);
  // The race fills gaps only; where both hold a type, the jobs' entry stays.
  if (race)
    for (const auto& [type, skill] : race->skills)
      if (!merged.contains(type)) merged.set(type, skill);
  return merged;
}

Abilities Actor::getActiveAbilities() const {
  Abilities out = jobListTechniques(job);
  if (race)
    for (auto& a : race->activeAbilities()) out.push_back(a);
  return out;
}

Abilities Actor::getAbilities() const {
  Abilities out;
  // Race abilities come first, then those of the jobs, with duplicates kept.
  if (race) out = race->abilities;
  for (auto& a : jobListAllAbilities(job)) out.push_back(a);
  return out;
}

void Actor::finalizeAbilities() {
  // Needs an actor already owned by a shared_ptr, so it can't be called from a constructor.
  std::shared_ptr<Actor> self = shared_from_this();
  for (const auto& a : getAbilities()) a->host = self;
}

void Actor::resetActiveAbilities() {
  for (const auto& a : getAbilities()) a->reset();
}

}  // namespace actors
