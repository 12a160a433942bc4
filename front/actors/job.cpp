/*
 * Fills a job from the loader tables, answers questions about its abilities and lists what a job
 * would teach. loadJobAbilities is the main path: it hands skill rows to addDistroSkill and
 * ability rows to learn, which then asks learnSkill for the related skills. The loader tables must
 * be filled beforehand, or the job gets no name, skills or abilities. Taking up a job also changes
 * the actor, whose race gives up the skills and abilities that the job takes over.
 */
#include "actors/job.h"

#include <limits>

#include "actors/ability_classes.h"
#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/fortune_teller.h"
#include "actors/job_lists.h"
#include "actors/loader_tables.h"
#include "content/game_database.h"
#include "content/lookups.h"
#include "content/text_names.h"
#include "core/random.h"
#include "magic/ability_mold.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace actors {

namespace {

// Null when the type has no row. The pointer leads into the loader tables, so it must not be kept
// across a reset or reload of them.
const db::JobMasterRow* jobMasterRow(JobType type) {
  for (const auto& row : loaderTables().jobMaster)
    if (row.job_id == type) return &row;
  return nullptr;
}

// Searches the game database itself, not a loader table copy.
const db::AbilityMasterRow* abilityMasterRow(AbilityId id) {
  for (const auto& row : db::gameDatabase().AbilityMaster)
    if (row.ability_id == id) return &row;
  return nullptr;
}

// A skill without a master row counts as neither, so a second job may still learn it.
bool weaponOrArmorSkill(SkillType type) {
  const db::SkillMasterRow* row = db::skillRow(type);
  return row && (row->weapon_skill || row->armor_skill);
}

// Whether any of the actor's jobs holds an ability of that English name.
bool jobsHoldAbility(const Actor& actor, const std::string& name) {
  for (const auto& job : actor.job)
    for (const auto& a : job->abilities)
      if (a->name == name) return true;
  return false;
}

// A spell usable everywhere passes for either place, so it turns up in both the combat and the
// non-combat list.
Abilities spellsUsable(const Abilities& list, UsableIn where) {
  Abilities out;
  for (const auto& a : list)
    if (a->isSpell() && (a->usableIn == where || a->usableIn == UsableIn::All)) out.push_back(a);
  return out;
}

}  // namespace

Job::Job(JobType t, bool p, const std::shared_ptr<Actor>& h) : type(t), primary(p), host(h) {}

std::string Job::spokenName() const { return db::jobName(name); }
std::string Job::description() const { return db::jobDescription(name); }

void Job::describe() const {
  std::string about = description();
  if (!about.empty()) speech::speechManager().speak(about);
}

Abilities Job::activeTechniques() const {
  Abilities out;
  for (const auto& a : abilities)
    if (a->isActiveTechnique()) out.push_back(a);
  return out;
}

Abilities Job::combatSpells() const { return spellsUsable(abilities, UsableIn::CombatOnly); }
Abilities Job::nonCombatSpells() const { return spellsUsable(abilities, UsableIn::OutsideCombatOnly); }

std::shared_ptr<magic::AbilityMold> Job::getRandomAbility(EffectFamily flag, combat::Encounter* context) {
  Abilities usable;
  for (const auto& a : abilities)
    if (a->checkFlag(flag) && a->type == AbilityType::Active && !a->shouldNotBeUsed(context)) usable.push_back(a);
  if (usable.empty()) return nullptr;
  return *core::pick(usable);
}

std::shared_ptr<magic::AbilityMold> Job::getBestRangeAbility(EffectFamily flag) const {
  std::shared_ptr<magic::AbilityMold> best;
  // An ability without a damage range ranks below one with a finite bound but can still win when
  // nothing better exists. For bounds of none, 8 and 12 the third is chosen; for a single ability
  // with none, that one is.
  auto upper = [](const magic::AbilityMold& a) {
    return a.damageRange ? a.damageRange->upper : -std::numeric_limits<double>::infinity();
  };
  for (const auto& a : abilities)
    if (a->checkFlag(flag) && (!best || upper(*a) > upper(*best))) best = a;
  return best;
}

