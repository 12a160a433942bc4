/*
 * Builds a new Material from one row of the material table, copying the values across and looking
 * up the display name from the row's name.
 */
#include "items/material.h"

#include "content/text_names.h"

namespace items {

// The id is not set here and stays at its default of 0, so what tells these materials apart is
// their type.
std::shared_ptr<Material> materialFromRow(const db::MaterialMasterRow& row) {
  auto m = std::make_shared<Material>();
  m->name = db::materialName(row.name);
  m->type = row.type;
  m->makeUp = row.makeup;
  m->hardness = row.hardness;
  m->durability = row.durability;
  m->worth = row.worth;
  m->density = row.density;
  m->rarity = row.rarity;
  m->sophistication = row.sophistication;
  m->usedInArmor = row.usedInArmor;
  m->usedInWeapons = row.usedInWeapons;
  m->usedInShields = row.usedInShields;
  m->usedInTreasure = row.usedInTreasure;
  m->usedInLeatherAndHides = row.usedInLeatherAndHides;
  m->usedInGuards = row.usedInGuards;
  m->usedInGrips = row.usedInGrips;
  m->usedInBlades = row.usedInBlades;
  m->usedInAmmo = row.usedInAmmo;
  m->isFragile = row.fragile;
  m->isGem = row.isGem;
  m->authoredOnly = row.authoredOnly;
  return m;
}

}  // namespace items
