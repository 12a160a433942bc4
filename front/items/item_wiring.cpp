/*
 * Joins the item module to the actor and dungeon modules by storing callbacks in their late-bound
 * tables, and loads the materials. Storing a callback does not run it: each one looks up the
 * player, template or inventory when asked, so it sees the state of that moment.
 */
#include "items/item_wiring.h"

#include "actors/actor_deps.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "dungeon/dungeon_deps.h"
#include "items/item_deps.h"
#include "items/material_registry.h"
#include "items/party_items.h"

namespace items {

void loadItemTables() { loadMaterials(); }

void wireItemDeps() {
  ItemDeps& deps = itemDeps();
  deps.getPlayer.set([] { return actors::getPlayer(); });
  deps.getPlayerLocationInventory.set([] { return actors::getPlayerLocationInventory(); });
  deps.monsterTemplate.set([](MonsterType type) { return actors::monsterTemplate(type); });
  deps.allMonsterTypes.set([] { return actors::allMonsterTypes(); });
  // The variant must hold the actor alternative and the pointer in it must be set; a null actor
  // pointer counts as no actor.
  deps.isActor.set([](const ItemTarget& value) {
    const auto* actor = std::get_if<std::shared_ptr<actors::Actor>>(&value);
    return actor && *actor;
  });
  // Without a player, no item counts as spent.
  deps.isSpentAmmo.set([](const Item& item) {
    auto player = actors::getPlayer();
    return player && isSpentAmmo(*player, item);
  });
  actors::actorDeps().newItem.set([] { return std::make_shared<Item>(); });
  // What the traveller asks of the items underfoot.
  dungeon::dungeonDeps().itemSeenOnGround.set([](const Item& item) { return item.seenOnGround; });
  dungeon::dungeonDeps().itemIsCorpse.set([](const Item& item) { return item.type == ItemType::Corpse; });
}

}  // namespace items
