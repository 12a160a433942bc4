#pragma once
// The floors' tuning figures. Another module that needs one keeps its own
// copy under the same name.
#include <algorithm>
#include <cstdint>

namespace dungeon {

inline constexpr int32_t MAX_DUNGEON_DEPTH = 25;
inline constexpr int32_t MAIN_TOWN_LEVEL = 2;
inline constexpr double BASE_SECRET_ROOM_CHANCE = 0.4;
inline constexpr int32_t POPULATION_PER_FLOOR = 20;
inline constexpr double BASE_SHOP_CHANCE_PER_FLOOR = 0.07;
// Uses of the Locate Secret technique in one run.
inline constexpr int32_t LOCATE_SECRET_USES_PER_RUN = 3;
inline constexpr double SET_MAGIC_FLOOR_DIVISOR = 0.25;
inline constexpr double LOCKED_CHEST_CHANCE = 0.5;
inline constexpr double SHOP_SPECIAL_AMMO_CHANCE = 0.15;
inline constexpr int32_t SHOP_STOCK_ROLLS = 20;
inline constexpr int32_t SHOP_PARTY_BOUNDED_SLOTS = 3;
inline constexpr int32_t TOWN_SHOP_RESTOCK_FLOORS = 1;
inline constexpr int32_t TOWN_SHOP_RESTOCK_DAYS = 10;

// The hardest lock a chest on this floor may have: one more every five
// floors, at most 5.
constexpr int32_t lockDifficultyCeiling(int32_t floor) {
  // Integer division truncates toward zero, as the figure does.
  return std::min<int32_t>(5, floor / 5 + 1);
}

}  // namespace dungeon
