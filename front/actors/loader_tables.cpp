/*
 * Fills one shared set of tables from the game database and hands it out by reference. The loaders
 * for jobs, racial skills and racial abilities add to what is there, so a reset must come first;
 * loadAbilitiesFromDatabase replaces its tables outright.
 */
#include "actors/loader_tables.h"

#include "actors/ability_classes.h"
#include "actors/actor_deps.h"
#include "content/game_database.h"
#include "content/lookups.h"
#include "core/global_reset.h"
#include "magic/ability_mold.h"

namespace actors {

namespace {
LoaderTables& slot() {
  static LoaderTables t;
  return t;
}
const core::ResetHook kReset([] { slot() = LoaderTables(); });
}  // namespace

LoaderTables& loaderTables() { return slot(); }

void resetLoaderTables() { slot() = LoaderTables(); }

void loadJobs() {
  const db::GameDatabase& d = db::gameDatabase();
  LoaderTables& t = slot();
  t.jobs = d.JobMaster;
  for (const db::JobRacesRow& pair : d.JobRaces) {
    // A race_id missing from RaceMaster leaves the job listed under Unspecified.
    MonsterType species = MonsterType::Unspecified;
    for (const db::RaceMasterRow& race : d.RaceMaster)
      if (race.race_id == pair.race_id) {
        species = race.race_monster_type;
        break;
      }
    for (const db::JobMasterRow& job : d.JobMaster) {
      if (job.job_id != pair.job_id) continue;
      // All three conditions must hold to skip a job. One that must be unlocked but is not for
      // foes only is listed even while locked.
      if (job.must_unlock && job.ai_only && !actorDeps().unlockedListContainsJob(job.job_id)) continue;
      std::vector<JobType>& list = t.monsterJobCompatibility[species];
      bool listed = false;
      // Several races can share a species, so a job may come up twice; it is listed once.
      for (JobType j : list) listed = listed || j == job.job_id;
      if (!listed) list.push_back(job.job_id);
    }
  }
}

void loadRaceSkills() {
  LoaderTables& t = slot();
  for (const db::RaceSkillDistroRow& row : db::gameDatabase().RaceSkillDistro) {
    auto skill = std::make_shared<Skill>();
    skill->type = row.skill_id;
    if (const db::SkillMasterRow* master = db::skillRow(row.skill_id)) {
      skill->name = master->skill_name;
      skill->initialLevel = master->default_value;
      skill->armorSkill = master->armor_skill;
      skill->weaponSkill = master->weapon_skill;
    }
    skill->level = db::racialSkillStartLevel(row);
    skill->maxLevel = row.max_power;
    skill->aquireCost = row.acquire_cost;
    skill->cost = row.cost;
    // race_id serves directly as the species here, whereas loadJobs looks the species up in
    // RaceMaster. Running this twice without a reset doubles the skills.
    t.raceSkills[row.race_id].push_back(std::move(skill));
  }
}

void loadRaceAbilities() {
  LoaderTables& t = slot();
  const db::GameDatabase& d = db::gameDatabase();
  for (const db::RaceAbilityDistroRow& row : d.RaceAbilityDistro) {
    std::vector<std::shared_ptr<magic::AbilityMold>>& list = t.raceAbilities[row.race_id];
    AbilityId id = AbilityId::None;
    for (const db::AbilityMasterRow& master : d.AbilityMaster)
      if (master.ability_id == row.ability_id) {
        id = master.ability_id;
        break;
      }
    if (!racialAbilityClassForId().contains(id)) continue;
    if (auto ability = actorDeps().createRacialAbility(id, row.race_id)) list.push_back(std::move(ability));
  }
}

void loadAbilitiesFromDatabase() {
  const db::GameDatabase& d = db::gameDatabase();
  LoaderTables& t = slot();
  t.jobMaster = d.JobMaster;
  t.skillDistro = d.SkillDistro;
  t.abilityDistro = d.AbilityDistro;
  t.jobRestrictedArmor = d.JobRestrictedArmor;
}

const std::vector<JobType>& jobsOfSpecies(MonsterType type) {
  // The function returns a reference, so the empty answer needs an object that outlives the call.
  static const std::vector<JobType> kNone;
  const auto* list = slot().monsterJobCompatibility.get(type);
  return list ? *list : kNone;
}

}  // namespace actors
