#pragma once
// The item maker's work that both maker benchmarks time: the modules set
// up as the game does, with the real maker, a party of four with their
// staves, and thirty rolled weapons and garments in a menu.
#include <memory>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "core/random.h"
#include "items/item_deps.h"
#include "items/item_wiring.h"
#include "items/maker.h"
#include "items/recipe_item_maker.h"
#include "items/wear_advice.h"
#include "menus/menu.h"

namespace bench {

struct MakerWork {
  std::shared_ptr<actors::Player> player;
  menus::Menu menu;
  std::vector<items::ItemPtr> held;  // the menu holds its items weakly
};

inline void setUpMaker() {
  actors::loadActorTables();
  actors::wireActorDeps();
  items::loadItemTables();
  items::wireItemDeps();
  items::wireItemMaker();
  // No condition takes hold: the conditions are not part of this measure.
  items::itemDeps().newConditionPetrify.set([] { return nullptr; });
  items::itemDeps().newConditionPoison.set([] { return nullptr; });
  items::itemDeps().newConditionZombieRot.set([] { return nullptr; });
  items::itemDeps().activeMenu.set([] { return nullptr; });
}

inline items::ItemPtr weaponRecipe(double seed) {
  return core::withSeed(seed, [] { return items::maker::weapon({WeaponType::LongSword, 1, MonsterType::Human}); });
}

// Twenty rolls of weapons, armour, potions and ammunition for floor 3.
inline size_t twentyRolls(double seed) {
  const RandomItemType kinds[] = {RandomItemType::Weapon, RandomItemType::Armor, RandomItemType::Potion,
                                  RandomItemType::Ammunition};
  size_t made = 0;
  core::withSeed(seed, [&] {
    for (int32_t i = 0; i < 20; ++i)
      if (items::maker::getRandomItemOfType(kinds[i % 4], 3)) ++made;
  });
  return made;
}

inline MakerWork setUpMakerWork() {
  setUpMaker();
  MakerWork w;
  w.player = actors::newPlayer();
  core::withSeed(5, [&] {
    for (int32_t h = 0; h < 4; ++h) {
      auto hero = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true);
      hero->setIsPlayerCharacter(true);
      hero->controlledBy = w.player;
      w.player->hero.push_back(hero);
      hero->outfitForJob(JobType::Fighter);
    }
    for (int32_t i = 0; i < 30; ++i) {
      auto item = items::maker::getRandomItemOfType(i % 2 ? RandomItemType::Weapon : RandomItemType::Armor, 3);
      menus::MenuItem row;
      row.element = menus::MenuPayload::object(item);
      w.menu.items.push_back(row);
      w.held.push_back(item);
    }
  });
  return w;
}

}  // namespace bench
