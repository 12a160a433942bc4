#pragma once
// The per-species tables the actor module builds from the game database
// when a game is made: which jobs each species may hold, its racial skills
// and abilities, and the job module's copies of the job tables. Cleared by
// resetLoaderTables and rebuilt in the order resetLoaderTables, loadJobs,
// loadRaceSkills, loadRaceAbilities, loadAbilitiesFromDatabase.
#include <memory>
#include <vector>

#include "actors/skill.h"
#include "content/tables.h"
#include "core/enums.h"
#include "core/ordered_map.h"

namespace magic {
class AbilityMold;
}

namespace actors {

struct LoaderTables {
  core::OrderedMap<MonsterType, std::vector<JobType>> monsterJobCompatibility;
  core::OrderedMap<MonsterType, std::vector<std::shared_ptr<Skill>>> raceSkills;
  core::OrderedMap<MonsterType, std::vector<std::shared_ptr<magic::AbilityMold>>> raceAbilities;
  std::vector<db::JobMasterRow> jobs;
  // The job module's copies.
  std::vector<db::JobMasterRow> jobMaster;
  std::vector<db::SkillDistroRow> skillDistro;
  std::vector<db::AbilityDistroRow> abilityDistro;
  std::vector<db::JobRestrictedArmorRow> jobRestrictedArmor;
};

LoaderTables& loaderTables();

void resetLoaderTables();
// Species to jobs: each JobRaces row's species (RaceMaster's
// race_monster_type for its race_id) may hold the row's job, unless the
// job must be unlocked, is locked and is for foes only.
void loadJobs();
void loadRaceSkills();
// Racial abilities: rows whose ability has no racial class are skipped.
void loadRaceAbilities();
void loadAbilitiesFromDatabase();

// The jobs a species may hold (empty when none).
const std::vector<JobType>& jobsOfSpecies(MonsterType type);

}  // namespace actors
