/*
 * Narrows copies of the craftable materials in steps: by the profile and the rarity draw, then by
 * the caller's filter, and last by the actors' fence. The weapon query runs that whole path with a
 * recipe's tests as the filter and picks one survivor. Because the lists hold copies, the naming
 * functions can rename a chosen material without changing the registry.
 */
#include "items/material_query.h"

#include <algorithm>
#include <stdexcept>

#include "actors/fence.h"
#include "content/text_names.h"
#include "core/random.h"
#include "items/material_registry.h"

namespace items {

namespace {

// An unknown flag holds for no material, so a test made only of unknown flags rejects everything,
// or, when negated, rejects nothing.
bool flagHolds(const Material& m, const std::string& flag) {
  if (flag == "L") return m.makeUp == MakeUp::Leather;
  if (flag == "M") return m.makeUp == MakeUp::Metal;
  if (flag == "W") return m.makeUp == MakeUp::Wood;
  if (flag == "Mineral") return m.makeUp == MakeUp::Mineral;
  if (flag == "Fabric") return m.makeUp == MakeUp::Fabric;
  if (flag == "UB") return m.usedInBlades;
  if (flag == "UW") return m.usedInWeapons;
  if (flag == "UG") return m.usedInGrips;
  if (flag == "UGd") return m.usedInGuards;
  if (flag == "UA") return m.usedInAmmo;
  if (flag == "Gem") return m.isGem;
  return false;
}

}  // namespace

// Every test must pass, while one matching flag is enough within a test. With {M, W} and a negated
// {Gem}, a wooden material that is no gem passes and a metal gem fails. An empty list of tests
// lets everything through.
bool passesTests(const Material& m, const std::vector<MaterialTest>& tests) {
  for (const MaterialTest& t : tests) {
    bool any = std::any_of(t.anyOf.begin(), t.anyOf.end(), [&](const std::string& f) { return flagHolds(m, f); });
    if (any == t.negated) return false;
  }
  return true;
}

std::vector<std::shared_ptr<Material>> fencedCraftable(const std::function<bool(const Material&)>& keep) {
  std::vector<std::shared_ptr<Material>> out;
  for (auto& m : craftable())
    if (!keep || keep(*m)) out.push_back(std::move(m));
  return actors::fenceMaterials(out);
}

std::vector<std::shared_ptr<Material>> materialCandidates(const CraftDetails& profile, double draw,
                                                          const std::function<bool(const Material&)>& keep) {
  std::vector<std::shared_ptr<Material>> out;
  const auto& banned = profile.makeUpRestrictions;
  for (auto& m : craftable()) {
    // Rarity works as a threshold: at a draw of 0.5 a material of rarity 0.7 is skipped, and one
    // of exactly 0.5 is kept.
    if (m->sophistication > profile.materialSophistication || m->rarity > draw) continue;
    if (std::find(banned.begin(), banned.end(), m->makeUp) != banned.end()) continue;
    if (keep && !keep(*m)) continue;
    out.push_back(std::move(m));
  }
  return actors::fenceMaterials(out);
}

std::shared_ptr<Material> weaponMaterial(const CraftDetails& profile, double draw,
                                         const std::vector<MaterialTest>& tests) {
  auto list = materialCandidates(profile, draw, [&](const Material& m) { return passesTests(m, tests); });
  auto chosen = core::pick(list);
  if (!chosen) throw std::runtime_error("Index was out of range. (ItemMaker: no material matched the weapon query)");
  return *chosen;
}

void hideNaming(Material& m, double draw) {
  if (!m.usedInLeatherAndHides) return;
  std::string hide = db::randomHide(draw);
  // The hide is combined with the current name, so a second call would build on the name the first
  // one gave.
  if (!hide.empty()) m.name = db::hideMaterialName(hide, m.name);
}

void fabricNaming(Material& m, double draw) {
  if (m.makeUp != MakeUp::Fabric) return;
  std::string fabric = db::randomFabric(draw);
  if (!fabric.empty()) m.name = fabric;
}

}  // namespace items
