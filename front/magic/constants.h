#pragma once
// The magic module's tuning constants. Only BASE_ATTACK_DELAY_PENALTY and
// TECHNIQUE_RANKS are read by spells and techniques; the others are the
// magic module's copies of values the combat and item modules keep under
// the same names.
#include <cstdint>

namespace magic {

inline constexpr double ELEMENT_EFFECT_PROBABILITY = 1;
inline constexpr double MAGIC_ITEM_PROBABILITY = 0.05;
inline constexpr double MAGIC_EFFECT_PROBABILITY = 0.2;
inline constexpr double FADE_STANDARD = 0.01;
inline constexpr double FADE_QUICK = 0.03;
inline constexpr double UNDEAD_ZOMBIE_RATE = 0.06;
inline constexpr double AI_USE_ABILITY_PERCENTAGE = 0.4;
inline constexpr double AI_USE_HEAL_PERCENTAGE = 0.7;
inline constexpr double AI_USE_REZ_PERCENTAGE = 0.9;
inline constexpr double AI_USE_ATTACK_ABILITY_PERCENTAGE = 0.5;
inline constexpr int32_t DEFAULT_STARTING_MP = 100;
// The base turn cost of an action; abilities charge multiples of it.
inline constexpr int32_t BASE_ATTACK_DELAY_PENALTY = 100;
inline constexpr int32_t BASE_INVENTORY_DELAY_PENALTY = 0;
inline constexpr int32_t BASE_PICKUPDROP_DELAY_PENALTY = 100;
inline constexpr int32_t BASE_DEFEND_DELAY_PENALTY = 100;
inline constexpr int32_t BASE_THROW_DELAY_PENALTY = 100;
inline constexpr int32_t BASE_FLEE_DELAY_PENALTY = 100;
inline constexpr int32_t BASE_ITEM_USE_DELAY_PENALTY = 100;
inline constexpr int32_t BASE_SPEED_PENALTY_UNIT = 1;
inline constexpr double WEAPON_DAMAGE_SKILL_BONUS = 0.05;
inline constexpr double WEAPON_ACCURACY_SKILL_BONUS = 0.01;
inline constexpr double WEAPON_DEFENSE_SKILL_BONUS = 0.01;

// How techniques grow with rank r (the level of their skill, at least 1):
// a value is its base plus the per-rank amount times r - 1, or minus the
// cut times r - 1.
struct TechniqueRanks {
  struct {
    double missTurnChance = 0.3, missTurnPerRank = 0.05, sizeRatio = 2, sizeRatioPerRank = 0.25;
  } grapple;
  struct {
    double damage = 15, damagePerRank = 3;
  } headButt;
  struct {
    double massMultiplier = 3, massPerRank = 0.5;
  } bash;
  struct {
    double failCutPerRank = 0.1;
  } grabWeapon;
  struct {
    double damagePerRank = 0.1;
  } whirlwind;
  struct {
    double damagePerRank = 0.1;
  } charge;
  struct {
    double dealt = 1.5, dealtPerRank = 0.05, taken = 1.5, takenCutPerRank = 0.1;
  } rage;
  struct {
    double evasion = 1.2, evasionPerRank = 0.05;
  } focus;
  struct {
    double massBonus = 3, massBonusPerRank = 1, damagePerRank = 0.1;
  } throwEnemy;
  struct {
    double failChance = 0.25, failCutPerRank = 0.04;
  } breakLimb;
  struct {
    double taken = 1.5, takenCutPerRank = 0.1;
  } protect;
  struct {
    double damage = 1.5, damagePerRank = 0.1;
  } smite;
};
inline constexpr TechniqueRanks TECHNIQUE_RANKS{};

}  // namespace magic
