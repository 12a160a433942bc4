// Prints seeded loot as text lines: for three seeds and floors 1 to 5,
// items of each kind from fixed makers, a level-3 magic weapon and a floor
// pile, with their names, worth and perks. The native build and the page
// build must print exactly the same text.
#include <cstdio>
#include <string>
#include <vector>

#include "actors/actor_wiring.h"
#include "core/enum_names.h"
#include "core/numbers.h"
#include "core/random.h"
#include "items/inventory.h"
#include "items/item_deps.h"
#include "items/item_wiring.h"
#include "items/magic_items.h"
#include "items/maker.h"
#include "items/recipe_item_maker.h"

namespace {

std::string describe(const items::Item& item) {
  using core::formatNumber;
  std::string out = item.nameOnly() + " / " + item.identifiedName;
  out += " worth " + formatNumber(item.worth()) + " mass " + formatNumber(item.mass) + " stack " +
         std::to_string(item.inStack) + " element " + std::string(enumName(item.element).value_or("?"));
  out += " perks";
  for (const auto& piece : item.body)
    for (const auto& p : piece->perks)
      out += " " + std::string(enumName(p->perkStat).value_or("?")) + ":" + formatNumber(p->bonus);
  return out;
}

}  // namespace

int main() {
  actors::loadActorTables();
  actors::wireActorDeps();
  items::loadItemTables();
  items::wireItemDeps();
  items::wireItemMaker();
  // The conditions and spells are not part of this sequence: none takes
  // hold, and no scroll is rolled.
  items::itemDeps().newConditionPetrify.set([] { return nullptr; });
  items::itemDeps().newConditionPoison.set([] { return nullptr; });
  items::itemDeps().newConditionZombieRot.set([] { return nullptr; });
  items::itemDeps().activeMenu.set([] { return nullptr; });
  const std::vector<MonsterType> makers{MonsterType::Human, MonsterType::Goblin, MonsterType::Dwarf};
  const RandomItemType kinds[] = {RandomItemType::Weapon, RandomItemType::Armor, RandomItemType::Potion,
                                  RandomItemType::Ammunition};
  std::string out;
  for (double seed : {1.0, 20261231.0, -77.0}) {
    core::withSeed(seed, [&] {
      out += "seed " + core::formatNumber(seed) + "\n";
      for (int32_t floor = 1; floor <= 5; ++floor) {
        for (RandomItemType kind : kinds) {
          auto item = items::maker::getRandomItemOfType(kind, floor, makers);
          out += std::to_string(floor) + " " + (item ? describe(*item) : std::string("nothing")) + "\n";
        }
        auto sword = items::maker::weapon({WeaponType::LongSword, 1, MonsterType::Human});
        items::makeMagic(*sword, 3);
        out += std::to_string(floor) + " magic " + describe(*sword) + "\n";
        items::Inventory pile;
        // A pile may roll a scroll, which needs the spells: such a pile
        // prints as not made.
        try {
          items::maker::placeItemPileAt(floor, pile);
          out += std::to_string(floor) + " pile";
          for (const auto& i : pile.items) out += " [" + describe(*i) + "]";
          out += "\n";
        } catch (const std::exception& e) {
          out += std::to_string(floor) + " pile not made: " + e.what() + "\n";
        }
      }
    });
  }
  std::fputs(out.c_str(), stdout);
  return 0;
}
