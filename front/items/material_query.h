#pragma once
// How the item maker picks the material of a piece: among the craftable
// materials a species' profile can work, within a rarity draw, passing a
// recipe's tests and the content fence; and the names hides and fabrics
// give the material they are made of.
#include <functional>
#include <memory>
#include <vector>

#include "items/craft_details.h"
#include "items/material.h"
#include "items/recipe_book.h"

namespace items {

bool passesTests(const Material& m, const std::vector<MaterialTest>& tests);
// Craftable materials that pass keep, narrowed by the fence (copies).
std::vector<std::shared_ptr<Material>> fencedCraftable(const std::function<bool(const Material&)>& keep);
// Craftable materials of sophistication at most the profile's, rarity at
// most draw and a make-up the profile allows that pass keep, narrowed by
// the fence (copies).
std::vector<std::shared_ptr<Material>> materialCandidates(const CraftDetails& profile, double draw,
                                                          const std::function<bool(const Material&)>& keep);
// One uniform pick of the weapon query; throws when nothing matched.
std::shared_ptr<Material> weaponMaterial(const CraftDetails& profile, double draw,
                                         const std::vector<MaterialTest>& tests);
// A material used in leathers and hides takes the name of a random hide
// within draw; a fabric the name of a random fabric within draw. Each
// draws only when it applies.
void hideNaming(Material& m, double draw);
void fabricNaming(Material& m, double draw);

}  // namespace items
