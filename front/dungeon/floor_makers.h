#pragma once
// Who made the things found on a floor, and the gear the furnishing draws
// from them: random weapons and armour, finds lying about, and pieces
// chosen so that someone in the party can use them.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/enums.h"
#include "items/item.h"

namespace actors {
class Actor;
}

namespace dungeon {

using Heroes = std::vector<std::shared_ptr<actors::Actor>>;

// The most draws spent looking for a piece the party is trained for.
inline constexpr int32_t kSuitedItemDraws = 40;
// How far the makers' floor ranges are widened, a floor at a time, before
// every maker is taken.
inline constexpr int32_t kMakerWidening = 4;

// The species whose craftsmen make a floor's items: in the labyrinth its
// own; otherwise the makers whose floor range, widened by 0 to 4 floors on
// each side, first holds the floor; all makers when even the widest holds
// none.
std::vector<MonsterType> floorItemMakers(int32_t floor);

// A random weapon or armour piece (None: either, by a coin flip) by one of
// the makers. Armour comes from the makers who craft some armour; without
// such a maker a weapon is made instead. Null without makers.
items::ItemPtr randomGear(RandomItemType kind, const std::vector<MonsterType>& makers);

// One draw without heroes, else up to 40: the first piece that one of the
// heroes who could ever use it is trained for; else the first any of them
// could ever use; else the last made.
items::ItemPtr partySuitedItem(RandomItemType kind, const std::vector<MonsterType>& makers, const Heroes& heroes);

// Arrow when a hero could ever learn Archery, Rock when one could ever
// learn Slings, in that order.
std::vector<StackType> partyAmmunitionTypes(const Heroes& heroes);

// A weapon, a weapon, armour, armour or ammunition, equally likely, marked
// as made on the floor; weapons and armour are magic of the floor's level.
items::ItemPtr randomFloorFind(int32_t floor, const std::vector<MonsterType>& makers);

// The level of the magic on things found on a floor.
int32_t floorMagicLevel(int32_t floor);

}  // namespace dungeon
