// An item's combat values and worth, worked out from its pieces.
#include <algorithm>
#include <stdexcept>

#include "items/item.h"
#include "items/magic_items.h"

namespace items {

namespace {

bool holdsWeaponValues(ItemType type) {
  return type == ItemType::Weapon || type == ItemType::Ammunition || type == ItemType::SpecialLimb;
}

}  // namespace

// Starts from the base damage, which stands if no piece strikes. Striking pieces do not add up:
// each overwrites the one before, so the last in body order decides damage, attack type,
// craftsmanship and culture. Base damage 10 with a blade of sharpness 1.2 gives 12.
void Item::calculateDamage() {
  damage = parameters.damage = baseDamage_;
  for (const auto& piece : body) {
    if (!piece) continue;
    double factor;
    AttackType attack;
    switch (piece->type) {
      case PieceType::Blade: factor = piece->sharpness, attack = AttackType::Slash; break;
      case PieceType::Point: factor = piece->sharpness, attack = AttackType::Pierce; break;
      case PieceType::Shaft: factor = piece->density, attack = AttackType::Crush; break;
      // This continues the loop over the pieces, not just the switch, so factor and attack are
      // never read unset.
      default: continue;
    }
    // Every striking piece sets the striking material: arrow ratings and
    // the hardness of crushing heads read it.
    parameters.m = piece->m;
    damage = parameters.damage = baseDamage_ * factor;
    parameters.attackType = attack;
    parameters.craftsmanship = piece->craftsmanship;
    parameters.culture = piece->culture;
  }
}

void Item::calculateDefense() {
  for (const auto& piece : body)
    if (piece && piece->type == PieceType::Defense) parameters.defenseMaterial = piece->m;
}

// Adds to the mass already there. Anyone recomputing must set mass to 0 first, as
// recomputeCraftsmanship does, or the pieces are counted twice.
void Item::calculateMass() {
  for (const auto& piece : body)
    if (piece) mass += piece->mass();
}

void Item::calculateAccuracy() {
  accuracy = baseAccuracy_;
  for (const auto& piece : body)
    if (piece && piece->type == PieceType::Balance) accuracy = baseAccuracy_ * piece->balance;
  parameters.accuracy = accuracy;
}

// The hardest piece gives material and culture, the earlier one winning a tie, while craftsmanship
// is the best of all pieces and may come from another. Without pieces craftsmanship is 0.
void Item::calculateParameters() {
  std::shared_ptr<Piece> hardest;
  double craft = 0;
  bool any = false;
  for (const auto& piece : body) {
    if (!piece) continue;
    craft = any ? std::max(craft, piece->craftsmanship) : piece->craftsmanship;
    any = true;
    double h = piece->m ? piece->m->hardness : 0;
    // A piece is only kept when its hardness is above 0, which implies a material, so hardest->m
    // can be read without a check.
    if (h > 0 && (!hardest || h > hardest->m->hardness)) hardest = piece;
  }
  if (hardest) {
    parameters.m = hardest->m;
    parameters.culture = hardest->culture;
  }
  parameters.craftsmanship = craft;
  parameters.attackType = AttackType::Crush;
  parameters.accuracy = 0.5;
}

void Item::initialize() {
  if (holdsWeaponValues(type)) {
    calculateMass();
  } else if (type == ItemType::SpecialHead || type == ItemType::Clothing || type == ItemType::Corpse) {
    calculateDefense();
    calculateMass();
    calculateParameters();
  }
  // Worth comes last because it multiplies by the craftsmanship that calculateParameters may just
  // have set.
  calculateWorth();
}

// Base worth times the dearest material, rarity, craftsmanship and the summed worth perks. Base
// 100, material 2, rarity 0, craftsmanship 1.5 and perks of 0.1 give 100 * 2 * 1.5 * 1.1 = 330.
void Item::calculateWorth() {
  worth_ = baseWorth_;
  if (body.empty()) throw std::runtime_error("Sequence contains no elements");
  double material = 0, perks = 0;
  for (const auto& piece : body) {
    if (!piece) continue;
    if (piece->m) material = std::max(material, piece->m->worth);
    for (const auto& perk : piece->perks)
      if (perk && perk->perkStat == PerkStat::Worth) perks += perk->bonus;
  }
  // Material, rarity and perks that are not above 0 are left out rather than wiping the worth.
  // Craftsmanship has no such guard, so 0 makes the item worthless.
  if (material > 0) worth_ *= material;
  if (rarity > 0) worth_ *= rarity;
  worth_ *= parameters.craftsmanship;
  if (perks > 0) worth_ *= 1 + perks;
}

double Item::calculateFame() const {
  double best = 0;
  bool any = false;
  for (const auto& piece : body) {
    if (!piece) continue;
    // The first piece's fame is taken as it is, so a best below 0 is not lifted to 0.
    best = any ? std::max(best, piece->fame) : piece->fame;
    any = true;
  }
  return best;
}

void Item::addFame(double amount) {
  for (const auto& piece : body)
    if (piece) piece->fame += amount;
}

void Item::setFame(double amount) {
  for (const auto& piece : body)
    if (piece) piece->fame = amount;
  parameters.fame = amount;
}

void Item::changeCraftsmanship(double value) {
  withPerksOff(*this, [&] { recomputeCraftsmanship(value); });
}

void Item::recomputeCraftsmanship(double value) {
  for (const auto& piece : body) {
    if (!piece) continue;
    // One value replaces all three, so differences between a piece's sharpness, density and
    // craftsmanship are lost.
    piece->sharpness = piece->density = piece->craftsmanship = value;
  }
  if (holdsWeaponValues(type)) {
    calculateDamage();
  } else {
    calculateDefense();
    mass = 0;
    calculateMass();
    calculateParameters();
  }
  calculateWorth();
}

}  // namespace items
