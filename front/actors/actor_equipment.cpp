// Wearing and wielding: how many parts an item needs, putting it on a part
// (taking off what is in the way), the best place for it, and taking it
// off again.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "actors/actor.h"
#include "actors/player.h"
#include "items/blanks.h"
#include "items/inventory.h"
#include "items/item_deps.h"
#include "items/magic_items.h"
#include "items/party_items.h"
#include "speech/speech_manager.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace actors {

namespace {

using items::Item;
using items::ItemPtr;

// Held kinds use a part's wielding and equipped pair, worn kinds its wearing and worn pair. A kind
// in neither group takes up no part.
bool held(ItemType t) { return t == ItemType::Weapon || t == ItemType::SpecialLimb; }
bool worn(ItemType t) { return t == ItemType::Clothing || t == ItemType::SpecialHead; }

// The item a part has in the place of one of that kind.
ItemPtr inPlaceOf(const Part& p, ItemType t) {
  // The flag decides: an item whose flag is off counts as absent, so the flag and the pointer must
  // be changed together.
  if (held(t)) return p.wielding ? p.equipped : nullptr;
  if (worn(t)) return p.wearing ? p.worn : nullptr;
  return nullptr;
}

// Compares addresses, so a second item with equal values does not match.
bool partHas(const Part& p, const Item& item) {
  return (p.equipped.get() == &item && p.wielding) || (p.worn.get() == &item && p.wearing);
}

// The item's name for a failure, where naming itself may fail.
std::string failureName(const Item& item) {
  // This runs inside equipOn's catch block. An exception from name() there would take the place of
  // the failure being reported, so the plainer name is used instead.
  try {
    return item.name();
  } catch (...) {
    return item.nameOnly();
  }
}

}  // namespace

int32_t Actor::getNumberOfNeededParts(const Item& item) const {
  // The ratio of sizes, cut to a whole number: an item of size 5 needs 2 parts of an actor of size
  // 2, and an item of size 1 gives 0, which becomes 1.
  double n = std::trunc(item.size / size_);
  if (std::isnan(n) || n < 1) return 1;
  // Converting a double too large for int32_t is undefined, so large ratios are capped first. A
  // size_ of 0 gives infinity and lands here, or NaN for an item of size 0, which the line above
  // turns into 1.
  if (n > 1e6) return 1000000;
  return static_cast<int32_t>(n);
}

// Judges by size against the number of hands. The item's additionalHandsUsedWhenHeld is not
// counted here, though equipResult does count it.
bool Actor::isGoodSize(const Item& item) const {
  return getNumberOfNeededParts(item) <= getNumberOfParts(WearType::Hands);
}

