// Levels: raising an actor silently at creation, the spoken gains of a
// hero's level, boss promotion and ability points.
#include <cmath>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/constants.h"
#include "actors/job_lists.h"
#include "actors/monster_template.h"
#include "content/lookups.h"
#include "content/names.h"
#include "core/enum_names.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace actors {

namespace {

void say(const std::string& line) { speech::speechManager().speak(line); }

// A stat the job has no award for counts as 0, so adding it changes nothing.
double award(const Job& j, StatType s) {
  const double* a = j.awards.get(s);
  return a ? *a : 0;
}

void raise(Skill& s) {
  if (s.level < s.maxLevel) s.level += 1;
}

}  // namespace

// An actor without a race is looked up as Unspecified. The result can be null, and callers test
// for it.
const db::MonsterGrowthRow* Actor::growthRow() const {
  return db::monsterGrowthRow(race ? race->monsterType() : MonsterType::Unspecified);
}

// Growth by species covers five stats; Fitness and Fortune rise only through addAwards.
void Actor::addGrowth(const db::MonsterGrowthRow& row) {
  setStat(StatType::Strength, strength_ + row.strength);
  setStat(StatType::Intelligence, intelligence_ + row.intelligence);
  setStat(StatType::Creativity, creativity_ + row.creativity);
  setStat(StatType::Speed, speed_ + row.speed);
  setStat(StatType::Coordination, coordination_ + row.coordination);
}

// Reads the first job alone, so a second job adds nothing to the stats. The job list must not be
// empty.
void Actor::addAwards() {
  const Job& primary = *job.front();
  setStat(StatType::Strength, strength_ + award(primary, StatType::Strength));
  setStat(StatType::Intelligence, intelligence_ + award(primary, StatType::Intelligence));
  setStat(StatType::Creativity, creativity_ + award(primary, StatType::Creativity));
  setStat(StatType::Speed, speed_ + award(primary, StatType::Speed));
  setStat(StatType::Fitness, fitness_ + award(primary, StatType::Fitness));
  setStat(StatType::Coordination, coordination_ + award(primary, StatType::Coordination));
  setStat(StatType::Fortune, fortune + award(primary, StatType::Fortune));
}

// Raises the actor to a level, one step at a time: from 1 to a target of 3 is two steps. A target
// at or below the present level gives no step, yet points are still refilled and dangerLevel
// recomputed.
void Actor::setLevel(int32_t target) {
  for (int32_t levels = target - experienceLevel; levels > 0; --levels) {
    if (!hasJob()) {
      const db::MonsterGrowthRow* row = growthRow();
      // Without a growth row the climb stops and experienceLevel stays where it is, so the danger
      // level below is based on the level actually reached.
      if (!row) break;
      addGrowth(*row);
      // addGrowth has already raised strength_, so the gain uses the new strength, and each step
      // builds on the maximum left by the one before.
      setNewHpMaximum(maxHP + maxHP * row->hp_growth * strength_ * BASE_STAT_MODIFIER);
    } else {
      const Job& primary = *job.front();
      addAwards();
      // The gain in magic points is cut to a whole number before it is added; the gain in hit
      // points below is not.
      maxMP += std::trunc(maxMP * award(primary, StatType::MpMaximum) * intelligence_ * BASE_STAT_MODIFIER);
      setNewHpMaximum(maxHP + maxHP * award(primary, StatType::HpMaximum) * strength_ * BASE_STAT_MODIFIER);
      if (race)
        for (auto& [type, skill] : race->skills) raise(*skill);
      // Skills of at most the first two jobs rise, each up to its own maximum.
      for (size_t j = 0; j < job.size() && j < 2; ++j)
        for (auto& [type, skill] : job[j]->skills) raise(*skill);
    }
    experienceLevel += 1;
  }
  hp = maxHP;
  mp = maxMP;
  abilityPoints = abilityPointsMax;
  auto tmpl = race ? actorDeps().monsterTemplate(race->monsterType()) : nullptr;
  // The factor is 0.5 only when a template is found and its group is Friendly; a missing template
  // gives 0.2.
  double k = tmpl && tmpl->groupType == GroupType::Friendly ? 0.5 : 0.2;
  // Computed from the base each time, so repeated calls do not pile up: base 10 at level 3 gives
  // 16 with 0.2 and 25 with 0.5.
  dangerLevel = baseDangerLevel + baseDangerLevel * k * experienceLevel;
}

