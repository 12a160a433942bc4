/*
 * Picks random rows from the item tables. The ForRoll functions filter a table by a roll, keep its
 * order and return pointers into the database; the random functions then draw one row from that
 * result. Special drops work differently, with a separate draw for each candidate card.
 */
#include "content/random_finds.h"

#include "content/game_database.h"
#include "content/lookups.h"
#include "core/random.h"

namespace db {

namespace {
// The draw is requested even for an empty list, before the check, so the number of draws doesn't
// depend on how many rows qualified.
template <typename Row>
const Row* randomOf(const std::vector<const Row*>& rows) {
  int32_t i = core::randomInt(0, static_cast<int32_t>(rows.size()));
  if (rows.empty()) return nullptr;
  return rows[static_cast<size_t>(i)];
}
}  // namespace

// A higher roll allows more: 0.3 admits rarities 0.1 and 0.3 but not 0.5.
std::vector<const FabricsRow*> fabricsForRoll(double roll) {
  std::vector<const FabricsRow*> out;
  for (const auto& r : gameDatabase().Fabrics)
    if (r.rarity <= roll) out.push_back(&r);
  return out;
}

const FabricsRow* randomFabricRow(double roll) { return randomOf(fabricsForRoll(roll)); }

std::vector<const LeatherAndHidesRow*> hidesForRoll(double roll) {
  std::vector<const LeatherAndHidesRow*> out;
  for (const auto& r : gameDatabase().LeatherAndHides)
    if (r.animal && r.rarity <= roll) out.push_back(&r);
  return out;
}

const LeatherAndHidesRow* randomHideRow(double roll) { return randomOf(hidesForRoll(roll)); }

std::vector<const ItemRarityRow*> findsForRoll(double roll, bool velmoundRun) {
  std::vector<const ItemRarityRow*> out;
  for (const auto& r : gameDatabase().ItemRarity) {
    if (r.id_type != 1 || r.rarity > roll) continue;
    if (velmoundRun && r.id == StackType::CureLycanthropyPotion) continue;
    out.push_back(&r);
  }
  return out;
}

std::optional<RandomFind> randomFind(bool velmoundRun) {
  double roll = core::randomFloat(0, 1);
  const ItemRarityRow* row = randomOf(findsForRoll(roll, velmoundRun));
  if (!row) return std::nullopt;
  // The upper bound is exclusive, hence the + 1: a stack range of 1 to 3 draws from 1, 2 and 3.
  int32_t stack = core::randomInt(row->min_stack, row->max_stack + 1);
  return RandomFind{row->id, stack};
}

std::vector<const MaterialMasterRow*> bodyMaterialsForRoll(const std::vector<MakeUp>& makeUps, double minHardness,
                                                           double roll) {
  std::vector<const MaterialMasterRow*> out;
  for (const MaterialMasterRow* r : materialRowsForRandomChoice()) {
    // With no makeUps given this stays false, and the result is empty.
    bool classFits = false;
    for (MakeUp m : makeUps) classFits = classFits || m == r->makeup;
    if (classFits && r->hardness >= minHardness && r->rarity <= roll) out.push_back(r);
  }
  return out;
}

const MaterialMasterRow* randomBodyMaterialRow(const std::vector<MakeUp>& makeUps, double minHardness, double roll) {
  return randomOf(bodyMaterialsForRoll(makeUps, minHardness, roll));
}

std::vector<const KeyItemUnlockablesRow*> specialDrops(MonsterType foe, const std::function<bool(int32_t)>& unlocked) {
  std::vector<const KeyItemUnlockablesRow*> out;
  const GameDatabase& d = gameDatabase();
  for (const auto& distro : d.KeyItemDistro) {
    if (distro.monster_type != foe) continue;
    for (const auto& card : d.KeyItemUnlockables) {
      // An unlocked card is skipped before the draw, so what is already unlocked changes how many
      // numbers are used.
      if (card.id != distro.treasure_type || unlocked(card.id)) continue;
      double r = core::randomFloat(0, 1);
      // The percentage is compared as a fraction: at 0.25 a draw of 0.2 drops the card and 0.3
      // doesn't.
      if (r <= card.drop_percentage) out.push_back(&card);
    }
  }
  return out;
}

}  // namespace db