namespace {

// Whether the item fits the actor and what must come off for it; what
// must come off does.
items::EquipResult equipResult(Actor& actor, const ItemPtr& item, const std::shared_ptr<Part>& target) {
  items::EquipResult result;
  // Items that are not held need no count of parts; equipOn itself takes off what they replace.
  if (!held(item->type)) {
    result.equipped = true;
    return result;
  }
  // An item that needs 2 parts by size and has 1 additional hand needs 3 in all.
  int32_t needed = actor.getNumberOfNeededParts(*item) + item->additionalHandsUsedWhenHeld;
  int32_t available = 0;
  // Parts already holding something count as available, since they can be emptied; useless ones do
  // not.
  for (const auto& p : actor.getPartFromWearType(item->wearType))
    if (!p->useless) ++available;
  // The refusal comes before anything is taken off, so an item that is too large leaves the
  // current weapons in place.
  if (needed > available) {
    std::string who = items::trimBlanks(text::definiteArticle(actor) + actor.name());
    result.reason =
        text::text("items.equip.tooLarge", {{"item", item->name()}, {"name", who}, {"count", available}});
    return result;
  }
  result.equipped = true;
  // How many more parts must be emptied: an item needing 2 with one part free has a shortfall of
  // 1.
  int32_t shortfall = needed - static_cast<int32_t>(actor.getFreePartsFrom(item->wearType, ItemType::Weapon).size());
  if (shortfall <= 0) return result;
  // For an item needing one part, the weapon on the chosen target comes off. The walk below would
  // instead take the first busy part, which may be another one.
  if (needed == 1 && shortfall == 1 && target) {
    if (target->wearType == item->wearType && target->wielding && target->equipped && target->equipped != item) {
      ItemPtr off = target->equipped;
      actor.remove(off);
      result.recordRemoved(off);
    }
    return result;
  }
  // Takes weapons off in body order until enough parts are free. With a shortfall of 2, a weapon
  // covering 1 leaves 1 and the walk goes on. remove clears a weapon from all its parts, so one
  // held in two hands is met and subtracted once.
  for (const auto& p : actor.body) {
    if (shortfall <= 0) break;
    if (p->wearType != item->wearType || !p->wielding || !p->equipped || p->equipped == item) continue;
    // A copy of the pointer is needed, because remove sets p->equipped to null.
    ItemPtr off = p->equipped;
    int32_t covered = actor.getNumberOfNeededParts(*off) + off->additionalHandsUsedWhenHeld;
    actor.remove(off);
    result.recordRemoved(off);
    shortfall -= covered;
  }
  return result;
}

}  // namespace

// Puts the item in the actor's inventory, lets equipResult make room, clears the chosen part, and
// then applies the perks and marks the parts. A refusal is returned as a result, while an
// exception is wrapped with the names of item and actor. On a refusal the item stays in the
// inventory.
items::EquipResult Actor::equipOn(const ItemPtr& item, const std::shared_ptr<Part>& part) {
  try {
    if (!part) throw std::runtime_error("Passed a null part to Equip method.");
    if (!isPlayerCharacter_) {
      if (!inv->holds(*item)) inv->add(item);
    } else if (!inv->holds(*item)) {
      // A hero may take an item another hero carries, so it is removed from the party's heroes
      // first. Without this it would be listed in two inventories.
      if (auto player = party())
        for (const auto& h : player->hero)
          if (h && h->inv) h->inv->remove(*item);
      inv->add(item);
    }

    items::EquipResult result = equipResult(*this, item, part);
    if (!result.equipped) return result;

    // Worn items pass through equipResult without anything coming off, so the piece they replace
    // is removed here. A natural weapon is kept out of remove, which could place it in an
    // inventory.
    if (ItemPtr there = inPlaceOf(*part, item->type); there && there != item && !there->isBodyWeapon) {
      remove(there);
      result.recordRemoved(there);
    }

    item->equippedBy = part;
    items::applyPerks(*item, *this);
    item->inUse = true;

    if (worn(item->type)) {
      part->wearing = true;
      part->worn = item;
    } else if (held(item->type)) {
      part->wielding = true;
      part->equipped = item;
      // The chosen part already counts as one. An item needing 2 parts by size with 1 additional
      // hand takes 2 more parts besides the chosen one.
      int32_t extra = getNumberOfNeededParts(*item) - 1 + item->additionalHandsUsedWhenHeld;
      for (const auto& p : getFreePartsFrom(item->wearType, ItemType::Weapon)) {
        if (extra <= 0) break;
        if (p == part) continue;
        p->wielding = true;
        // Each extra part points to the same item, while equippedBy names the chosen part alone.
        // Code that frees the item must therefore look at the whole body, as remove does.
        p->equipped = item;
        --extra;
      }
    }
    ensureAmmoFor(item);
    return result;
  } catch (...) {
    std::throw_with_nested(std::runtime_error("Unable to equip item " + failureName(*item) + " on " + name()));
  }
}

