/*
 * Maps an ability's class name to the skills it relies on, and uses that one table both to grant
 * missing skills and to raise existing ones. Granting prefers the job's distribution row and falls
 * back to a skill stored on the actor's race. Raising touches just the skills the actor already
 * has, so a caller that wants both must grant first. A class name without a row yields an empty
 * list, which makes both operations do nothing.
 */
#include "abilities/ability_skills.h"

#include <algorithm>
#include <string>

#include "actors/actor.h"
#include "actors/job.h"
#include "actors/skill.h"
#include "content/lookups.h"
#include "core/enum_names.h"

namespace abilities {

namespace {

using S = SkillType;

// A spell whose one skill has its own name.
AbilitySkills same(const char* cls, SkillType skill) { return {cls, {skill}}; }

}  // namespace

// Built on the first call and kept until the program ends, so references into its rows stay valid
// and no other static object's start-up order matters.
const std::vector<AbilitySkills>& SKILLS_FOR_ABILITY() {
  static const std::vector<AbilitySkills> table = {
      {"AbilityBardCharm", {S::BardCharm, S::Instruments}},
      {"AbilityBardRegen", {S::BardRegen, S::Instruments}},
      {"AbilityBardSleep", {S::BardSleep, S::Instruments}},
      {"AbilityBattleSong", {S::BattleSong, S::BardRegen, S::Instruments}},
      {"AbilityBash", {S::Bash}},
      {"AbilityBonusAttack", {S::Flurry}},
      {"AbilityBreakLimb", {S::Break}},
      {"AbilityCriticalHit", {S::CriticalHit}},
      {"AbilityDoubleAttack", {S::DoubleAttack}},
      {"AbilityGrappleDisarm", {S::GrabWeapon}},
      {"AbilityGrapple", {S::Grapple}},
      {"AbilityHeadButt", {S::HeadButt}},
      {"AbilityLeap", {S::Leap}},
      {"AbilityMonkFocus", {S::MonkFocus}},
      {"AbilityMultiShot", {S::MultiShot}},
      {"AbilityProtect", {S::Protect}},
      {"AbilityRage", {S::Rage}},
      {"AbilitySmite", {S::Smite}},
      {"AbilitySneakAttack", {S::SneakAttack}},
      {"AbilityTakeDown", {S::ThrowEnemy}},
      {"AbilityTrueShot", {S::TrueShot}},
      {"AbilityWhirlwind", {S::Whirlwind}},
      {"MagicBlizzard", {S::Blizzard, S::IceBlast}},
      {"MagicMystify", {S::Enfeeble}},
      same("MagicBanishUndead", S::BanishUndead),
      same("MagicBerzerk", S::Berzerk),
      same("MagicCharm", S::Charm),
      same("MagicConfusion", S::Confusion),
      same("MagicCurse", S::Curse),
      same("MagicDistract", S::Distract),
      same("MagicEmpower", S::Empower),
      same("MagicEnfeeble", S::Enfeeble),
      same("MagicEnlighten", S::Enlighten),
      same("MagicFireBolt", S::FireBolt),
      same("MagicFocus", S::MagicFocus),
      same("MagicGrow", S::Grow),
      same("MagicHarm", S::Harm),
      same("MagicHaste", S::Haste),
      same("MagicHeal", S::Heal),
      same("MagicIceBlast", S::IceBlast),
      same("MagicLightning", S::Lightning),
      same("MagicParalyze", S::Paralyze),
      same("MagicPetrify", S::Petrify),
      same("MagicRayOfDestruction", S::RayOfDestruction),
      same("MagicReattach", S::Reattach),
      same("MagicRegeneration", S::Regeneration),
      same("MagicRockFall", S::RockFall),
      same("MagicShrink", S::Shrink),
      same("MagicSilence", S::Silence),
      same("MagicSleep", S::Sleep),
      same("MagicSlow", S::Slow),
      same("MagicSummonAnimal", S::SummonAnimal),
      same("MagicSummonSkeleton", S::SummonBones),
      same("MagicSurge", S::Surge),
      same("MagicUnholyLight", S::UnholyLight),
      same("MagicWeb", S::Web),
  };
  return table;
}

// Compares the text of the names, not their pointers, and stops at the first match. The scan is
// linear, and the spelling must match a row exactly, case included.
const std::vector<SkillType>& skillsForAbility(std::string_view cls) {
  // A static empty list lets a miss return a reference that outlives the call.
  static const std::vector<SkillType> none;
  for (const auto& row : SKILLS_FOR_ABILITY())
    if (cls == row.cls) return row.skills;
  return none;
}

// Works without a master row too: the name then comes from the enum, or is empty if that has none,
// the initial level is 1 and both kind flags are false. A level of 0 or below becomes 1.
std::shared_ptr<actors::Skill> newRacialSkill(SkillType type, int32_t level) {
  auto skill = std::make_shared<actors::Skill>();
  const db::SkillMasterRow* row = db::skillRow(type);
  skill->type = type;
  skill->name = row ? row->skill_name : std::string(enumName(type).value_or(""));
  skill->level = std::max(1, level);
  skill->maxLevel = 5;
  skill->initialLevel = row ? row->default_value : 1;
  skill->cost = 1;
  skill->armorSkill = row && row->armor_skill;
  skill->weaponSkill = row && row->weapon_skill;
  return skill;
}

void ensureAbilitySkills(actors::Actor& actor, std::string_view cls, const EnsureSkillOptions& options) {
  const int32_t wanted = options.level.value_or(1);
  for (SkillType type : skillsForAbility(cls)) {
    // A skill the actor already has is left as it is, even when its level is below the one asked
    // for.
    if (actor.hasSkill(type)) continue;
    const db::SkillDistroRow* row = options.job ? db::skillDistroRow(type, options.sourceJobId) : nullptr;
    if (options.job && row) {
      // Clears the acquire flag on a copy, because the looked-up row is const and must keep its
      // own value for other readers.
      db::SkillDistroRow free = *row;
      free.must_aquire = false;
      options.job->addDistroSkill(actor, free);
      // Lifts the new skill toward the wanted level but not past its maximum, and does not lower
      // it: made at 1 with maximum 3, a wanted 4 gives 3.
      if (const auto* made = options.job->skills.get(type); made && *made)
        (*made)->level = std::max((*made)->level, std::min(wanted, (*made)->maxLevel));
      continue;
    }
    // Reached without a job, or when the job has no row for this skill. An actor without a race
    // gains nothing here.
    if (actor.race) actor.race->skills.set(type, newRacialSkill(type, options.level.value_or(1)));
  }
}

void raiseAbilitySkills(actors::Actor& actor, std::string_view cls, int32_t level) {
  const auto have = actor.getSkills();
  for (SkillType type : skillsForAbility(cls)) {
    const auto* skill = have.get(type);
    // Skills the actor lacks are passed over, and one already at or above the level keeps it, so a
    // call cannot lower anything.
    if (!skill || !*skill || (*skill)->level >= level) continue;
    (*skill)->level = level;
    // The maximum follows only when it would fall behind: raising a skill of maximum 5 to 6 makes
    // both 6.
    if ((*skill)->maxLevel < level) (*skill)->maxLevel = level;
  }
}

}  // namespace abilities
