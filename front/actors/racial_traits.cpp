/*
 * Adds fixed extras to what the loader tables give a species, once for a real actor and once as a
 * description. Both ways start from racialExtras() and skip what the species already has, so a
 * trait that is also in the tables does not appear twice. Granting changes the actor's race in
 * place, while describing builds a separate result and needs no actor.
 */
#include "actors/racial_traits.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/loader_tables.h"
#include "content/lookups.h"
#include "core/enum_names.h"
#include "magic/ability_mold.h"

namespace actors {

namespace {

// Builds a skill without a table of levels. When the database has no row for the type, the enum's
// name serves as the skill's name and the weapon and armor fields keep their defaults.
std::shared_ptr<Skill> extraSkill(SkillType type, int32_t level) {
  auto s = std::make_shared<Skill>();
  s->type = type;
  s->level = s->initialLevel = level;
  s->maxLevel = 5;
  s->cost = 1;
  if (const db::SkillMasterRow* row = db::skillRow(type)) {
    s->name = row->skill_name;
    s->weaponSkill = row->weapon_skill;
    s->armorSkill = row->armor_skill;
  } else {
    s->name = std::string(enumName(type).value_or(""));
  }
  return s;
}

bool holdsAbility(const Abilities& list, AbilityId id) {
  return std::any_of(list.begin(), list.end(), [&](const auto& a) { return a->abilityID == id; });
}

}  // namespace

RacialExtras racialExtras(MonsterType species) {
  switch (species) {
    case MonsterType::Dwarf: return {{{SkillType::IronSkin, 1}}, {}};
    case MonsterType::Goblin: return {{{SkillType::SneakAttack, 1}}, {AbilityId::Hide, AbilityId::SneakAttack}};
    case MonsterType::Gnome: return {{{SkillType::PickLocks, 1}}, {}};
    default: return {};
  }
}

// May be called again without doubling anything, since held skills and abilities are skipped. Call
// it after the species is set, because Race::setMonsterType() clears both lists.
void grantRacialTraits(const std::shared_ptr<Actor>& actor) {
  if (!actor->race) return;
  Race& race = *actor->race;
  RacialExtras extras = racialExtras(race.monsterType());
  for (const auto& [type, level] : extras.skills)
    if (!race.skills.contains(type)) race.skills.set(type, extraSkill(type, level));
  for (AbilityId id : extras.abilities) {
    if (holdsAbility(race.abilities, id)) continue;
    // A null result means the ability could not be made, and it is left out.
    if (auto a = actorDeps().createRacialAbility(id, race.monsterType())) {
      a->host = actor;
      race.abilities.push_back(std::move(a));
    }
  }
}

RacialTraits racialTraits(MonsterType species) {
  RacialTraits out;
  std::vector<SkillType> listed;
  // Lists each skill type once, and the first caller wins.
  auto list = [&](SkillType type, const std::string& spoken) {
    if (std::find(listed.begin(), listed.end(), type) != listed.end()) return;
    listed.push_back(type);
    out.skills.push_back(spoken);
  };
  // A table skill at level 0 is neither shown nor marked as listed. A Goblin with Sneak Attack at
  // 0 in the table therefore still gets it from the extras below.
  if (const auto* skills = loaderTables().raceSkills.get(species))
    for (const auto& s : *skills)
      if (s->level > 0) list(s->type, s->spokenName());
  RacialExtras extras = racialExtras(species);
  for (const auto& [type, level] : extras.skills) list(type, extraSkill(type, level)->spokenName());
  // Copies the list but shares the ability objects with the loader tables, so the result is for
  // reading only.
  if (const auto* abilities = loaderTables().raceAbilities.get(species)) out.abilities = *abilities;
  for (AbilityId id : extras.abilities) {
    if (holdsAbility(out.abilities, id)) continue;
    if (auto a = actorDeps().createRacialAbility(id, species)) out.abilities.push_back(std::move(a));
  }
  return out;
}

}  // namespace actors
