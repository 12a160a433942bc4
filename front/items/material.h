#pragma once
// A material: what a body, a blade or a garment is made of. A new material
// is blank (every number 0, every flag false); body plans make one per
// body, and the material registry makes one per row of the material table.
#include <cstdint>
#include <memory>
#include <string>

#include "content/tables.h"
#include "core/enums.h"

namespace items {

struct Material {
  static constexpr const char* saveClass = "Material";

  int32_t id = 0;
  // The display name; the blank material's English name otherwise.
  std::string name = "Nothing Special";
  MaterialType type = MaterialType::None;
  MakeUp makeUp = MakeUp::None;
  double hardness = 0;
  double durability = 0;
  double worth = 0;
  double density = 0;
  double rarity = 0;  // 0..1: a random draw must reach it
  int32_t sophistication = 0;
  bool usedInArmor = false;
  bool usedInWeapons = false;
  bool usedInShields = false;
  bool usedInTreasure = false;
  bool usedInLeatherAndHides = false;
  bool usedInGuards = false;
  bool usedInGrips = false;
  bool usedInBlades = false;
  bool usedInAmmo = false;
  bool isFragile = false;
  bool isGem = false;
  bool authoredOnly = false;  // placed only by authored content

  // A field copy.
  std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("id", self.id);
    v("name", self.name);
    v("type", self.type);
    v("makeUp", self.makeUp);
    v("hardness", self.hardness);
    v("durability", self.durability);
    v("worth", self.worth);
    v("density", self.density);
    v("rarity", self.rarity);
    v("sophistication", self.sophistication);
    v("usedInArmor", self.usedInArmor);
    v("usedInWeapons", self.usedInWeapons);
    v("usedInShields", self.usedInShields);
    v("usedInTreasure", self.usedInTreasure);
    v("usedInLeatherAndHides", self.usedInLeatherAndHides);
    v("usedInGuards", self.usedInGuards);
    v("usedInGrips", self.usedInGrips);
    v("usedInBlades", self.usedInBlades);
    v("usedInAmmo", self.usedInAmmo);
    v("isFragile", self.isFragile);
    v("isGem", self.isGem);
    v("authoredOnly", self.authoredOnly);
  }
};

// The material of a row of the material table, named through the string
// table's material names.
std::shared_ptr<Material> materialFromRow(const db::MaterialMasterRow& row);

}  // namespace items
