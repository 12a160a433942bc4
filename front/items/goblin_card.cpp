/*
 * Turns picking up the card into a saved unlock record. The card looks up its database row, asks
 * unlockDeps() whether the list has that row's id, and if not adds the record and speaks.
 * registerItemTreasures supplies the factory that binds each new card to a list.
 */
#include "items/goblin_card.h"

#include <stdexcept>

#include "content/lookups.h"
#include "content/text_names.h"
#include "core/global_reset.h"
#include "items/special_treasure.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace items {

namespace {
UnlockDeps& table() {
  static UnlockDeps t;
  return t;
}
// The reset puts an empty table in place, so both entries must be filled again before a card is
// next activated.
const core::ResetHook kReset([] { table() = UnlockDeps(); });
}  // namespace

UnlockDeps& unlockDeps() { return table(); }

ItemSpecialGoblinCard::ItemSpecialGoblinCard(std::shared_ptr<dungeon::UnlockedList> context) : list(std::move(context)) {
  // No pieces: the card is never priced (it cannot be sold).
  setName(text::text("items.cards.goblin.name"));
  activatesOnPickUp = true;
  activateable = true;
  notSellable = true;
}

std::string ItemSpecialGoblinCard::describe() const { return text::text("items.cards.goblin.description"); }

void ItemSpecialGoblinCard::activate(const ItemActivationAttributes&) {
  const db::KeyItemUnlockablesRow* row = db::findKeyCard(databaseID);
  if (!row)
    throw std::runtime_error("Object reference not set to an instance of an object. (KeyItemUnlockables row 1 missing)");
  // The row id decides: if it is already recorded, nothing is saved or spoken.
  if (unlockDeps().hasRecord(list, row->id)) return;
  UnlockRecord record{row->id, db::keyCardDescription(row->name), db::keyCardName(row->name), UnlockType::Race, true,
                      MonsterType::Goblin};
  unlockDeps().addAndSave(list, record);
  speech::speechManager().speak(text::text("items.cards.goblin.unlocked"));
}

void registerItemTreasures() {
  registerSpecialTreasure(SpecialItemId::GoblinCard, [](const std::shared_ptr<dungeon::UnlockedList>& context) {
    return std::make_shared<ItemSpecialGoblinCard>(context);
  });
}

}  // namespace items
