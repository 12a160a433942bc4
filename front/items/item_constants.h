#pragma once
// The tuning constants of the items module.
#include <cstdint>

namespace items {

// Armour constructions.
inline constexpr double HIDE_ARMOR_CHANCE = 0.75;
inline constexpr double CHAIN_ARMOR_CHANCE = 0.4;
inline constexpr double SCALE_ARMOR_CHANCE = 0.5;
// The cap of a hardness raised by the Iron Skin skill.
inline constexpr double MAXIMUM_HARDNESS = 10;
// Random loot.
inline constexpr double MAGIC_ITEM_PROBABILITY = 0.05;
inline constexpr int32_t MAKER_SEARCH_RADIUS = 4;
inline constexpr double SPECIAL_AMMO_PROBABILITY = 0.2;
// Magic items.
inline constexpr double MAGIC_EFFECT_PROBABILITY = 0.2;
inline constexpr double ELEMENT_EFFECT_PROBABILITY = 1;
inline constexpr double SET_MAGIC_FLOOR_DIVISOR = 0.25;
inline constexpr double BASE_STAT_INCREASE_MINIMUM = 0.025;
inline constexpr double BASE_STAT_INCREASE_MAXIMUM = 0.05;
inline constexpr double BASE_HP_INCREASE_MINIMUM = 1;
inline constexpr double BASE_HP_INCREASE_MAXIMUM = 10;
inline constexpr double BASE_MP_INCREASE_MINIMUM = 1;
inline constexpr double BASE_MP_INCREASE_MAXIMUM = 10;
inline constexpr double HARDNESS_PERK_SCALE = 10;
// Ammunition: its rating, foes' magic ammunition, fired ammunition that breaks.
inline constexpr double AMMO_QUALITY_BASE = 0.8;
inline constexpr double AMMO_QUALITY_WEIGHT = 0.2;
inline constexpr double FOE_SPECIAL_AMMO_PROBABILITY = 0.1;
inline constexpr double SPECIAL_AMMO_LOSS_CHANCE = 0.3;
inline constexpr double FRAGILE_AMMO_LOSS_CHANCE = 0.6;
// The unit of speed penalties (extra attack delay).
inline constexpr double BASE_ATTACK_DELAY_PENALTY = 100;
// A shop's identification fee is the whole part of its markup times this.
inline constexpr double IDENTIFY_COST = 20;

inline constexpr double ammoQualityMultiplier(double quality) {
  return AMMO_QUALITY_BASE + AMMO_QUALITY_WEIGHT * quality;
}

}  // namespace items
