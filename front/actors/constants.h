#pragma once
// The actor module's tuning constants.
#include <cstdint>

#include "core/enums.h"

namespace actors {

inline constexpr int32_t MAX_DUNGEON_DEPTH = 25;              // size of the party's per-floor lists
inline constexpr double BASE_STAT_MODIFIER = 1;               // strength in HP growth, intelligence in MP growth
inline constexpr int32_t DEFAULT_STARTING_MP = 100;           // mp and maxMP of a new actor
inline constexpr int32_t SECONDARY_JOB_LEVEL = 2;             // a hero may take a second job
inline constexpr double SECONDARY_JOB_CHANCE = 0.3;           // a foe with a job gets a second one
inline constexpr int32_t SKILL_POINTS_PER_LEVEL = 1;
inline constexpr int32_t JOBLESS_RACE_SKILL_LEVEL_INTERVAL = 4;  // racial skills of the jobless rise
inline constexpr double HERO_DEATH_THRESHOLD = 0.6;           // heroes of species that use things
inline constexpr double STARTER_TWIG_MAX_SIZE = 0.35;         // starter weapon naming
inline constexpr int32_t BASE_ABILITY_POINT_RESTORE_TIME = 7;  // turns per restored ability point
inline constexpr double AIMED_FATAL_PENALTY = 0.5;            // an aimed spell keeps its aim
inline constexpr int32_t HERO_LEVEL_CAP = 30;
inline constexpr int32_t OUBLIETTE_LEVEL_CAP = 20;
inline constexpr double SET_MAGIC_FLOOR_DIVISOR = 0.25;       // magic ammunition level of foes
inline constexpr double FOE_SPECIAL_AMMO_PROBABILITY = 0.1;
inline constexpr double FOE_KEY_CHANCE = 0.015;               // a foe carries a chest key

// The highest level a hero reaches in a game mode.
constexpr int32_t heroLevelCap(GameMode mode) {
  return mode == GameMode::Oubliette ? OUBLIETTE_LEVEL_CAP : HERO_LEVEL_CAP;
}

}  // namespace actors
