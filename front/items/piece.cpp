/*
 * Scales a piece's mass by its material, scores its perks and copies it deeply.
 */
#include "items/piece.h"

namespace items {

// With density 3, a value of 2 is stored as 6; passing that 6 back in would store 18.
void Piece::setMass(double value) { mass_ = m && m->density != 0 ? value * m->density : value; }

std::shared_ptr<ItemPerk> Piece::getBestPerk() const {
  std::shared_ptr<ItemPerk> best;
  double bestScore = 0;
  for (const auto& p : perks) {
    if (!p) continue;
    double score = p->bonus + 0.25 * p->skillBonus;
    // The first perk is taken whatever its score, so a negative one can still win.
    if (!best || score > bestScore) {
      best = p;
      bestScore = score;
    }
  }
  return best;
}

std::shared_ptr<Piece> Piece::clone() const {
  auto copy = std::make_shared<Piece>(*this);
  if (m) copy->m = m->clone();
  // The copied list still points at the original gems until each is replaced by its own clone.
  for (auto& gem : copy->contains)
    if (gem) gem = gem->clone();
  for (auto& perk : copy->perks)
    if (perk) perk = perk->clone();
  return copy;
}

}  // namespace items
