#pragma once
// Types that actors hold but that other subsystems define: items and the
// inventory, natural weapons, conditions and the spell tracker, the death
// record, the party, battles, floors and the runs of the game modes.
// Actors keep them behind pointers (owned: std::shared_ptr; back-links:
// std::weak_ptr), so these declarations are all the actor code needs of
// them.
namespace items {
class Item;
class Inventory;
class BodyWeapon;
class ItemMaker;
}  // namespace items

namespace magic {
class ConditionMold;
class SpellTracker;
}  // namespace magic

namespace combat {
class Encounter;
}  // namespace combat

namespace dungeon {
class Dungeon;
struct Cell;
class DungeonBranch;
class Quest;
class UnlockedList;
class MajorEncounter;
}  // namespace dungeon

namespace modes {
class OublietteRun;
class VelmoundRun;
class ChimeraRecipe;
}  // namespace modes

namespace actors {
class Player;
class DeathCondition;
struct RaisedFromParty;
struct Remains;
}  // namespace actors
