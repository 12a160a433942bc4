#pragma once
// The small random choices over the item tables: a fabric, a hide, the
// potion-like find and the key cards a slain foe may drop. Draw counts are
// fixed, because seeded replay depends on them.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "content/tables.h"

namespace db {

// The fabrics a roll in [0, 1) allows (rarity at most the roll), in table order.
std::vector<const FabricsRow*> fabricsForRoll(double roll);
// One of them by randomInt over their number (one draw); nothing when none.
const FabricsRow* randomFabricRow(double roll);

// The animal hides a roll allows, in table order; the rarity-0 hides always qualify.
std::vector<const LeatherAndHidesRow*> hidesForRoll(double roll);
const LeatherAndHidesRow* randomHideRow(double roll);

// The kinds the potion-like find may give for a roll: ItemRarity rows of
// id_type 1 whose rarity is at most the roll, without the Cure Lycanthropy
// Potion during a Velmound run.
std::vector<const ItemRarityRow*> findsForRoll(double roll, bool velmoundRun);

struct RandomFind {
  StackType kind{};
  int32_t stackSize = 0;
};
// Three draws in this order: the roll, the row, the stack size (both bounds
// of the row's stack range possible).
std::optional<RandomFind> randomFind(bool velmoundRun);

// The materials a synthetic creature's random body may be made of: of the
// materials a random roll may choose (materialRowsForRandomChoice: no
// replaced row, no authored-only one), those whose class is one of makeUps,
// whose hardness is at least minHardness and whose rarity is at most the
// roll, in table order.
std::vector<const MaterialMasterRow*> bodyMaterialsForRoll(const std::vector<MakeUp>& makeUps, double minHardness,
                                                           double roll);
// One of them by randomInt over their number (one draw); nothing when none.
const MaterialMasterRow* randomBodyMaterialRow(const std::vector<MakeUp>& makeUps, double minHardness, double roll);

// The key cards a slain foe of this type drops: for each KeyItemDistro row
// of the type and each card with its treasure_type as id, a card not yet
// unlocked drops when randomFloat(0, 1) is at most its drop_percentage (one
// draw per such card). The caller makes the card items and speaks
// keyCardDropMessage.
std::vector<const KeyItemUnlockablesRow*> specialDrops(MonsterType foe, const std::function<bool(int32_t cardId)>& unlocked);

}  // namespace db