// Failures come wrapped from equipOn.
std::optional<std::vector<ItemPtr>> Actor::equip(const ItemPtr& item) {
  auto player = party();
  bool ownsIt = inv->holds(*item);
  // A hero does not add an item that the party already holds, because equipOn moves it over. In
  // other cases an item not yet in the inventory is added now, and it stays there if no place is
  // found.
  if (!ownsIt && !(isPlayerCharacter_ && player && items::partyHolds(*player, *item))) inv->add(item);
  // Cleared until equipOn succeeds, so a refused item is not left marked as in use.
  item->inUse = false;
  // The search for free parts is made with two kinds only, so SpecialLimb is looked up as Weapon
  // and SpecialHead as Clothing.
  ItemType slotKind;
  if (held(item->type))
    slotKind = ItemType::Weapon;
  else if (worn(item->type))
    slotKind = ItemType::Clothing;
  else
    return std::nullopt;

  Body free = getFreePartsFrom(item->wearType, slotKind);
  std::shared_ptr<Part> target;
  if (!free.empty()) {
    target = free.front();
  } else {
    // With no free part, the one whose present item has the lowest isBetter score against the new
    // item is chosen. Equal scores keep the earlier part, and if no score is below 100 the first
    // part of the wear type stays the target.
    double lowest = 100;
    for (const auto& p : getPartFromWearType(item->wearType)) {
      if (!target) target = p;
      ItemPtr there = inPlaceOf(*p, item->type);
      if (!there) continue;
      double score = there->isBetter(*item);
      if (score < lowest) {
        lowest = score;
        target = p;
      }
    }
  }
  if (!target) return std::nullopt;
  items::EquipResult result = equipOn(item, target);
  if (!result.equipped) return std::nullopt;
  // An empty list means the item was equipped and nothing came off, while nullopt means it was not
  // equipped. Callers must tell the two apart.
  return result.removedItemList;
}

// Marks the item unused, makes sure an inventory holds it, clears the parts and then takes its
// perks away. A null item is ignored, and a phantom's item is not put into any inventory.
void Actor::remove(const ItemPtr& item) {
  if (!item) return;
  item->inUse = false;
  item->equippedBy.reset();
  if (!inv->holds(*item) && !isPhantom) {
    if (isPlayerCharacter_) {
      // Kept by the hero itself when the party cannot take it, so that it
      // is never lost.
      auto player = party();
      if (!player)
        inv->add(item);
      else if (!items::partyHolds(*player, *item) && !items::playerItemAdd(*player, item))
        inv->add(item);
    } else {
      inv->add(item);
    }
  }
  // The whole body is searched because an item may sit on several parts; stopping at the first
  // would leave the others occupied.
  for (const auto& p : body) {
    if (p->equipped == item) {
      p->equipped = nullptr;
      p->wielding = false;
    }
    if (p->worn == item) {
      p->worn = nullptr;
      p->wearing = false;
    }
  }
  items::removePerks(*item, *this);
}

// An item held by two parts appears twice in the list, except with Best, which gives a single
// item. With nothing held, NoBody returns an empty list and the other picks return all the natural
// weapons, Best included.
std::vector<ItemPtr> Actor::getWieldedWeapons(WeaponPick pick) const {
  std::vector<ItemPtr> out;
  for (const auto& p : body)
    if (p->wielding && p->equipped) out.push_back(p->equipped);
  if (out.empty()) {
    if (pick == WeaponPick::NoBody) return out;
    return bodyWeapons;
  }
  if (pick == WeaponPick::Best) {
    ItemPtr best;
    double bestScore = 0;
    for (const auto& w : out) {
      // Damage times hardness: 10 with hardness 3 scores 30 and beats 12 with hardness 2, which
      // scores 24. On a tie the earlier weapon stays.
      double score = w->parameters.damage * w->parameters.hardness();
      if (!best || score > bestScore) {
        best = w;
        bestScore = score;
      }
    }
    return {best};
  }
  return out;
}

