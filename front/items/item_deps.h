#pragma once
// The item module's late-bound services: the party, its cell, the open
// menu, species, spells, conditions and floors, filled by the start-up
// wiring. isSpentAmmo answers false until filled; every other entry fails
// with "itemDeps.<entry> has not been wired up yet." until filled.
#include <memory>
#include <vector>

#include "actors/later_types.h"
#include "core/enums.h"
#include "core/late_bound.h"
#include "items/argument_records.h"

namespace actors {
class Actor;
struct MonsterTemplate;
}  // namespace actors

namespace menus {
class Menu;
}

namespace magic {
class AbilityMold;
}

namespace dungeon {
class Dungeon;
struct Cell;
struct FreeCellOptions;
}  // namespace dungeon

namespace items {

class Item;
class Inventory;

struct ItemDeps {
  ItemDeps();

  template <typename Signature>
  using Entry = core::LateBound<Signature>;

  // The first player, or null before there is one.
  Entry<std::shared_ptr<actors::Player>()> getPlayer{"itemDeps", "getPlayer"};
  // The ground of the party's cell on the current floor.
  Entry<std::shared_ptr<Inventory>()> getPlayerLocationInventory{"itemDeps", "getPlayerLocationInventory"};
  // The open menu, or null; item names carry their quality word only while
  // there is one.
  Entry<std::shared_ptr<menus::Menu>()> activeMenu{"itemDeps", "activeMenu"};
  Entry<std::shared_ptr<actors::MonsterTemplate>(MonsterType)> monsterTemplate{"itemDeps", "monsterTemplate"};
  Entry<std::vector<MonsterType>()> allMonsterTypes{"itemDeps", "allMonsterTypes"};
  Entry<std::vector<std::shared_ptr<magic::AbilityMold>>()> allMagic{"itemDeps", "allMagic"};
  Entry<magic::SpellTracker*()> spellTracker{"itemDeps", "spellTracker"};
  Entry<std::shared_ptr<dungeon::UnlockedList>()> unlockedList{"itemDeps", "unlockedList"};
  Entry<std::shared_ptr<magic::ConditionMold>()> newConditionZombieRot{"itemDeps", "newConditionZombieRot"};
  Entry<std::shared_ptr<magic::ConditionMold>()> newConditionPoison{"itemDeps", "newConditionPoison"};
  // A petrification of 4 turns.
  Entry<std::shared_ptr<magic::ConditionMold>()> newConditionPetrify{"itemDeps", "newConditionPetrify"};
  Entry<std::shared_ptr<magic::AbilityMold>(const std::shared_ptr<actors::Actor>& caster)> newMagicHarm{
      "itemDeps", "newMagicHarm"};
  Entry<std::shared_ptr<dungeon::Cell>(dungeon::Dungeon& floor, const dungeon::FreeCellOptions& options)>
      getRandomFreeCell{"itemDeps", "getRandomFreeCell"};
  Entry<bool(const ItemTarget& value)> isActor{"itemDeps", "isActor"};
  // Default: false.
  Entry<bool(const Item&)> isSpentAmmo{"itemDeps", "isSpentAmmo"};
};

// The one table; put back to its defaults between tests.
ItemDeps& itemDeps();

}  // namespace items
