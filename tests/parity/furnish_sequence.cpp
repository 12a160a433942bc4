// Prints one seed's 25 standard floors furnished as a new campaign is, and
// their chests filled for a party, as one digest line per floor. The
// native build and the page build must print exactly the same text.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "actors/actor_wiring.h"
#include "actors/player.h"
#include "core/numbers.h"
#include "core/random.h"
#include "dungeon/dungeon_cache.h"
#include "dungeon/dungeon_deps.h"
#include "dungeon/standard_floors.h"
#include "items/consumable_deps.h"
#include "items/inventory.h"
#include "items/item_deps.h"
#include "items/item_wiring.h"
#include "items/recipe_item_maker.h"
#include "items/scroll.h"
#include "magic/ability_mold.h"

namespace {

// FNV-1a over 64 bits, fed text.
struct Digest {
  uint64_t h = 14695981039346656037ull;
  void addText(const std::string& text) {
    for (char c : text) {
      // The cast matters: plain char is signed on some platforms, where a byte such as 0xE9 would
      // widen to a negative number and change the upper bits of the digest.
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ull;
    }
  }
  std::string hex() const {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, h);
    return buf;
  }
};

// The spells come later: one healing and one identifying spell stand in,
// as scrolls see them.
struct StandInSpell : magic::AbilityMold {
  MagicType kind = MagicType::Heal;
  int32_t level = 1;
  // Copies kind and level, so a clone can be given another level without changing the spell it
  // came from.
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<StandInSpell>(*this); }
  static StandInSpell& of(const magic::AbilityMold& m) {
    return const_cast<StandInSpell&>(dynamic_cast<const StandInSpell&>(m));
  }
};

void wireStandIns() {
  auto& c = items::consumableDeps();
  c.scrollLevel.set([](const magic::AbilityMold& m) { return StandInSpell::of(m).level; });
  c.setScrollLevel.set([](magic::AbilityMold& m, int32_t l) { StandInSpell::of(m).level = l; });
  c.magicType.set([](const magic::AbilityMold& m) { return StandInSpell::of(m).kind; });
  c.worksOn.set([](const magic::AbilityMold&) { return WorksOn::Actors; });
  c.canBeScroll.set([](const magic::AbilityMold&) { return true; });
  c.scrollRarity.set([](const magic::AbilityMold&) { return 1.0; });
  c.scrollsMade.set([](const magic::AbilityMold&) { return core::IntRange{1, 3}; });
  // An empty optional, which differs from a list with no types in it.
  c.fenceScrollTypes.set([] { return std::optional<std::vector<MagicType>>(); });
  auto heal = std::make_shared<StandInSpell>();
  // The list is built anew on each call but holds the same healing spell every time.
  items::itemDeps().allMagic.set([heal] { return std::vector<std::shared_ptr<magic::AbilityMold>>{heal}; });
  items::itemDeps().newConditionPetrify.set([] { return nullptr; });
  items::itemDeps().newConditionPoison.set([] { return nullptr; });
  items::itemDeps().newConditionZombieRot.set([] { return nullptr; });
  items::itemDeps().activeMenu.set([] { return nullptr; });
  dungeon::dungeonDeps().newIdentifyScroll.set([] {
    // Unlike the healing spell, each identify scroll gets a spell object of its own, so a level
    // set on one does not reach another.
    auto spell = std::make_shared<StandInSpell>();
    spell->kind = MagicType::Identify;
    auto scroll = std::make_shared<items::ItemScroll>();
    scroll->setSpell(spell);
    return scroll;
  });
}

// Puts an item on one line, with whatever it contains in brackets. It calls itself for the
// contents, so a bag in a chest gives brackets within brackets, and any change deep inside reaches
// the floor's digest.
std::string describe(const items::Item& item) {
  std::string out = item.nameOnly() + " " + std::to_string(item.inStack) + " " +
                    core::formatNumber(item.worth()) + " " + core::formatNumber(item.lockDifficulty) + " " +
                    std::to_string(item.goldContained) + " " + std::to_string(item.floorGenerated);
  for (const auto& inside : item.contains) out += " [" + describe(*inside) + "]";
  return out;
}

}  // namespace

int main() {
  actors::loadActorTables();
  actors::wireActorDeps();
  items::loadItemTables();
  items::wireItemDeps();
  items::wireItemMaker();
  wireStandIns();
  // The party has a fixed seed apart from the floors' seeds, so making it takes no draws from
  // theirs.
  auto player = core::withSeed(5, [] { return actors::newPlayer(); });
  std::string out;
  const double seed = 20261231;
  auto floors = core::withSeed(seed, [] { return dungeon::createStandardDungeonFloors(); });
  // Building, distributing and stocking each have their own seed, so an extra draw in one step
  // does not shift the stream of the next. The order stands: stocking works on floors that already
  // have their items.
  core::withSeed(seed + 1, [&] { dungeon::dungeonCache().distribute(floors); });
  core::withSeed(seed + 2, [&] {
    // All floors share this one stream, so a chest filled differently on an early floor can alter
    // the later ones too.
    for (const auto& d : floors) dungeon::dungeonCache().stockFloor(*d, player->hero);
  });
  for (const auto& d : floors) {
    Digest digest;
    int32_t count = 0;
    // The digest depends on the order of visiting: column by column, and within a cell as the
    // items lie there.
    for (int32_t x = 0; x < d->ground.width(); ++x)
      for (int32_t y = 0; y < d->ground.height(); ++y)
        for (const auto& item : d->itemsAt({x, y})) {
          digest.addText(std::to_string(x) + "," + std::to_string(y) + " " + describe(*item) + "\n");
          ++count;
        }
    // The count beside the digest helps tell an item gained or lost from one that merely changed.
    out += "floor " + std::to_string(d->floor) + " " + std::to_string(count) + " " + digest.hex() + "\n";
  }
  std::fputs(out.c_str(), stdout);
  return 0;
}
