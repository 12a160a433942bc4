/*
 * Connects the magic module with items and actors by setting entries in their dependency tables.
 * wireItemAnswers does all the setting; the helpers above it are answers it hands over, and they
 * run only when an entry is called. The cure and update answers fall back to the one tracker when
 * the caller passes none.
 */
#include <algorithm>

#include "actors/actor_deps.h"
#include "actors/player.h"
#include "actors/remains.h"
#include "core/random.h"
#include "items/consumable_deps.h"
#include "items/inventory.h"
#include "items/item_deps.h"
#include "items/magic_items.h"
#include "items/party_items.h"
#include "items/material_registry.h"
#include "magic/condition_mold.h"
#include "magic/magic_deps.h"
#include "magic/magic_wiring.h"
#include "magic/seams.h"
#include "magic/spell_tracker.h"

namespace magic {

namespace {

SpellTracker* theTracker() { return &spellTracker(); }

bool acquiresOnWeapon(ConditionMold& c) {
  double draw = core::randomFloat(0, 1);
  // With a chance of 0.25, a draw of 0.1 passes and a draw of 0.25 fails. Failure leaves the
  // condition untouched; success also makes the weapon chance its procChance.
  if (draw >= c.weaponAquireChance) return false;
  c.procChance = c.weaponProcChance;
  return true;
}

// Every active condition on the drinker whose effect is first of a cured
// kind ends; the tracker's next audit drops it.
bool removeCured(const actors::Actor& drinker, const std::vector<SpellEffectType>& cures, SpellTracker* tracker) {
  SpellTracker& t = tracker ? *tracker : spellTracker();
  // Gathered first and removed afterwards, so that nothing remove changes can disturb the walk
  // over the active conditions.
  std::vector<std::shared_ptr<ConditionMold>> cured;
  for (const auto& [effect, condition] : t.activeConditions())
    if (effect && condition && effect->active && effect->lists(&drinker) &&
        std::find(cures.begin(), cures.end(), effect->firstType()) != cures.end())
      cured.push_back(condition);
  for (const auto& c : cured) c->remove();
  return !cured.empty();
}

ItemPtr makeStatue(const StatueDetails& details) {
  auto item = std::make_shared<items::Item>();
  item->setName(details.name);
  item->size = details.size;
  auto piece = std::make_shared<items::Piece>();
  piece->name = details.pieceName;
  // Without a material the piece gets a blank one, so its material pointer is never null.
  piece->m = details.material ? details.material : std::make_shared<items::Material>();
  piece->setMass(details.mass);
  item->body.push_back(piece);
  item->mass = 0;
  item->calculateMass();
  item->calculateParameters();
  item->setIdentified(true);
  return item;
}

}  // namespace

void wireItemAnswers() {
  items::itemDeps().spellTracker.set(theTracker);
  actors::actorDeps().spellTracker.set(theTracker);
  items::magicItemDeps().acquiresOnWeapon.set(acquiresOnWeapon);

  items::ConsumableDeps& consumables = items::consumableDeps();
  consumables.removeCuredConditions.set(removeCured);
  consumables.updateTrackerOutsideTime.set([](SpellTracker* tracker) {
    (tracker ? *tracker : spellTracker()).update(false, 0);
  });

  // A missing inventory or item makes the call do nothing.
  seams().inventoryAdd.set([](const std::shared_ptr<items::Inventory>& inventory, const ItemPtr& item) {
    if (inventory && item) inventory->add(item);
  });

  MagicDeps& deps = magicDeps();
  deps.getPlayer.set([] { return actors::getPlayer(); });
  deps.allMaterials.set([] { return items::generatable(); });
  deps.makeStatue.set(makeStatue);
  // The ground at the party's cell is the floors' answer to the items.
  deps.getPlayerLocationInventory.set([] { return items::itemDeps().getPlayerLocationInventory(); });
  // No player gives a null inventory, so callers must check the result.
  deps.playerInventory.set([](const std::shared_ptr<actors::Player>& p) -> std::shared_ptr<items::Inventory> {
    return p ? items::packOf(*p) : nullptr;
  });
  // A missing player falls back to the removal that takes only the item; a missing item does
  // nothing. Adding, below, has no such fallback and needs both.
  deps.playerItemRemove.set([](const std::shared_ptr<actors::Player>& p, const ItemPtr& item) {
    if (!item) return;
    if (p)
      items::playerItemRemoveFrom(*p, *item);
    else
      items::playerItemRemove(*item);
  });
  deps.playerItemAdd.set([](const std::shared_ptr<actors::Player>& p, const ItemPtr& item) {
    if (p && item) items::playerItemAdd(*p, item, items::QuiverSpeech::Upgrades);
  });
  deps.corpseCreature.set([](const ItemPtr& corpse) { return actors::corpseCreature(corpse); });
}

}  // namespace magic
