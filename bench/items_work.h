#pragma once
// The item work both item benchmarks time: naming a hundred weapons, armour
// and stacks as an open menu shows them, combining a two-hundred-item
// inventory, and describing a weapon. Made once per program, seeded.
#include <cstdint>
#include <memory>
#include <string>

#include "actors/actor_wiring.h"
#include "core/enums.h"
#include "core/random.h"
#include "items/inventory.h"
#include "items/item_deps.h"
#include "items/item_wiring.h"
#include "menus/menu.h"
#include "../tests/support/test_item_maker.h"

namespace bench {

struct ItemsWork {
  items::ItemList hundred;
  items::ItemList twoHundred;
  items::ItemPtr sword;
};

inline items::ItemPtr potionStack(StackType kind, int32_t count, bool brewed) {
  auto item = std::make_shared<items::Item>();
  auto piece = std::make_shared<items::Piece>();
  piece->m = items::materialOf(MaterialType::Quartz);
  piece->name = "flask";
  piece->craftsmanship = 1;
  item->body.push_back(piece);
  item->setName("Potion");
  item->type = ItemType::Expendible;
  item->stackType = kind;
  item->stackable = true;
  item->inStack = count;
  item->alchemistMade = brewed;
  item->parameters.craftsmanship = 1;
  return item;
}

// Sets the modules up as the game does, with a menu open (names carry their
// quality word only then), and makes the items.
inline ItemsWork setUpItemsWork() {
  actors::loadActorTables();
  actors::wireActorDeps();
  items::loadItemTables();
  items::wireItemDeps();
  auto maker = TestItemMaker::install();
  auto menu = std::make_shared<menus::Menu>();
  items::itemDeps().activeMenu.set([menu] { return menu; });

  const WeaponType weapons[] = {WeaponType::Sword, WeaponType::Dagger, WeaponType::GreatSword, WeaponType::ShortBow,
                                WeaponType::Arrow};
  const StackType kinds[] = {StackType::HealingPotion, StackType::ScrollIdentify, StackType::HealingPotion};
  ItemsWork w;
  core::withSeed(7, [&] {
    for (int32_t i = 0; i < 200; ++i) {
      items::ItemPtr item;
      if (i % 3 == 0) {
        item = potionStack(kinds[(i / 3) % 3], 1 + i % 4, i % 7 == 0);
      } else {
        item = maker->weapon({weapons[i % 5], 0.3 + 0.1 * (i % 12), MonsterType::Human});
        if (item->type == ItemType::Ammunition) item->element = i % 2 ? Element::Fire : Element::None;
        if (i % 11 == 0) item->lockDifficulty = 1;
      }
      if (i < 100) w.hundred.push_back(item);
      w.twoHundred.push_back(item);
    }
    w.sword = maker->weapon({WeaponType::Sword, 1.2, MonsterType::Dwarf});
  });
  return w;
}

// Fresh copies of the list to combine (combining changes the counts).
inline items::ItemList copiesOf(const items::ItemList& list) {
  items::ItemList out;
  out.reserve(list.size());
  for (const auto& i : list) out.push_back(i->copy());
  return out;
}

}  // namespace bench
