#pragma once
// The registry of materials, one per material type, made from the rows of
// the material table (a later row of a type replaces an earlier one) and
// rebuilt with the new names when the language changes. The registry's
// materials are never handed out: every list and lookup gives copies, so
// whatever changes a piece's material (perks, armour constructions) leaves
// the registry as it was.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "content/tables.h"
#include "core/enums.h"
#include "core/ordered_map.h"
#include "items/material.h"

namespace items {

// The floor a choice of materials is made for (loot, shops, rewards), or
// any floor at all.
struct MaterialFloor {
  bool any = false;
  int32_t floor = 0;

  static MaterialFloor anyFloor() { return {true, 0}; }
  static MaterialFloor at(int32_t floor) { return {false, floor}; }
};
// No floor set: the predicate decides what that means (the game reads the
// party's floor).
using MaterialContext = std::optional<MaterialFloor>;
// Whether an authored-only material may be crafted in the context.
using CraftablePredicate = std::function<bool(const Material&, const MaterialContext&)>;

using MaterialMap = core::OrderedMap<MaterialType, std::shared_ptr<const Material>>;

// Fills the registry from the game database's material rows (which end
// with the added ones), replacing what it held.
void loadMaterials();
void loadMaterialsFrom(const std::vector<db::MaterialMasterRow>& rows);
bool materialsLoaded();
const MaterialMap& materials();

// A copy of the registry's material of that type, or null.
std::shared_ptr<Material> materialOf(MaterialType type);
// Copies, in registry order: every material that is not authored-only;
// those and the authored-only ones the predicate allows in the current
// context; the same for any floor (bodies).
std::vector<std::shared_ptr<Material>> generatable();
std::vector<std::shared_ptr<Material>> craftable();
std::vector<std::shared_ptr<Material>> bodyMaterials();
// One draw r in [0, 1), then a uniform choice among the generatable
// materials of sophistication at most level and rarity at most r; null
// when none qualifies.
std::shared_ptr<Material> getMaterialBySophistication(int32_t level);

// By default nothing authored-only is craftable.
void setCraftablePredicate(CraftablePredicate predicate);
const MaterialContext& materialContext();

namespace detail {
MaterialContext exchangeMaterialContext(MaterialContext next);
}

// Runs block with floor as the material context; the previous context
// comes back however the block ends.
template <typename Block>
auto withMaterialFloor(MaterialFloor floor, Block&& block) -> decltype(block()) {
  struct Restore {
    MaterialContext previous;
    ~Restore() { detail::exchangeMaterialContext(std::move(previous)); }
  } restore{detail::exchangeMaterialContext(floor)};
  return block();
}

}  // namespace items
