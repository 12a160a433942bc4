#pragma once
// The battle's tuning: delays, chances, caps and factors, the over-level
// tuning and the hero level the campaign expects on each floor. Modules
// that need one of these declare their own copy under the same name.
#include <array>
#include <cstdint>

namespace combat {

// Random encounters, resting and the town portal.
inline constexpr int32_t GRACE_STEPS = 7;
inline constexpr double BASE_STEP_PERCENTAGE = 0.055;
inline constexpr double BASE_REST_PERCENTAGE = 0.02;
inline constexpr int32_t BASE_REST_ITERATIONS = 10;
inline constexpr int32_t BASE_REST_WAIT = 500;  // milliseconds
inline constexpr int32_t TOWN_PORTAL_THRESHOLD = 35;
inline constexpr int32_t MAX_DUNGEON_DEPTH = 25;

// What a battle leaves behind.
inline constexpr int32_t MAXIMUM_CORPSES = 20;
inline constexpr int32_t MAXIMUM_INVENTORY_SIZE = 99;

// Base delays of the actions.
inline constexpr int32_t BASE_ATTACK_DELAY_PENALTY = 100;
inline constexpr int32_t BASE_DEFEND_DELAY_PENALTY = 100;
inline constexpr int32_t BASE_ITEM_USE_DELAY_PENALTY = 100;
inline constexpr int32_t BASE_PICKUPDROP_DELAY_PENALTY = 100;
inline constexpr int32_t BASE_THROW_DELAY_PENALTY = 100;
inline constexpr int32_t BASE_FLEE_DELAY_PENALTY = 100;
inline constexpr int32_t BASE_INVENTORY_DELAY_PENALTY = 0;
inline constexpr double MINIMUM_COMBAT_SPEED = 0.05;
inline constexpr int32_t NPC_REFUSALS_A_TURN = 3;

// Hitting.
inline constexpr double MAXIMUM_ACCURACY = 95;
inline constexpr double MINIMUM_ACCURACY = 5;
inline constexpr double MAXIMUM_ITEM_SIZE_RATIO = 1.1;
inline constexpr double MAXIMUM_DEFENDER_SIZE_RATIO = 1.5;
inline constexpr double MINIMUM_COORDINATION_PENALTY = 0.9;
inline constexpr double SITTING_ATTACK_PENALTY = 0.8;
inline constexpr double DEFENSIVE_STANCE_BONUS = 2;
inline constexpr double AIMED_FATAL_PENALTY = 0.5;
inline constexpr double AIMED_NONFATAL_PENALTY = 0.8;
inline constexpr double WEAPON_ACCURACY_SKILL_BONUS = 0.01;
inline constexpr double WEAPON_DAMAGE_SKILL_BONUS = 0.05;
inline constexpr double BASE_STAT_MODIFIER = 1;
inline constexpr double FLIER_REACH_SIZE = 2;
inline constexpr double FLIER_OUT_OF_REACH_CHANCE = 0.25;

// Fortune above the first number gives the second as the chance that fate
// spares a part a fatal blow; the first tier met counts.
struct FateTier {
  double fortuneAbove;
  double chance;
};
inline constexpr std::array<FateTier, 3> FATE_REPRIEVE_TIERS{{{3, 0.07}, {2, 0.05}, {1, 0.03}}};

// Flight, rewards and the make-up of a group.
inline constexpr double FLEE_FORTUNE_WEIGHT = 0.5;
inline constexpr double EXPERIENCE_PER_DANGER_LEVEL = 100;
inline constexpr double SCORE_PER_DANGER_LEVEL = 10;
inline constexpr double QUEST_SCORE = 20;
inline constexpr double MONSTER_BOSS_CHANCE = 0.05;
inline constexpr double UNDEAD_ZOMBIE_RATE = 0.06;
inline constexpr double GRAVE_CHANCE = 0.06;

// The monster AI's thresholds.
inline constexpr double BASE_ITEM_PICK_UP_CHANCE = 0.4;
inline constexpr double AI_USE_REZ_PERCENTAGE = 0.9;
inline constexpr double AI_USE_HEAL_PERCENTAGE = 0.7;
inline constexpr double AI_USE_ABILITY_PERCENTAGE = 0.4;
inline constexpr double AI_USE_ATTACK_ABILITY_PERCENTAGE = 0.5;
// BATTLE_ROW_FRONT_WEIGHT and BATTLE_ROW_BACK_WEIGHT live with the AI (ai.h).

// The music's fade when a battle starts and ends.
inline constexpr double FADE_QUICK = 0.03;

// Floors of the factor that shrinks the damage of a weapon smaller than
// its target.
struct Tuning {
  double bodySizeDamageFloor = 0.5;
  double projectileSizeDamageFloor = 0.7;
};
inline constexpr Tuning tuning{};

// A party above the level its floor expects meets tougher foes.
struct OverLevelTuning {
  double slack = 2;
  double damage = 0.15;
  double experience = 0.05;
  double bossScale = 0.5;
};
inline constexpr OverLevelTuning overLevelTuning{};

// The hero level the campaign expects on floor index 0 to 24.
inline constexpr std::array<double, 25> EXPECTED_HERO_LEVEL{2,    2,  3,    4,    4.7,  5.5,  6,  6.8,  7.5,
                                                            8,    8.8, 9,   9.5,  10.4, 11,   11.7, 12.2, 13,
                                                            13.7, 13.8, 14.8, 15.6, 15.9, 16,   16};

}  // namespace combat
