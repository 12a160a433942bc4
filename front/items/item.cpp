// The item record: its id, identification, the values read off its
// pieces, and its copies.
#include "items/item.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "core/random.h"
#include "items/item_constants.h"
#include "items/item_deps.h"
#include "items/magic_items.h"

namespace items {

int32_t randomItemId() { return core::randomInt(-1000000, 1000000); }

Item::Item() : id(randomItemId()) {}

// ------------------------------------------------------------ identification

bool Item::identified() const { return name_.rfind(kUnidentifiedPrefix, 0) != 0 || identified_; }

void Item::setIdentified(bool value) {
  identified_ = value;
  if (!value || stackType == StackType::None) return;
  if (auto player = itemDeps().getPlayer()) player->identifyGroup(stackType);
}

// ------------------------------------------------------------ values

// An equipped item's perks come off while its values are worked out again
// and go back on after, so that taking it off later restores every number.
void Item::setBaseDamage(double value) {
  withPerksOff(*this, [&] {
    baseDamage_ = value;
    calculateDamage();
  });
}

void Item::setBaseAccuracy(double value) {
  withPerksOff(*this, [&] {
    baseAccuracy_ = value;
    calculateAccuracy();
  });
}

void Item::setBaseWorth(double value) {
  baseWorth_ = value;
  calculateWorth();
}

double Item::ammoRating() const { return parameters.hardness() * ammoQualityMultiplier(parameters.craftsmanship); }

bool Item::isSpecialAmmo() const {
  if (type != ItemType::Ammunition) return false;
  if (isMagic || element != Element::None) return true;
  return std::any_of(body.begin(), body.end(), [](const auto& p) { return p && p->effect; });
}

bool Item::isOrganic() const {
  switch (type) {
    case ItemType::BodyPart:
    case ItemType::Corpse:
    case ItemType::SpecialHead:
    case ItemType::SpecialLimb:
    case ItemType::Bone: return true;
    default: return !sourcePart.expired() || corpseOwner != nullptr;
  }
}

// ------------------------------------------------------------ copies

void Item::ownParts() {
  for (auto& piece : body)
    if (piece) piece = piece->clone();
  for (auto& inside : contains)
    if (inside) inside = inside->clone();
  if (parameters.m) parameters.m = parameters.m->clone();
  if (parameters.defenseMaterial) parameters.defenseMaterial = parameters.defenseMaterial->clone();
  // The conditions of the parameters stay shared until conditions can copy
  // themselves.
}

std::shared_ptr<Item> Item::copyWithOwnParts() const {
  std::shared_ptr<Item> c = copy();
  c->ownParts();
  return c;
}

std::shared_ptr<Item> Item::clone() const {
  std::shared_ptr<Item> c = copyWithOwnParts();
  c->id = randomItemId();
  return c;
}

// ------------------------------------------------------------ holders

std::shared_ptr<actors::Actor> Item::getEquippedBy(const actors::Player* player) const {
  if (!player) return nullptr;
  for (const auto& hero : player->hero) {
    if (!hero) continue;
    for (const auto& part : hero->body)
      if ((part->wielding && part->equipped.get() == this) || (part->wearing && part->worn.get() == this)) return hero;
  }
  return nullptr;
}

}  // namespace items
