// The makers of a floor's items and the gear drawn from them. Every draw
// is one statement of its own, in the order the furnishing replays.
#include "dungeon/floor_makers.h"

#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "content/monster_rows.h"
#include "core/random.h"
#include "dungeon/dungeon_deps.h"
#include "dungeon/tuning.h"
#include "items/item_deps.h"
#include "items/magic_items.h"
#include "items/maker.h"
#include "items/recipe_book.h"

namespace dungeon {

namespace {

// An armour type a recipe makes.
bool craftableArmor(ArmorType type) {
  // Brigandine counts as craftable even when neither recipe table lists it.
  const items::RecipeBook& book = items::recipeBook();
  return type == ArmorType::Brigandine || book.armors.contains(type) || book.shields.contains(type);
}

// One craftable type is enough. A maker without a template counts as no armourer.
bool craftsArmor(MonsterType maker) {
  auto tmpl = items::itemDeps().monsterTemplate(maker);
  if (!tmpl) return false;
  for (const auto& [type, rarity] : tmpl->craftsDetails.armors)
    if (craftableArmor(type)) return true;
  return false;
}

}  // namespace

// The constant multiplies the floor and the fraction is dropped; floor 0 gives level 1.
int32_t floorMagicLevel(int32_t floor) { return static_cast<int32_t>(std::trunc(floor * SET_MAGIC_FLOOR_DIVISOR)) + 1; }

// A labyrinth's own list is taken as it is, even when empty. Otherwise the makers whose range lies
// nearest the floor are returned.
std::vector<MonsterType> floorItemMakers(int32_t floor) {
  if (auto own = dungeonDeps().labyrinthItemMakers(floor)) return *own;
  struct Maker {
    MonsterType type;
    core::IntRange range;
  };
  std::vector<Maker> makers;
  for (MonsterType type : actors::allMonsterTypes()) {
    // Each type is kept once, as a repeated one would be likelier to be picked.
    if (std::any_of(makers.begin(), makers.end(), [&](const Maker& m) { return m.type == type; })) continue;
    const db::MonsterTemplateRow* row = actors::monsterTemplateRow(type);
    if (row && row->makesThings && row->isImplemented && row->floorRange) makers.push_back({type, *row->floorRange});
  }
  std::vector<MonsterType> all;
  for (const Maker& m : makers) all.push_back(m.type);
  // The range widens by one floor at each end per step, and the first step that finds a maker
  // wins. A range of 3 to 5 misses floor 7 at w = 1 (2 to 6) but takes it at w = 2 (1 to 7). If no
  // step finds one, all makers are returned.
  for (int32_t w = 0; w <= kMakerWidening; ++w) {
    std::vector<MonsterType> found;
    for (const Maker& m : makers)
      if (m.range.lower - w <= floor && floor <= m.range.upper + w) found.push_back(m.type);
    if (!found.empty()) return found;
  }
  return all;
}

// Armour falls through to a weapon when none of the makers can craft it, so the result may differ
// from the kind asked for. An empty maker list gives null.
items::ItemPtr randomGear(RandomItemType kind, const std::vector<MonsterType>& makers) {
  if (kind == RandomItemType::None) {
    const int32_t coin = core::randomInt(0, 2);
    kind = coin == 0 ? RandomItemType::Weapon : RandomItemType::Armor;
  }
  if (kind == RandomItemType::Armor) {
    std::vector<MonsterType> armourers;
    for (MonsterType m : makers)
      if (craftsArmor(m)) armourers.push_back(m);
    if (!armourers.empty()) {
      const std::optional<MonsterType> maker = core::pick(armourers);
      return items::maker::randomArmor(*maker);
    }
  }
  const std::optional<MonsterType> maker = core::pick(makers);
  if (!maker) return nullptr;
  return items::maker::randomWeapon(*maker);
}

// Draws gear up to kSuitedItemDraws times and stops at the first piece a hero is trained for.
// Failing that, it returns the first piece some hero could ever use, then the last one made, so
// null means every draw failed. Stopping early also means fewer random draws.
items::ItemPtr partySuitedItem(RandomItemType kind, const std::vector<MonsterType>& makers, const Heroes& heroes) {
  const int32_t draws = heroes.empty() ? 1 : kSuitedItemDraws;
  items::ItemPtr usable, last;
  for (int32_t i = 0; i < draws; ++i) {
    items::ItemPtr item = randomGear(kind, makers);
    if (!item) continue;
    last = item;
    bool someUser = false;
    for (const auto& hero : heroes) {
      if (!hero || !hero->couldEverUse(*item)) continue;
      if (hero->isTrainedFor(*item)) return item;
      someUser = true;
    }
    if (someUser && !usable) usable = item;
  }
  return usable ? usable : last;
}

std::vector<StackType> partyAmmunitionTypes(const Heroes& heroes) {
  // Null heroes are passed over, and one hero able to learn the skill is enough.
  auto any = [&](SkillType skill) {
    return std::any_of(heroes.begin(), heroes.end(), [&](const auto& h) { return h && h->couldEverLearn(skill); });
  };
  std::vector<StackType> kinds;
  if (any(SkillType::Archery)) kinds.push_back(StackType::Arrow);
  if (any(SkillType::Slings)) kinds.push_back(StackType::Rock);
  return kinds;
}

items::ItemPtr randomFloorFind(int32_t floor, const std::vector<MonsterType>& makers) {
  static constexpr RandomItemType kKinds[] = {RandomItemType::Weapon, RandomItemType::Weapon, RandomItemType::Armor,
                                              RandomItemType::Armor, RandomItemType::Ammunition};
  // The table's repeats are the odds: weapon and armour two in five each, ammunition one in five.
  const int32_t roll = core::randomInt(0, 5);
  const RandomItemType kind = kKinds[roll];
  if (kind == RandomItemType::Ammunition) {
    const int32_t arrowRoll = core::randomInt(0, 4);
    // Arrows come up three times in four, rocks once.
    const WeaponType ammo = arrowRoll < 3 ? WeaponType::Arrow : WeaponType::Rock;
    const std::optional<MonsterType> maker = core::pick(makers);
    if (!maker) return nullptr;
    items::ItemPtr item = items::maker::ammunition(ammo, *maker, floor, false);
    if (item) item->floorGenerated = floor;
    return item;
  }
  items::ItemPtr item = randomGear(kind, makers);
  if (!item) return nullptr;
  item->floorGenerated = floor;
  // Only gear reaches this step; ammunition has already returned without makeMagic being called
  // here.
  items::makeMagic(*item, floorMagicLevel(floor));
  return item;
}

}  // namespace dungeon
