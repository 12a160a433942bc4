/*
 * Gathers spells, techniques, abilities and skills across a list of jobs and builds the job title.
 * The returned containers are new but share their abilities and skills with the jobs, so a change
 * to one of those objects reaches its job too.
 */
#include "actors/job_lists.h"

#include "text/text.h"

namespace actors {

namespace {
template <typename Of>
Abilities flattened(const Jobs& jobs, Of of) {
  Abilities out;
  for (const auto& job : jobs)
    for (auto& a : of(*job)) out.push_back(a);
  return out;
}
}  // namespace

Abilities jobListCombatSpells(const Jobs& jobs) {
  return flattened(jobs, [](const Job& j) { return j.combatSpells(); });
}
Abilities jobListNonCombatSpells(const Jobs& jobs) {
  return flattened(jobs, [](const Job& j) { return j.nonCombatSpells(); });
}
Abilities jobListTechniques(const Jobs& jobs) {
  return flattened(jobs, [](const Job& j) { return j.activeTechniques(); });
}
Abilities jobListAllAbilities(const Jobs& jobs) {
  return flattened(jobs, [](const Job& j) { return j.abilities; });
}

SkillMap jobListSkills(const Jobs& jobs) {
  SkillMap out;
  for (const auto& job : jobs)
    for (const auto& [type, skill] : job->skills) out.set(type, skill);
  return out;
}

bool jobListTrained(const Jobs& jobs) {
  for (const auto& job : jobs)
    if (job->trained) return true;
  return false;
}

std::string jobListName(const Jobs& jobs) {
  // Only the first job is tested for None.
  if (jobs.empty() || jobs.front()->type == JobType::None) return {};
  // One trained job is enough, and the title then names the first job alone.
  if (jobListTrained(jobs)) return text::text("actors.jobs.everyJob", {{"job", jobs.front()->spokenName()}});
  std::string out = jobs.front()->spokenName();
  // Each pass wraps the title so far: A and B are joined first, then that result with C.
  for (size_t i = 1; i < jobs.size(); ++i)
    out = text::text("actors.jobs.withJob", {{"jobs", out}, {"job", jobs[i]->spokenName()}});
  return out;
}

}  // namespace actors
