#pragma once
// The recipes the item maker follows, read once from data/items/: the
// weapon recipes with their pieces, the weapon sizes and skills, the
// armour, brigandine and shield recipes, the armour slots and the quality
// bands of makers. Errors name the file and the row.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/ordered_map.h"

namespace items {

// One condition a piece's material must meet: any of the alternatives
// holds ("W|M"), or, negated, none of them ("!Gem").
struct MaterialTest {
  bool negated = false;
  std::vector<std::string> anyOf;  // L, M, W, UB, UW, UG, UGd, UA, Mineral, Fabric, Gem
};

struct PieceRecipe {
  std::string piece;  // the key below items.pieces
  std::vector<MaterialTest> tests;
  double mass = 0;
  PieceType kind = PieceType::None;
  bool ownDraw = false;    // a fresh rarity draw instead of the recipe's
  bool hide = false;       // hide naming
  bool fabric = false;     // fabric naming
  bool taught = false;     // a new material named items.materials.taught, no query
  bool standardGrip = false;
  bool blunt = false;      // a point without sharpness
  double hardnessAdded = 0;
};

struct Cue {
  std::string cue;
  std::optional<int32_t> delayMs;
};

struct WeaponRecipe {
  WeaponType type = WeaponType::None;
  std::optional<WeaponType> from;
  std::vector<PieceRecipe> pieces;                   // a recipe of its own
  std::vector<std::pair<std::string, double>> changes;  // piece name to new mass, for "from"
  double damage = 0;
  std::optional<double> accuracy;
  double size = 0;
  SkillType skill = SkillType::None;
  bool required = false;
  double worth = 0;
  int32_t speed = 0;
  std::optional<Cue> use, struck, miss;
  StackType ammo = StackType::None;   // what it shoots
  StackType stack = StackType::None;  // ammunition of that stack type
  int32_t extraHands = 0;
  bool thrown = false;
  bool fragile = false;
  std::string name;    // the key below items.weapons
  std::string nameOf;  // the piece whose material names it
};

enum class HideNaming { None, UsedInHides, Leather };

struct ArmorRecipe {
  ArmorType type = ArmorType::None;
  std::string piece;
  WearType slot = WearType::None;
  double worth = 0;
  std::vector<MaterialTest> tests;
  bool anyWhenForced = false;
  HideNaming hide = HideNaming::None;
  bool fabric = false;
  bool strap = false;
  bool lightDefault = false;
};

struct BrigandineRecipe {
  std::string piece, cover;
  WearType slot = WearType::None;
  double hardness = 1, mass = 0, worth = 0;
  SkillType skill = SkillType::None;
};

struct ShieldRecipe {
  ArmorType type = ArmorType::None;
  std::string piece;
  double mass = 0, size = 0, damageAfterBlock = 0, block = 0, worth = 0;
  SkillType skill = SkillType::None;
};

struct QualityBand {
  std::optional<double> danger;  // the highest danger level of the band; none: every higher one
  double lower = 0, upper = 0;
};

struct QualityRaise {
  double atLeast = 0, upper = 0;
};

struct RecipeBook {
  core::OrderedMap<WeaponType, WeaponRecipe> weapons;
  core::OrderedMap<WeaponType, double> sizes;
  double otherSize = 0;
  core::OrderedMap<WeaponType, SkillType> skills;
  core::OrderedMap<ArmorType, ArmorRecipe> armors;
  BrigandineRecipe brigandine;
  core::OrderedMap<ArmorType, ShieldRecipe> shields;
  core::OrderedMap<ArmorType, WearType> wearTypes;
  std::vector<QualityBand> bands;
  std::vector<QualityRaise> raises;
};

// The book of the embedded files, read once.
const RecipeBook& recipeBook();
// Readers of one file each into book, for the loader and its tests.
void readWeaponRecipes(std::string_view json, RecipeBook& book);
void readArmorRecipes(std::string_view json, RecipeBook& book);
void readQualityBands(std::string_view json, RecipeBook& book);

}  // namespace items
