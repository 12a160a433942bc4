// Who makes an item for a species and how well, and which weapon type a
// creature is given from its species' crafting profile.
#include <algorithm>
#include <stdexcept>

#include "actors/actor.h"
#include "actors/fence.h"
#include "actors/job.h"
#include "actors/monster_template.h"
#include "actors/race.h"
#include "actors/skill.h"
#include "core/numbers.h"
#include "core/random.h"
#include "items/item_deps.h"
#include "items/maker.h"
#include "items/recipe_book.h"

namespace items::maker {

namespace {

// The species whose template makes things, narrowed by the content fence; types without a template
// are left out.
std::vector<MonsterType> speciesThatMakeThings() {
  std::vector<MonsterType> out;
  for (MonsterType t : itemDeps().allMonsterTypes()) {
    auto tmpl = itemDeps().monsterTemplate(t);
    if (tmpl && tmpl->makesThings) out.push_back(t);
  }
  return actors::fenceMonsterTypes(out);
}

std::vector<WeaponType> profileWeapons(const CraftDetails& profile) {
  std::vector<WeaponType> out;
  for (const auto& [type, rarity] : profile.weapons) out.push_back(type);
  return out;
}

// A skill may be absent or present with a null entry; both count as not held.
bool levelAbove0(const actors::SkillMap& skills, SkillType skill) {
  const auto* s = skills.get(skill);
  return s && *s && (*s)->level > 0;
}

// The job, or the race of the actor it belongs to, holds the skill.
bool holdsSkill(const actors::Job& job, SkillType skill) {
  if (levelAbove0(job.skills, skill)) return true;
  // The job does not own its actor, so the host may be gone; then only the job's own skills count.
  auto host = job.host.lock();
  return host && host->race && levelAbove0(host->race->skills, skill);
}

}  // namespace

// A species that makes things is its own craftsman; another gets a random maker, or itself when
// there is none. The quality is then drawn from a band set by the danger level.
CraftsmanLite getCraftsman(const actors::MonsterTemplate& tmpl) {
  CraftsmanLite c;
  if (tmpl.makesThings) {
    c.monsterType = tmpl.type;
  } else {
    auto chosen = core::pick(speciesThatMakeThings());
    c.monsterType = chosen.value_or(tmpl.type);
  }
  const RecipeBook& book = recipeBook();
  // The last band is the fallback, so the book needs at least one. The first band whose limit
  // reaches the level wins, which means limits must rise: with 5 before 10, level 7 takes the
  // second.
  const QualityBand* band = &book.bands.back();
  for (const QualityBand& b : book.bands) {
    if (b.danger && tmpl.baseDangerLevel <= *b.danger) {
      band = &b;
      break;
    }
  }
  double upper = band->upper;
  double r = core::randomFloat();
  // The first raise the draw reaches wins, so the highest thresholds must come first. It replaces
  // only the upper bound; the lower one stays the band's.
  for (const QualityRaise& raise : book.raises) {
    if (r >= raise.atLeast) {
      upper = raise.upper;
      break;
    }
  }
  c.quality = core::randomFloat(band->lower, upper);
  return c;
}

// Draws one rarity limit, then picks among the profile's types within it that suit the actor's
// size and pass the fence. A limit of 0.4 drops a type of rarity 0.6. Throws when none is left.
WeaponType chooseWeaponForActor(const CraftDetails& profile, const actors::Actor& actor) {
  double t = core::randomFloat();
  std::vector<WeaponType> fits;
  for (const auto& [type, rarity] : profile.weapons) {
    if (rarity > t) continue;
    // A throwaway item that carries only the size for the actor's check.
    Item probe(0);
    probe.size = getWeaponSize(type);
    if (actor.isGoodSize(probe)) fits.push_back(type);
  }
  auto chosen = core::pick(actors::fenceWeaponTypes(fits));
  if (!chosen) {
    std::string type(enumName(actor.race ? actor.race->monsterType() : MonsterType::Unspecified).value_or(""));
    throw std::runtime_error(type + " has no weapons at " + core::formatNumber(t) + " rarity.");
  }
  return *chosen;
}

// Ignores rarity and size. Types whose skill is not held are dropped altogether; None when nothing
// remains.
WeaponType chooseWeapon(const CraftDetails& profile, const actors::Job& job) {
  std::vector<WeaponType> skilled, unskilled;
  for (WeaponType type : profileWeapons(profile)) {
    SkillType skill = skillFor(type);
    if (skill == SkillType::None) {
      unskilled.push_back(type);
    } else if (holdsSkill(job, skill)) {
      skilled.push_back(type);
    }
  }
  auto list = actors::fenceWeaponTypes(skilled);
  // Types that need no skill get their turn only when the fence leaves no skilled one.
  if (skilled.empty() || list.empty()) list = actors::fenceWeaponTypes(unskilled);
  return core::pick(list).value_or(WeaponType::None);
}

void clear(CraftDetails& profile) {
  profile.weapons = {};
  profile.armors = {};
  profile.makeUpRestrictions.clear();
  profile.materialSophistication = 0;
}

}  // namespace items::maker
