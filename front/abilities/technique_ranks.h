#pragma once
// The rank tuning of the techniques: each value at rank r is its base plus
// the per-rank amount times r - 1 (or less the cut times r - 1). Fields
// without a base start from the technique's own (1 for a multiplier, 0 for
// a cut).
#include <cstdint>

namespace abilities {

struct TechniqueRanks {
  struct {
    double missTurnChance, missTurnPerRank, sizeRatio, sizeRatioPerRank;
  } grapple;
  struct {
    double damage, damagePerRank;
  } headButt;
  struct {
    double massMultiplier, massPerRank;
  } bash;
  struct {
    double failCutPerRank;
  } grabWeapon;
  struct {
    double damagePerRank;
  } whirlwind;
  struct {
    double damagePerRank;
  } charge;
  struct {
    double dealt, dealtPerRank, taken, takenCutPerRank;
  } rage;
  struct {
    double evasion, evasionPerRank;
  } focus;
  struct {
    double massBonus, massBonusPerRank, damagePerRank;
  } throwEnemy;
  struct {
    double failChance, failCutPerRank;
  } breakLimb;
  struct {
    double taken, takenCutPerRank;
  } protect;
  struct {
    double damage, damagePerRank;
  } smite;
};

inline constexpr TechniqueRanks TECHNIQUE_RANKS = {
    {0.3, 0.05, 2, 0.25}, {15, 3}, {3, 0.5},       {0.1},        {0.1}, {0.1},
    {1.5, 0.05, 1.5, 0.1}, {1.2, 0.05}, {3, 1, 0.1}, {0.25, 0.04}, {1.5, 0.1}, {1.5, 0.1},
};

// base + per x (rank - 1), and base - cut x (rank - 1).
inline double risingByRank(double base, double per, int32_t rank) { return base + per * (rank - 1); }
inline double fallingByRank(double base, double cut, int32_t rank) { return base - cut * (rank - 1); }

}  // namespace abilities