// Applies and speaks the gains of one level. It reads experienceLevel but does not change it.
// Gains passed in replace the computed hit and magic points, while stats rise in either case.
void Actor::levelUp(const LevelGains& gains) {
  std::string who = name();
  if (!hasJob()) {
    const db::MonsterGrowthRow* row = growthRow();
    if (!row) return;
    addGrowth(*row);
    say(text::text("actors.levelUp.attributes", {{"name", who}}));
    double gain = gains.hp ? *gains.hp : maxHP * row->hp_growth * strength_ * BASE_STAT_MODIFIER;
    // The spoken number is cut to a whole one, but the maximum rises by the full gain: 7.8 is
    // spoken as 7 and added as 7.8.
    say(text::text("actors.levelUp.hitPoints", {{"points", std::trunc(gain)}}));
    setNewHpMaximum(maxHP + gain);
    // Jobless actors improve race skills only at levels that are multiples of the interval.
    if (race && experienceLevel % JOBLESS_RACE_SKILL_LEVEL_INTERVAL == 0)
      for (auto& [type, skill] : race->skills)
        if (skill->level < skill->maxLevel) {
          skill->level += 1;
          say(text::text("actors.levelUp.skillImproved", {{"name", who}, {"skill", skill->spokenName()}}));
        }
    return;
  }
  const Job& primary = *job.front();
  addAwards();
  say(text::text("actors.levelUp.attributes", {{"name", who}}));
  // Computed after addAwards, so strength_ and intelligence_ here already include this level's
  // awards.
  double hpGain = gains.hp ? *gains.hp : maxHP * award(primary, StatType::HpMaximum) * strength_ * BASE_STAT_MODIFIER;
  double mpGain =
      std::trunc(gains.mp ? *gains.mp : maxMP * award(primary, StatType::MpMaximum) * intelligence_ * BASE_STAT_MODIFIER);
  say(text::text("actors.levelUp.hitPoints", {{"points", std::trunc(hpGain)}}));
  say(text::text("actors.levelUp.magicPoints", {{"points", mpGain}}));
  maxMP += mpGain;
  setNewHpMaximum(maxHP + hpGain);

  if (jobListTrained(job)) {
    bool rose = false;
    for (auto& [type, skill] : getSkills()) {
      // An initial level of 2 at experience level 4 gives 5, or 4 if that is the skill's maximum.
      // The level is worked out afresh each time, not increased by one.
      int32_t to = std::min(skill->maxLevel, skill->initialLevel + experienceLevel - 1);
      if (to > skill->level) rose = true;
      skill->level = to;
    }
    if (rose) say(text::text("actors.levelUp.everySkill", {{"name", who}}));
    // Trained job lists stop here: their skills rise by themselves, so they get no skill points
    // and no offer of a second job.
    return;
  }
  skillPoints += SKILL_POINTS_PER_LEVEL;
  say(text::text("actors.levelUp.skillPoints", {{"name", who}, {"count", SKILL_POINTS_PER_LEVEL}}));
  // Tested for equality, so the offer is made at that one level and not at later ones.
  if (experienceLevel == SECONDARY_JOB_LEVEL) {
    canChooseSecondJob = true;
    say(text::text("actors.levelUp.secondJob", {{"name", who}}));
  }
}

void Actor::advanceTurnForAbilityPoints() {
  // While the actor is dead or at full points the counter stands still and keeps its value, so the
  // wait resumes from there.
  if (dead || abilityPoints >= abilityPointsMax) return;
  turnsElapsedSinceLastAbilityPoint += 1;
  if (turnsElapsedSinceLastAbilityPoint < BASE_ABILITY_POINT_RESTORE_TIME) return;
  turnsElapsedSinceLastAbilityPoint = 0;
  abilityPoints += 1;
  say(text::text("actors.status.abilityPointRestored", {{"name", name()}}));
}

void Actor::makeBoss() {
  // Works by the number of the enum value, so the order of ChallengeType matters: whatever is
  // numbered above Normal is left unchanged.
  if (enumNumber(challenge) > enumNumber(ChallengeType::Normal)) return;
  setStat(StatType::Strength, strength_ * 2);
  setStat(StatType::Intelligence, intelligence_ * 2);
  setStat(StatType::Creativity, creativity_ * 2);
  setStat(StatType::Fitness, fitness_ * 2);
  setStat(StatType::Coordination, coordination_ * 1.2);
  setStat(StatType::Speed, speed_ * 1.2);
  setNewHpMaximum(maxHP * 2);
  core::NameGenerator::nameActor(*this, nameType);
  challenge = ChallengeType::Boss;
  baseDangerLevel *= 1.2;
  dangerLevel = baseDangerLevel;
  // Must follow the raised stats, hit points and base danger, since the two extra levels build on
  // them. It also replaces the dangerLevel set above: a base of 10 becomes 12, and reaching level
  // 3 with factor 0.2 gives 19.2.
  setLevel(experienceLevel + 2);
}

}  // namespace actors
