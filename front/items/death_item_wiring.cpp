/*
 * Fills the table through which the wound and death rules make, move and question items. A record
 * of a lost part, corpse or bite becomes an Item with a single Piece, and its values are worked
 * out once that piece is in place. The other entries are small functions over an item, an actor,
 * the party or the ground. They ask itemDeps() for the player and the ground cell when called, not
 * when wired, so they follow the current game.
 */
#include "items/death_item_wiring.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/death_items.h"
#include "actors/player.h"
#include "dungeon/dungeon.h"
#include "items/inventory.h"
#include "items/item_deps.h"
#include "items/party_items.h"

namespace items {

namespace {

using actors::BiteRecipe;
using actors::LeftItem;

std::shared_ptr<actors::Player> player() { return itemDeps().getPlayer(); }

std::shared_ptr<Inventory> ground() { return itemDeps().getPlayerLocationInventory(); }

ItemPtr makeLeftItem(const LeftItem& left) {
  auto item = std::make_shared<Item>();
  item->setName(left.name);
  item->type = left.type;
  item->wearType = left.wearSlot;
  item->size = left.size;
  item->sourcePart = left.sourcePart;
  item->corpseOwner = left.corpseOwner;

  auto piece = std::make_shared<Piece>();
  piece->name = left.pieceName;
  piece->type = left.pieceType;
  piece->m = left.material ? left.material : std::make_shared<Material>();
  piece->setMass(left.mass);
  // A record with a density of 0 or less takes the material's, so piece->m has to be set first.
  piece->density = left.density > 0 ? left.density : piece->m->density;
  piece->culture = left.culture;
  item->body.push_back(piece);

  // calculateMass adds to what mass already holds, so it must start from 0.
  item->mass = 0;
  switch (left.type) {
    case ItemType::SpecialHead:
      item->calculateDefense();
      item->calculateMass();
      item->calculateParameters();
      break;
    // Both setters recalculate at once, so they come after the piece is in the body.
    case ItemType::SpecialLimb:
      item->setBaseDamage(left.baseDamage);
      item->setBaseAccuracy(left.baseAccuracy);
      item->calculateMass();
      break;
    case ItemType::Corpse: item->initialize(); break;
    default:
      item->calculateMass();
      item->calculateParameters();
      break;
  }
  return item;
}

ItemPtr makeBite(const BiteRecipe& bite) {
  auto item = std::make_shared<Item>();
  item->setName(bite.name);
  item->type = ItemType::Weapon;
  item->wearType = WearType::None;
  item->size = bite.size;

  auto material = bite.material ? bite.material : std::make_shared<Material>();
  material->name = bite.materialName;
  material->hardness += bite.hardnessBonus;
  auto piece = std::make_shared<Piece>();
  piece->name = bite.name;
  piece->type = PieceType::Blade;
  piece->m = material;
  piece->setMass(bite.mass);
  piece->sharpness = bite.sharpness;
  piece->effect = bite.effect;
  item->body.push_back(piece);

  item->setBaseDamage(bite.baseDamage);
  item->setBaseAccuracy(bite.baseAccuracy);
  item->mass = 0;
  item->calculateMass();
  item->parameters.bodyWeaponType = BodyWeaponType::Bite;
  item->isBodyWeapon = true;
  item->bodyItem = true;
  item->useSound = actors::EventSound::single(bite.useSound, static_cast<int32_t>(bite.useSoundMs));
  // Has to follow the piece's effect being set: it gathers that effect into the parameters.
  item->calculateEffects();
  return item;
}

// The check is by object, so a second item just like the first is still added. Without an item or
// a cell nothing happens.
void toGround(const ItemPtr& item) {
  auto cell = ground();
  // A two-handed weapon falls from both hands: it lies there once.
  if (item && cell && !cell->holds(*item)) cell->add(item);
}

// Flattens the tiles into one list in tile order, passing over empty places; no floor gives an
// empty list. The list is new, but the items in it are the same objects.
std::vector<ItemPtr> groundOf(const std::shared_ptr<dungeon::Dungeon>& floor) {
  std::vector<ItemPtr> all;
  if (!floor) return all;
  for (const auto& tile : floor->ground)
    if (tile)
      for (const auto& item : tile->items)
        if (item) all.push_back(item);
  return all;
}

}  // namespace

void wireDeathItems() {
  actors::DeathItems& d = actors::deathItems();
  d.isNaturalWeapon.set([](const ItemPtr& i) { return i && (i->isBodyWeapon || i->bodyItem); });
  d.isPhantom.set([](const ItemPtr& i) { return i && i->isPhantom; });
  d.isBroken.set([](const ItemPtr& i) { return i && i->isBroken; });
  d.isStack.set([](const ItemPtr& i) { return i && i->inStack > 1; });
  d.isSpentAmmo.set([](const ItemPtr& i) { return i && itemDeps().isSpentAmmo(*i); });
  d.name.set([](const ItemPtr& i) { return i ? i->name() : std::string(); });

  d.makeLeftItem.set(makeLeftItem);
  d.makeBite.set(makeBite);
  d.addPieceEffect.set([](const ItemPtr& i, const std::shared_ptr<magic::ConditionMold>& effect) {
    if (!i || i->body.empty() || !i->body.front()) return;
    i->body.front()->effect = effect;
    // The effect reaches a blow only through the parameters.
    i->calculateEffects();
  });

  d.toGround.set(toGround);
  d.onGround.set([](const ItemPtr& i) {
    auto cell = ground();
    return i && cell && cell->holds(*i);
  });
  d.takeOff.set([](actors::Actor& a, const ItemPtr& i) { a.remove(i); });
  // Returns a copy of the list, so a caller can take items from the pack while walking it.
  d.inventoryOf.set([](const actors::Actor& a) { return a.inv ? a.inv->items : std::vector<ItemPtr>{}; });
  d.removeFromInventory.set([](actors::Actor& a, const ItemPtr& i) {
    if (a.inv && i) a.inv->remove(*i);
  });
  d.setInUse.set([](const ItemPtr& i, bool inUse) {
    if (i) i->inUse = inUse;
  });
  d.removeFromHeroes.set([](const ItemPtr& i) {
    if (auto p = player(); p && i) playerItemRemoveFrom(*p, *i);
  });
  d.removeFromParty.set([](const ItemPtr& i) {
    if (!i) return;
    // remove takes out one entry per call, so the loop runs until it returns false and an item
    // listed twice goes completely. The marks of use below are cleared even when no hero carried
    // it.
    if (auto p = player())
      for (const auto& hero : p->hero)
        if (hero && hero->inv)
          while (hero->inv->remove(*i)) {
          }
    i->inUse = false;
    i->equippedBy.reset();
  });
  d.partyCarrier.set([] {
    auto p = player();
    return p ? partyCarrier(*p) : std::shared_ptr<actors::Actor>();
  });
  // Stacking may merge the item into a like one carried before it: 3 given to a pack with 5 leave
  // the earlier object with a count of 8, and the given object is no longer in the list.
  d.giveTo.set([](actors::Actor& carrier, const ItemPtr& i) {
    if (!i || !carrier.inv) return;
    carrier.inv->add(i);
    carrier.inv->combineStackableItems();
  });
  d.leaveParty.set([](const std::shared_ptr<actors::Actor>& a) {
    auto p = player();
    if (!p || !a) return;
    auto& heroes = p->hero;
    heroes.erase(std::remove(heroes.begin(), heroes.end(), a), heroes.end());
  });
  d.heroes.set([] {
    auto p = player();
    return p ? p->hero : std::vector<std::shared_ptr<actors::Actor>>{};
  });
  d.groundOf.set(groundOf);
  d.corpseOwner.set([](const ItemPtr& i) { return i ? i->corpseOwner : nullptr; });
  d.setCorpseOwner.set([](const ItemPtr& i, const std::shared_ptr<actors::Actor>& owner) {
    if (i) i->corpseOwner = owner;
  });
  d.isCorpse.set([](const ItemPtr& i) { return i && i->type == ItemType::Corpse; });
  d.remains.set([](const ItemPtr& i) { return i ? i->remains : nullptr; });
  d.setRemains.set([](const ItemPtr& i, const std::shared_ptr<actors::Remains>& r) {
    if (i) i->remains = r;
  });
}

}  // namespace items
