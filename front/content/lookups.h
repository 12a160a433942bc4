#pragma once
// Lookups over the game database. Every lookup scans its table in order and
// the first matching row wins; lists keep table order.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "content/game_database.h"

namespace db {

const JobMasterRow* jobRow(JobType job);
// The real jobs a hero may take: JobMaster's jobs in table order, without
// None and All.
std::vector<JobType> realJobs();

// Experience a hero of this level needs to reach the next, or nothing at or
// above the level cap (30, or 20 in the oubliette) or without a row.
std::optional<int32_t> experienceNeeded(int32_t level, int32_t levelCap);

const SkillMasterRow* skillRow(SkillType skill);
// The distribution row of a skill: the row of the job it was learnt from,
// else the first row of that skill of any job.
const SkillDistroRow* skillDistroRow(SkillType skill, std::optional<JobType> learntFrom = std::nullopt);
// The skills a job teaches, in table order. A second job teaches no skill
// that is a weapon or armour skill.
std::vector<const SkillDistroRow*> jobSkillRows(JobType job, bool firstJob);
std::vector<const AbilityDistroRow*> jobAbilityRows(JobType job);

const RaceMasterRow* raceByMonsterType(MonsterType type);
// By the English species name (the key of a displayed name).
const RaceMasterRow* raceByName(std::string_view englishName);
// As raceByName, where a row is required: throws "<name> RaceMaster row is
// missing." without one.
const RaceMasterRow& requireRaceByName(std::string_view englishName);
// The jobs a species (a RaceMaster race_id) may take, in table order.
std::vector<JobType> jobsOfRace(int32_t raceId);
// Armour a monster of this job is never outfitted with.
std::vector<ArmorType> restrictedArmor(JobType job);

std::vector<const RaceSkillDistroRow*> raceSkillRows(MonsterType race);
std::vector<const RaceAbilityDistroRow*> raceAbilityRows(MonsterType race);
// The level a racial skill starts at: 0 when it must be acquired, else the
// skill's default value (0 when the skill has no master row).
int32_t racialSkillStartLevel(const RaceSkillDistroRow& row);

// Growth of a creature without a job: its own row, else the default row of
// monster_id 0; nothing when neither exists.
const MonsterGrowthRow* monsterGrowthRow(MonsterType type);

// The row of a material type as the material registry holds it: a later row
// of the same type replaces an earlier one, so the last row wins.
const MaterialMasterRow* materialRow(MaterialType type);
const MaterialMasterRow* materialRowIn(const GameDatabase& database, MaterialType type);
// One of the two authored materials (Orsolite, Alabaster) that the scenario
// requires; throws "The Orsolite material row is missing
// (data/db/MaterialAdditions.json)." (or Alabaster's) without it.
const MaterialMasterRow& requireAddedMaterial(const GameDatabase& database, MaterialType type);
// Every material a random roll may choose: the rows in force (a replaced row
// is not), but the authored-only, in table order.
std::vector<const MaterialMasterRow*> materialRowsForRandomChoice();
std::vector<const MaterialMasterRow*> materialRowsForRandomChoiceIn(const GameDatabase& database);

// The key card that a hero holding both jobs (first and second, either way
// round) unlocks: Healer with Ranger the Nature Card (4), Thief with
// Wanderer the Sapphire Card (3), Mage with Healer the Crucible Card (6).
std::optional<int32_t> cardForJobPair(JobType first, JobType second);

const KeyItemUnlockablesRow* findKeyCard(int32_t id);
// As findKeyCard where a card is required: throws "Sequence contains no
// matching element" without a row.
const KeyItemUnlockablesRow& keyCardRow(int32_t id);

}  // namespace db
