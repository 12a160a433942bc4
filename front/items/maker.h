#pragma once
// The item maker's recipes and random loot. Every weapon, armour piece,
// shield, ammunition, chest and loot roll of the game is made here; the
// actors reach these through the ItemMaker interface (recipe_item_maker.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/enums.h"
#include "core/ranges.h"
#include "items/craft_details.h"
#include "items/craftsman.h"
#include "items/item.h"
#include "items/item_orders.h"

namespace actors {
class Actor;
class Job;
struct MonsterTemplate;
}  // namespace actors

namespace dungeon {
class Dungeon;
}

namespace items {

class Inventory;

namespace maker {

// ------------------------------------------------------------ recipes
bool isPair(ArmorType type);
WearType wearTypeFor(ArmorType type);
SkillType skillFor(WeaponType type);
// The size a weapon type will have, for fitting it before it is made; 900
// for a type nobody can hold.
double getWeaponSize(WeaponType type);
ArmorConstruction checkSpecialArmor(const ArmorAttributes& order, const Material& m);
// Null when no material fits; a blank item for a type without a recipe.
ItemPtr armor(const ArmorAttributes& order);
// A blank item for a type without a recipe; throws when no material
// matches a piece.
ItemPtr weapon(const WeaponAttributes& order);
// A new chest of a wooden container with a metal lid.
ItemPtr chest(double quality, double draw);

// ------------------------------------------------------------ makers
// Who makes an item for that template and how well.
CraftsmanLite getCraftsman(const actors::MonsterTemplate& tmpl);
WeaponType chooseWeaponForActor(const CraftDetails& profile, const actors::Actor& actor);
WeaponType chooseWeapon(const CraftDetails& profile, const actors::Job& job);
void clear(CraftDetails& profile);

// ------------------------------------------------------------ random loot
// Null when the species' profile offers nothing that can be made.
ItemPtr randomWeapon(MonsterType species);
ItemPtr randomArmor(MonsterType species);
ItemPtr randomPotion();
ItemPtr ammunition(WeaponType kind, MonsterType species, int32_t floor, bool forceMagic);
// The random source of a roll: whole numbers in [lower, upper) and reals
// in [0, 1); the standard one draws from core's source.
struct LootRandom {
  std::function<int32_t(int32_t lower, int32_t upper)> whole;
  std::function<double()> chance;
};
LootRandom standardRandom();
ItemPtr getRandomItemOfType(RandomItemType kind, int32_t floor, std::optional<std::vector<MonsterType>> makers = {},
                            std::optional<LootRandom> random = {});
std::vector<MonsterType> makersNear(int32_t floor);
void placeItemPileAt(int32_t floor, Inventory& inventory);
void createRandomFloorItemPileAt(Inventory& inventory, int32_t floor);
void createRandomFloorItemPile(dungeon::Dungeon& floor);

}  // namespace maker
}  // namespace items
