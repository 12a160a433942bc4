#pragma once
// Questions over an actor's list of jobs (the primary job first, then the
// second): their abilities flattened in job order, their skills merged, and
// the spoken job title.
#include <memory>
#include <string>
#include <vector>

#include "actors/job.h"

namespace actors {

using Jobs = std::vector<std::shared_ptr<Job>>;

Abilities jobListCombatSpells(const Jobs& jobs);
Abilities jobListNonCombatSpells(const Jobs& jobs);
Abilities jobListTechniques(const Jobs& jobs);
Abilities jobListAllAbilities(const Jobs& jobs);
// One skill per type; a later job's skill replaces an earlier one's.
SkillMap jobListSkills(const Jobs& jobs);
bool jobListTrained(const Jobs& jobs);
// "Fighter", "Fighter and Mage", "Master of every Fighter art"; empty
// without a job.
std::string jobListName(const Jobs& jobs);

}  // namespace actors