// Meant to run once per job, since the restricted armour types are appended without a check for
// duplicates. The actor must not be null.
void Job::loadJobAbilities(const std::shared_ptr<Actor>& actor) {
  for (const auto& row : loaderTables().jobRestrictedArmor)
    if (row.job_id == type) restrictedArmorTypes.push_back(row.armor_type);
  if (const db::JobMasterRow* row = jobMasterRow(type)) {
    name = row->job_name;
    // Only the primary job sets awards and the actor's points, so taking a second job leaves the
    // maxima and current points as they were.
    if (primary) {
      awards.set(StatType::Strength, row->strength);
      awards.set(StatType::Intelligence, row->intelligence);
      awards.set(StatType::Coordination, row->coordination);
      awards.set(StatType::Fitness, row->fitness);
      awards.set(StatType::Creativity, row->creativity);
      awards.set(StatType::Speed, row->speed);
      awards.set(StatType::Fortune, row->fortune);
      awards.set(StatType::HpMaximum, row->hp_growth);
      awards.set(StatType::MpMaximum, row->mp_growth);
      actor->maxMP = actor->mp = row->starting_mp;
      actor->abilityPointsMax = actor->abilityPoints = row->starting_ap;
    }
  } else if (primary) {
    // A primary job without a table row clears the points, so none are left over from an earlier
    // job.
    actor->maxMP = actor->mp = 0;
    actor->abilityPointsMax = actor->abilityPoints = 0;
  }
  // The job's own skill rows go in before its abilities. Learning an ability also pulls in related
  // skills from the first usable row of any job, and a skill already present is left alone, so
  // this order lets the job's own costs and limits win.
  for (const auto& row : loaderTables().skillDistro) {
    if (row.job_id != type) continue;
    if (!primary && weaponOrArmorSkill(row.skill_id)) continue;
    addDistroSkill(*actor, row);
  }
  for (const auto& row : loaderTables().abilityDistro) {
    if (row.job_id != type) continue;
    const db::AbilityMasterRow* master = abilityMasterRow(row.ability_id);
    // Abilities are compared by English name across all of the actor's jobs, so two ids with one
    // name count as the same ability.
    if (!master || jobsHoldAbility(*actor, master->ability_name)) continue;
    // Racial abilities of the same name are removed before the job learns its own, so the actor
    // does not hold both.
    if (actor->race) {
      auto& racial = actor->race->abilities;
      // erase returns the element after the removed one, so the iterator steps forward only when
      // nothing was removed.
      for (auto it = racial.begin(); it != racial.end();)
        it = (*it)->name == master->ability_name ? racial.erase(it) : it + 1;
    }
    learn(actor, *master);
  }
}

void Job::addDistroSkill(Actor& actor, const db::SkillDistroRow& row) {
  for (const auto& job : actor.job)
    if (job->skills.contains(row.skill_id)) return;
  bool mustAcquire = row.must_aquire;
  int32_t carried = 0;
  if (actor.race) {
    if (const auto* racial = actor.race->skills.get(row.skill_id)) {
      // A skill the species already has need not be acquired again. With a racial level of 3, the
      // job's skill starts at 3 even if the row says it must be acquired.
      mustAcquire = false;
      // The level is read before the erase, because racial points into the map being changed.
      carried = (*racial)->level;
      actor.race->skills.erase(row.skill_id);
    }
  }
  // Checks this job separately, as it may not be in the actor's job list yet.
  if (!skills.contains(row.skill_id)) skills.set(row.skill_id, skillFromDistro(row, mustAcquire, carried));
}

std::shared_ptr<Skill> Job::skillFromDistro(const db::SkillDistroRow& row, bool mustAcquire, int32_t carriedLevel) {
  auto skill = std::make_shared<Skill>();
  skill->type = row.skill_id;
  const db::SkillMasterRow* master = db::skillRow(row.skill_id);
  int32_t defaultValue = master ? master->default_value : 0;
  if (master) {
    skill->name = master->skill_name;
    skill->armorSkill = master->armor_skill;
    skill->weaponSkill = master->weapon_skill;
  }
  // A skill to be acquired starts at 0; otherwise a carried level wins over the default. With a
  // default of 2, a carried 5 gives 5 and a carried 0 gives 2, so 0 means nothing was carried.
  skill->level = mustAcquire ? 0 : (carriedLevel != 0 ? carriedLevel : defaultValue);
  skill->maxLevel = row.max_power;
  skill->aquireCost = row.acquire_cost;
  skill->cost = row.cost;
  // Holds the table default even when the starting level is 0 or carried over.
  skill->initialLevel = defaultValue;
  return skill;
}

void Job::learnSkill(SkillType skill) {
  // The host is a weak pointer; once the actor is gone there is nobody to teach and the call does
  // nothing.
  auto actor = host.lock();
  if (!actor) return;
  // Rows of every job are searched, not just this job's, so an ability can bring a skill that its
  // job does not list.
  for (const auto& row : loaderTables().skillDistro) {
    if (row.skill_id != skill) continue;
    if (!primary && weaponOrArmorSkill(row.skill_id)) continue;
    addDistroSkill(*actor, row);
    // Stops at the first usable row even when addDistroSkill found the skill already held and
    // added nothing.
    return;
  }
}

