/*
 * Answers questions about the database by scanning its tables from the top, mostly through
 * firstRow and rowsWhere with a test for the wanted key. The pointers and references returned lead
 * into the tables themselves and are not copies, so they last as long as the database they came
 * from. Where a row may be absent the result is null or empty; the variants for required rows
 * throw instead. Materials follow a different rule from the rest, since there a later row replaces
 * an earlier one.
 */
#include "content/lookups.h"

#include <stdexcept>
#include <string>

#include "content/rows_in_force.h"
#include "core/enum_names.h"

namespace db {

namespace {
// The result points into table, so table has to outlive it; never pass a temporary. Null means
// that no row passed the test.
template <typename Row, typename Pred>
const Row* firstRow(const std::vector<Row>& table, Pred pred) {
  for (const Row& r : table)
    if (pred(r)) return &r;
  return nullptr;
}
template <typename Row, typename Pred>
std::vector<const Row*> rowsWhere(const std::vector<Row>& table, Pred pred) {
  std::vector<const Row*> out;
  for (const Row& r : table)
    if (pred(r)) out.push_back(&r);
  return out;
}
}  // namespace

const JobMasterRow* jobRow(JobType job) {
  return firstRow(gameDatabase().JobMaster, [&](const JobMasterRow& r) { return r.job_id == job; });
}

std::vector<JobType> realJobs() {
  std::vector<JobType> out;
  for (const auto& r : gameDatabase().JobMaster)
    if (r.job_id != JobType::None && r.job_id != JobType::All) out.push_back(r.job_id);
  return out;
}

std::optional<int32_t> experienceNeeded(int32_t level, int32_t levelCap) {
  // The cap is tested before the table, so level 30 under a cap of 30 gives nothing even if a row
  // for it exists. Callers cannot tell this case from a missing row.
  if (level >= levelCap) return std::nullopt;
  const ExperienceRow* r =
      firstRow(gameDatabase().ExperienceTable, [&](const ExperienceRow& e) { return e.level == level; });
  if (!r) return std::nullopt;
  return r->experience_needed;
}

const SkillMasterRow* skillRow(SkillType skill) {
  return firstRow(gameDatabase().SkillMaster, [&](const SkillMasterRow& r) { return r.skill_id == skill; });
}

// The row returned may belong to another job than learntFrom, because a job without a row for this
// skill falls through to the second search. Null means that no job has the skill.
const SkillDistroRow* skillDistroRow(SkillType skill, std::optional<JobType> learntFrom) {
  const auto& table = gameDatabase().SkillDistro;
  if (learntFrom) {
    if (auto* r = firstRow(table, [&](const SkillDistroRow& d) { return d.skill_id == skill && d.job_id == *learntFrom; }))
      return r;
  }
  return firstRow(table, [&](const SkillDistroRow& d) { return d.skill_id == skill; });
}

std::vector<const SkillDistroRow*> jobSkillRows(JobType job, bool firstJob) {
  return rowsWhere(gameDatabase().SkillDistro, [&](const SkillDistroRow& d) {
    if (d.job_id != job) return false;
    if (firstJob) return true;
    // A skill without a master row is kept, since nothing marks it as a weapon or armour skill.
    const SkillMasterRow* s = skillRow(d.skill_id);
    return !(s && (s->weapon_skill || s->armor_skill));
  });
}

std::vector<const AbilityDistroRow*> jobAbilityRows(JobType job) {
  return rowsWhere(gameDatabase().AbilityDistro, [&](const AbilityDistroRow& d) { return d.job_id == job; });
}

const RaceMasterRow* raceByMonsterType(MonsterType type) {
  return firstRow(gameDatabase().RaceMaster, [&](const RaceMasterRow& r) { return r.race_monster_type == type; });
}

const RaceMasterRow* raceByName(std::string_view englishName) {
  return firstRow(gameDatabase().RaceMaster, [&](const RaceMasterRow& r) { return r.race_name == englishName; });
}

// Returns a reference, so callers need no null test.
const RaceMasterRow& requireRaceByName(std::string_view englishName) {
  if (const RaceMasterRow* r = raceByName(englishName)) return *r;
  throw std::runtime_error(std::string(englishName) + " RaceMaster row is missing.");
}

std::vector<JobType> jobsOfRace(int32_t raceId) {
  std::vector<JobType> out;
  for (const auto& r : gameDatabase().JobRaces)
    if (r.race_id == raceId) out.push_back(r.job_id);
  return out;
}

std::vector<ArmorType> restrictedArmor(JobType job) {
  std::vector<ArmorType> out;
  for (const auto& r : gameDatabase().JobRestrictedArmor)
    if (r.job_id == job) out.push_back(r.armor_type);
  return out;
}

std::vector<const RaceSkillDistroRow*> raceSkillRows(MonsterType race) {
  return rowsWhere(gameDatabase().RaceSkillDistro, [&](const RaceSkillDistroRow& r) { return r.race_id == race; });
}

std::vector<const RaceAbilityDistroRow*> raceAbilityRows(MonsterType race) {
  return rowsWhere(gameDatabase().RaceAbilityDistro, [&](const RaceAbilityDistroRow& r) { return r.race_id == race; });
}

// must_acquire is tested first and outweighs the default: a skill with a default of 3 starts at 0
// if it must be acquired and at 3 if not.
int32_t racialSkillStartLevel(const RaceSkillDistroRow& row) {
  if (row.must_acquire) return 0;
  const SkillMasterRow* s = skillRow(row.skill_id);
  return s ? s->default_value : 0;
}

// The fallback is a second scan, run only after the whole table has failed, so the default row may
// stand anywhere without hiding a creature's own row.
const MonsterGrowthRow* monsterGrowthRow(MonsterType type) {
  const auto& table = gameDatabase().MonsterGrowth;
  if (auto* r = firstRow(table, [&](const MonsterGrowthRow& g) { return g.monster_id == type; })) return r;
  return firstRow(table, [](const MonsterGrowthRow& g) { return g.monster_id == MonsterType::Unspecified; });
}

// The member pointer tells rowInForce which column is the key. With a base row and an added row of
// the same type, the added one is returned because it was loaded later.
const MaterialMasterRow* materialRowIn(const GameDatabase& database, MaterialType type) {
  return rowInForce(database.MaterialMaster, &MaterialMasterRow::type, type);
}

const MaterialMasterRow* materialRow(MaterialType type) { return materialRowIn(gameDatabase(), type); }

// Takes the database as a parameter, so it also works on one loaded from another source than the
// embedded files. A type number without an enum name appears as Unknown in the message.
const MaterialMasterRow& requireAddedMaterial(const GameDatabase& database, MaterialType type) {
  if (const MaterialMasterRow* r = materialRowIn(database, type)) return *r;
  std::string name(enumName(type).value_or("Unknown"));
  throw std::runtime_error("The " + name + " material row is missing (data/db/MaterialAdditions.json).");
}

std::vector<const MaterialMasterRow*> materialRowsForRandomChoiceIn(const GameDatabase& database) {
  const auto& rows = database.MaterialMaster;
  // Whether a row is in force depends on the whole table, hence the capture of rows. If an
  // authored-only row replaces an ordinary one, both drop out: the old row is no longer in force
  // and the new one is authored-only, so that material cannot be rolled.
  return rowsWhere(rows, [&](const MaterialMasterRow& r) {
    return !r.authoredOnly && inForce(rows, &MaterialMasterRow::type, r);
  });
}

std::vector<const MaterialMasterRow*> materialRowsForRandomChoice() {
  return materialRowsForRandomChoiceIn(gameDatabase());
}

std::optional<int32_t> cardForJobPair(JobType first, JobType second) {
  struct Pair {
    JobType a, b;
    int32_t card;
  };
  static constexpr Pair kPairs[] = {
      {JobType::Healer, JobType::Ranger, 4},
      {JobType::Thief, JobType::Wanderer, 3},
      {JobType::Mage, JobType::Healer, 6},
  };
  // Each pair is listed once and compared both ways round. Ranger with Healer fails the first
  // comparison, matches the swapped one and gives 4; Healer with Healer matches no pair and gives
  // nothing.
  for (const Pair& p : kPairs)
    if ((p.a == first && p.b == second) || (p.a == second && p.b == first)) return p.card;
  return std::nullopt;
}

const KeyItemUnlockablesRow* findKeyCard(int32_t id) {
  return firstRow(gameDatabase().KeyItemUnlockables, [&](const KeyItemUnlockablesRow& r) { return r.id == id; });
}

// For ids that must exist; a caller that may meet an unknown id should use findKeyCard and test
// for null.
const KeyItemUnlockablesRow& keyCardRow(int32_t id) {
  if (const KeyItemUnlockablesRow* r = findKeyCard(id)) return *r;
  throw std::runtime_error("Sequence contains no matching element");
}

}  // namespace db