// Items of the same element add up over the parts, each weighted by the part's share of mass:
// craftsmanship 4 at ratio 0.2 and 3 at 0.1 give 1.1.
core::OrderedMap<Element, double> Actor::getMyItemElements() const {
  core::OrderedMap<Element, double> out;
  for (const auto& p : body)
    if (p->wearing && p->worn && p->worn->element != Element::None)
      out[p->worn->element] += p->worn->parameters.craftsmanship * p->massRatio;
  return out;
}

// When size_ shrinks, a weapon may need more parts than it occupies. Each such weapon takes free
// parts if there are enough, and is otherwise put down.
void Actor::dropWeaponsThatNoLongerFit() {
  // Collected before anything changes, because the loop below alters the parts. Each weapon is
  // entered once, however many parts hold it.
  std::vector<ItemPtr> distinct;
  for (const auto& p : body)
    if (p->wielding && p->equipped && !p->equipped->isBodyWeapon && held(p->equipped->type) &&
        std::find(distinct.begin(), distinct.end(), p->equipped) == distinct.end())
      distinct.push_back(p->equipped);
  for (const auto& item : distinct) {
    // A weapon needing 3 parts and holding 2 looks for 1 more; one that holds enough is left
    // alone.
    int32_t needed = getNumberOfNeededParts(*item) + item->additionalHandsUsedWhenHeld;
    int32_t holding = 0;
    for (const auto& p : body)
      if (partHas(*p, *item)) ++holding;
    if (needed <= holding) continue;
    Body free;
    for (const auto& p : getFreePartsFrom(item->wearType, ItemType::Weapon))
      if (!p->useless) free.push_back(p);
    if (static_cast<int32_t>(free.size()) >= needed - holding) {
      for (int32_t i = 0; i < needed - holding; ++i) {
        free[static_cast<size_t>(i)]->wielding = true;
        free[static_cast<size_t>(i)]->equipped = item;
      }
      speech::speechManager().speak(items::trimBlanks(text::text("actors.grip.firmer",
                                                                 {{"the", text::definiteArticle(*this)},
                                                                  {"name", name()},
                                                                  {"his", text::possessivePronoun(*this)},
                                                                  {"item", item->name()}})));
      continue;
    }
    speech::speechManager().speak(items::trimBlanks(text::text(
        "actors.grip.lost", {{"the", text::definiteArticle(*this)}, {"name", name()}, {"item", item->name()}})));
    // A phantom's weapon is not laid on the ground.
    if (!isPhantom)
      if (auto ground = items::itemDeps().getPlayerLocationInventory()) ground->add(item);
    item->inUse = false;
    item->equippedBy.reset();
    for (const auto& p : body)
      if (p->equipped == item) {
        p->equipped = nullptr;
        p->wielding = false;
      }
    // The item leaves the actor's own inventory and those of the party's heroes, so it is not
    // carried and lying on the ground at once.
    inv->remove(*item);
    if (auto player = party())
      for (const auto& h : player->hero)
        if (h && h->inv) h->inv->remove(*item);
  }
}

void Actor::completeRestore() {
  hp = maxHP;
  mp = maxMP;
  for (const auto& p : body) {
    p->hp = p->maxHP;
    p->broken = p->severed = p->useless = false;
  }
  bodyPosition = BodyPosition::Standing;
  coord = maxCoord;
  balance = balanceMax;
  canStand = true;
  dead = false;
  // Flight is refreshed last, when parts, stance, balance and the dead flag already have their
  // restored values.
  refreshFlight();
}

// Judges by kind, wear type, size for weapons, and skill, whatever the actor holds at the moment.
// Only Weapon and Clothing qualify; SpecialLimb and SpecialHead are refused.
bool Actor::couldEverUse(const Item& item) const {
  if (item.type != ItemType::Weapon && item.type != ItemType::Clothing) return false;
  if (!canWear(item.wearType)) return false;
  if (item.type == ItemType::Weapon && !isGoodSize(item)) return false;
  return skillOnTree(item.requiredSkill);
}

bool Actor::isTrainedFor(const Item& item) const { return skillOnTree(item.useSkill); }

}  // namespace actors