void Job::learn(const std::shared_ptr<Actor>& actor, const db::AbilityMasterRow& row) {
  if (abilityClassForId().contains(row.ability_id))
    if (auto ability = actorDeps().createAbility(row.ability_id, actor)) abilities.push_back(std::move(ability));
  // Calling back() on an empty list is undefined, and the list is empty when the first ability
  // could not be made.
  if (abilities.empty()) return;
  std::vector<SkillType> related = abilities.back()->relatedSkills;
  for (SkillType s : related) learnSkill(s);
}

// Makes no check for an ability already held, so the caller must do that. The related skills are
// taught only when something was made.
std::shared_ptr<magic::AbilityMold> Job::learnObserved(const std::shared_ptr<Actor>& actor,
                                                       const magic::AbilityMold& ability) {
  std::shared_ptr<magic::AbilityMold> made;
  if (abilityClassForId().contains(ability.abilityID)) made = actorDeps().createAbility(ability.abilityID, actor);
  if (!made && actor->race) {
    if (const auto* racial = loaderTables().raceAbilities.get(actor->race->monsterType()))
      for (const auto& a : *racial)
        if (a->abilityID == ability.abilityID) {
          // The table's ability is shared by the whole species, so a clone is changed instead. It
          // stops being racial because a job now holds it.
          made = a->clone();
          made->racial = false;
          made->host = actor;
          if (made->isSpell()) made->setCaster(actor);
          break;
        }
  }
  if (!made) return nullptr;
  abilities.push_back(made);
  std::vector<SkillType> related = made->relatedSkills;
  for (SkillType s : related) learnSkill(s);
  return made;
}

// Only the id of the given ability is used. An id without a master row teaches nothing.
void Job::learnAbility(const std::shared_ptr<Actor>& actor, const magic::AbilityMold& ability) {
  if (const db::AbilityMasterRow* row = abilityMasterRow(ability.abilityID)) learn(actor, *row);
}

// The copy should start out empty, because abilities are appended to it. Skills and abilities are
// cloned rather than shared, while the host stays the same actor until the caller changes it.
void Job::copyInto(Job& copy) const {
  copy.type = type;
  copy.name = name;
  copy.primary = primary;
  copy.host = host;
  copy.awards = awards;
  copy.trained = trained;
  copy.restrictedArmorTypes = restrictedArmorTypes;
  for (const auto& [t, skill] : skills) copy.skills.set(t, skill->clone());
  for (const auto& a : abilities) copy.abilities.push_back(a->clone());
}

std::shared_ptr<Job> Job::clone() const {
  auto copy = std::make_shared<Job>();
  copyInto(*copy);
  return copy;
}

// The abilities are handed back without being added to a job, so an offer can be shown before it
// is accepted.
Abilities Job::abilitiesToLearn(JobType job, const std::shared_ptr<Actor>& actor) {
  Abilities out;
  for (const auto& row : loaderTables().abilityDistro) {
    if (row.job_id != job) continue;
    const db::AbilityMasterRow* master = abilityMasterRow(row.ability_id);
    if (!master || jobsHoldAbility(*actor, master->ability_name)) continue;
    if (auto made = actorDeps().createAbility(row.ability_id, actor)) out.push_back(std::move(made));
  }
  return out;
}

// Lines run from the job's description to a summary and then one line per ability. A described job
// with two new abilities gives four lines; with none it gives two. asMember picks the wording that
// names the actor.
std::vector<std::string> Job::describeOffer(JobType job, const std::shared_ptr<Actor>& actor, bool asMember) {
  std::vector<std::string> lines;
  if (const db::JobMasterRow* row = jobMasterRow(job)) {
    std::string about = db::jobDescription(row->job_name);
    if (!about.empty()) lines.push_back(about);
  }
  Abilities offered = abilitiesToLearn(job, actor);
  int32_t count = static_cast<int32_t>(offered.size());
  std::string first = actor->firstName();
  if (offered.empty()) {
    lines.push_back(asMember ? text::text("explore.jobOffer.knowsAll", {{"name", first}})
                             : text::text("explore.jobOffer.teachesNone"));
    return lines;
  }
  lines.push_back(asMember ? text::text("explore.jobOffer.wouldLearn", {{"name", first}, {"count", count}})
                           : text::text("explore.jobOffer.teaches", {{"count", count}}));
  for (const auto& a : offered) {
    std::string about = a->description();
    lines.push_back(about.empty() ? a->spokenName()
                                  : text::text("explore.jobOffer.ability", {{"name", a->spokenName()}, {"description", about}}));
  }
  return lines;
}

// A plain job comes back with only type, primary and host set; loadJobAbilities fills in the rest.
std::shared_ptr<Job> makeJob(JobType type, bool primary, const std::shared_ptr<Actor>& host) {
  if (type == JobType::FortuneTeller) return std::make_shared<JobFortuneTeller>(primary, host);
  return std::make_shared<Job>(type, primary, host);
}

}  // namespace actors
