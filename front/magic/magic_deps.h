#pragma once
// The magic module's late-bound services: what spells and conditions need
// of the party, the floors, species, items and battles, filled once by the
// start-up wiring. An entry that was never filled fails with
// "magicDeps.<entry> has not been wired up yet."; four have working
// defaults, said beside them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/later_types.h"
#include "actors/shape_changer.h"
#include "core/enums.h"
#include "core/late_bound.h"
#include "dungeon/point.h"
#include "magic/cast_records.h"

namespace actors {
struct MonsterTemplate;
}  // namespace actors

namespace items {
struct Material;
}

namespace combat {
struct Combatant;
}

namespace magic {

// What a species change adds to the stats of the new species.
struct RaceBonuses {
  double strength = 0, intelligence = 0, creativity = 0, coordination = 0, fortune = 0, speed = 0, hp = 0;
};

// A statue: an identified item of one piece.
struct StatueDetails {
  std::string name;
  double mass = 0;
  double size = 0;
  std::string pieceName;
  std::shared_ptr<items::Material> material;
};

// A weapon asked of the item maker.
struct WeaponRequest {
  ActorPtr creator;
  double quality = 0;
  WeaponType type = WeaponType::None;
};

struct MagicDeps {
  MagicDeps();

  template <typename Signature>
  using Entry = core::LateBound<Signature>;

  Entry<std::shared_ptr<actors::Player>()> getPlayer{"magicDeps", "getPlayer"};
  Entry<std::shared_ptr<dungeon::Dungeon>(int32_t index)> getDungeon{"magicDeps", "getDungeon"};
  // The walking path from start to goal, the start first; empty when they
  // are the same cell or no path exists.
  Entry<std::vector<dungeon::Point>(const std::shared_ptr<dungeon::Dungeon>&, const dungeon::Point& from,
                                   const dungeon::Point& to)>
      findPath{"magicDeps", "findPath"};
  Entry<std::shared_ptr<actors::MonsterTemplate>(MonsterType)> monsterTemplate{"magicDeps", "monsterTemplate"};
  Entry<std::vector<MonsterType>()> allMonsterTypes{"magicDeps", "allMonsterTypes"};
  // Default: what kind of target a cast has (see objectTypeOf).
  Entry<ObjectType(const CastTarget&)> getObjectType{"magicDeps", "getObjectType"};
  Entry<ActorPtr(const actors::MonsterTemplate&, bool playerCharacter)> newActor{"magicDeps", "newActor"};
  Entry<ActorPtr(const actors::MonsterTemplate&, bool playerCharacter)> newBareActor{"magicDeps", "newBareActor"};
  Entry<void(const ActorPtr&, MonsterType, const RaceBonuses&)> changeRace{"magicDeps", "changeRace"};
  Entry<std::shared_ptr<actors::ShapeChanger>(const ActorPtr&, MonsterType, double damageScale,
                                              double attributesScale, const actors::ShapeChangeOptions&)>
      shapeChanger{"magicDeps", "shapeChanger"};
  // The materials the item maker may make things of.
  Entry<std::vector<std::shared_ptr<items::Material>>()> allMaterials{"magicDeps", "allMaterials"};
  Entry<ItemPtr(const StatueDetails&)> makeStatue{"magicDeps", "makeStatue"};
  Entry<ItemPtr(const WeaponRequest&)> itemMakerWeapon{"magicDeps", "itemMakerWeapon"};
  Entry<ItemPtr(const ActorPtr&, const std::vector<std::shared_ptr<items::Inventory>>&)> findCorpse{"magicDeps",
                                                                                                  "findCorpse"};
  // The creature of a corpse item, or nothing.
  Entry<ActorPtr(const ItemPtr&)> corpseCreature{"magicDeps", "corpseCreature"};
  // The items of the party's cell.
  Entry<std::shared_ptr<items::Inventory>()> getPlayerLocationInventory{"magicDeps", "getPlayerLocationInventory"};
  Entry<std::shared_ptr<items::Inventory>(const std::shared_ptr<actors::Player>&)> playerInventory{
      "magicDeps", "playerInventory"};
  Entry<void(const std::shared_ptr<actors::Player>&, const ItemPtr&)> playerItemRemove{"magicDeps",
                                                                                       "playerItemRemove"};
  Entry<void(const std::shared_ptr<actors::Player>&, const ItemPtr&)> playerItemAdd{"magicDeps", "playerItemAdd"};
  // Default: does nothing.
  Entry<void()> playFinalBattleMusic{"magicDeps", "playFinalBattleMusic"};
  // Default: a plain record of the three.
  Entry<std::shared_ptr<combat::Combatant>(const ActorPtr& fighter, int32_t delay, const std::string& battleName)>
      newCombatant{"magicDeps", "newCombatant"};
  // Default: does nothing.
  Entry<void(const ActorPtr&)> earnPlagueCard{"magicDeps", "earnPlagueCard"};

  // Calls fn(a.entry, b.entry) for every entry of two tables, in
  // declaration order.
  template <typename A, typename B, typename Fn>
  static void forEachEntry(A& a, B& b, Fn&& fn) {
    fn(a.getPlayer, b.getPlayer);
    fn(a.getDungeon, b.getDungeon);
    fn(a.findPath, b.findPath);
    fn(a.monsterTemplate, b.monsterTemplate);
    fn(a.allMonsterTypes, b.allMonsterTypes);
    fn(a.getObjectType, b.getObjectType);
    fn(a.newActor, b.newActor);
    fn(a.newBareActor, b.newBareActor);
    fn(a.changeRace, b.changeRace);
    fn(a.shapeChanger, b.shapeChanger);
    fn(a.allMaterials, b.allMaterials);
    fn(a.makeStatue, b.makeStatue);
    fn(a.itemMakerWeapon, b.itemMakerWeapon);
    fn(a.findCorpse, b.findCorpse);
    fn(a.corpseCreature, b.corpseCreature);
    fn(a.getPlayerLocationInventory, b.getPlayerLocationInventory);
    fn(a.playerInventory, b.playerInventory);
    fn(a.playerItemRemove, b.playerItemRemove);
    fn(a.playerItemAdd, b.playerItemAdd);
    fn(a.playFinalBattleMusic, b.playFinalBattleMusic);
    fn(a.newCombatant, b.newCombatant);
    fn(a.earnPlagueCard, b.earnPlagueCard);
  }
};

// The one table; put back to its defaults between tests.
MagicDeps& magicDeps();

// Copies every filled entry of entries into magicDeps; the others stay.
void configureMagicDeps(const MagicDeps& entries);

// Actor, Item, ListActor or ListItem for a present actor, item or a
// non-empty list whose first element is present; None otherwise.
ObjectType objectTypeOf(const CastTarget& target);

}  // namespace magic
