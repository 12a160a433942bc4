#pragma once
// The goblin key card: picked up, it unlocks the goblins as a people the
// player may choose, once.
#include <memory>
#include <string>

#include "actors/later_types.h"
#include "core/enums.h"
#include "core/late_bound.h"
#include "items/item.h"

namespace items {

// A record of the unlocked list.
struct UnlockRecord {
  int32_t id = 0;
  std::string description;
  std::string name;
  UnlockType type = UnlockType::None;
  bool unlocked = false;
  MonsterType unlockedObject = MonsterType::Unspecified;
};

// What the card asks of the unlocked list (the dungeon's records; a card
// made without a list writes to the game's); each fails with "unlockDeps.<entry> has not been wired up yet." until filled.
struct UnlockDeps {
  core::LateBound<bool(const std::shared_ptr<dungeon::UnlockedList>& list, int32_t id)> hasRecord{"unlockDeps", "hasRecord"};
  // Adds the record and saves the list.
  core::LateBound<void(const std::shared_ptr<dungeon::UnlockedList>& list, const UnlockRecord& record)> addAndSave{"unlockDeps",
                                                                                            "addAndSave"};
};
UnlockDeps& unlockDeps();

class ItemSpecialGoblinCard : public Item {
 public:
  static constexpr const char* saveClass = "ItemSpecialGoblinCard";

  int32_t databaseID = 1;  // its key card row
  std::shared_ptr<dungeon::UnlockedList> list;

  explicit ItemSpecialGoblinCard(std::shared_ptr<dungeon::UnlockedList> context = nullptr);
  std::shared_ptr<Item> copy() const override { return std::make_shared<ItemSpecialGoblinCard>(*this); }
  bool keyItem() const override { return true; }
  std::string describe() const override;
  // Picked up: unlocks the goblins unless the list has the card's record.
  void activate(const ItemActivationAttributes& attributes) override;
};

// Registers the special treasures of the item module (the goblin card).
void registerItemTreasures();

}  // namespace items
