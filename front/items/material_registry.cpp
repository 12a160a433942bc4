/*
 * Keeps one static registry and answers every list or lookup by filtering it and cloning what
 * matches. The rows it was filled from are kept beside the materials, so a language change can
 * rebuild the names without the database. The craftable predicate and the floor context live there
 * too; together they decide which authored-only materials a list lets in.
 */
#include "items/material_registry.h"

#include "content/game_database.h"
#include "content/rows_in_force.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "text/languages.h"

namespace items {

namespace {

struct Registry {
  MaterialMap materials;
  bool loaded = false;
  bool followsLanguage = false;
  std::vector<db::MaterialMasterRow> rows;  // what it was last filled from
  CraftablePredicate craftable;
  MaterialContext context;
};

// Built on first use, so it is ready whichever file's static initialisers run first.
Registry& registry() {
  static Registry r;
  return r;
}

// A reset also drops the craftable predicate and the floor context, so both have to be set again
// afterwards.
const core::ResetHook kReset([] { registry() = Registry(); });

// Makes new Material objects, so copies handed out earlier keep the names they had.
void fill() {
  Registry& r = registry();
  r.materials.clear();
  for (const db::MaterialMasterRow& row : r.rows)
    if (db::inForce(r.rows, &db::MaterialMasterRow::type, row)) r.materials.set(row.type, materialFromRow(row));
  r.loaded = true;
}

// With no predicate set the answer is false; calling the empty function would throw.
bool allowedAuthored(const Material& m, const MaterialContext& context) {
  const CraftablePredicate& p = registry().craftable;
  return p && p(m, context);
}

template <typename Keep>
std::vector<std::shared_ptr<Material>> copiesOf(Keep keep) {
  std::vector<std::shared_ptr<Material>> out;
  for (const auto& [type, m] : registry().materials)
    if (keep(*m)) out.push_back(m->clone());
  return out;
}

}  // namespace

void loadMaterialsFrom(const std::vector<db::MaterialMasterRow>& rows) {
  Registry& r = registry();
  // The rows must be stored before fill, which reads them from the registry.
  r.rows = rows;
  fill();
  // Registers the listener on the first load only, so loading again does not add another refill
  // per language change.
  if (!r.followsLanguage) {
    r.followsLanguage = true;
    text::onLanguageChange([] {
      if (registry().loaded) fill();
    });
  }
}

void loadMaterials() { loadMaterialsFrom(db::gameDatabase().MaterialMaster); }

bool materialsLoaded() { return registry().loaded; }

const MaterialMap& materials() { return registry().materials; }

std::shared_ptr<Material> materialOf(MaterialType type) {
  const auto* m = registry().materials.get(type);
  return m ? (*m)->clone() : nullptr;
}

std::vector<std::shared_ptr<Material>> generatable() {
  return copiesOf([](const Material& m) { return !m.authoredOnly; });
}

std::vector<std::shared_ptr<Material>> craftable() {
  const MaterialContext& context = registry().context;
  return copiesOf([&](const Material& m) { return !m.authoredOnly || allowedAuthored(m, context); });
}

std::vector<std::shared_ptr<Material>> bodyMaterials() {
  // Bodies ignore the floor set by withMaterialFloor and ask the predicate about any floor
  // instead.
  MaterialContext any = MaterialFloor::anyFloor();
  return copiesOf([&](const Material& m) { return !m.authoredOnly || allowedAuthored(m, any); });
}

std::shared_ptr<Material> getMaterialBySophistication(int32_t level) {
  // One number is drawn for the whole list, not one per material: at 0.3, every material of rarity
  // up to 0.3 qualifies on rarity.
  double r = core::randomFloat();
  std::vector<std::shared_ptr<Material>> fit;
  for (auto& m : generatable())
    if (m->sophistication <= level && m->rarity <= r) fit.push_back(std::move(m));
  auto chosen = core::pick(fit);
  return chosen ? *chosen : nullptr;
}

void setCraftablePredicate(CraftablePredicate predicate) { registry().craftable = std::move(predicate); }

const MaterialContext& materialContext() { return registry().context; }

namespace detail {
// Handing back the old context lets nested withMaterialFloor blocks each restore the one outside
// them.
MaterialContext exchangeMaterialContext(MaterialContext next) {
  MaterialContext previous = std::move(registry().context);
  registry().context = std::move(next);
  return previous;
}
}  // namespace detail

}  // namespace items
