/*
 * Fills the dependency tables with answers from the actor, dungeon and magic code, so that callers
 * reach those functions through the tables. wireMagicDeps covers creatures, floors, paths and
 * changes of shape; wireConditionMakers covers the conditions that actors and items ask for. No
 * creature or condition is made while wiring; that happens when an entry is called.
 */
#include "magic/magic_wiring.h"

#include "abilities/locate_secret.h"
#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "actors/shape_changer.h"
#include "dungeon/floors.h"
#include "dungeon/path_finder.h"
#include "items/item_deps.h"
#include "magic/change_race.h"
#include "magic/lycanthropy.h"
#include "magic/magic_deps.h"
#include "magic/petrify.h"
#include "magic/poison.h"
#include "magic/utility_spells.h"
#include "magic/zombie_rot.h"

namespace magic {

void wireMagicDeps() {
  MagicDeps& deps = magicDeps();
  deps.monsterTemplate.set([](MonsterType type) { return actors::monsterTemplate(type); });
  deps.allMonsterTypes.set([] { return actors::allMonsterTypes(); });
  deps.newActor.set([](const actors::MonsterTemplate& t, bool hero) { return actors::newActor(t, hero); });
  deps.newBareActor.set([](const actors::MonsterTemplate& t, bool hero) { return actors::newBareActor(t, hero); });
  deps.getDungeon.set([](int32_t index) { return dungeon::dungeonFloor(index); });
  deps.findPath.set([](const std::shared_ptr<dungeon::Dungeon>& floor, const dungeon::Point& from,
                        const dungeon::Point& to) {
    // A missing floor gives an empty path, which looks the same to callers as no path.
    return floor ? dungeon::pathFromStart(*floor, from, to) : std::vector<dungeon::Point>{};
  });
  deps.changeRace.set([](const ActorPtr& actor, MonsterType type, const RaceBonuses& bonuses) {
    changeRace(actor, type, bonuses);
  });
  deps.shapeChanger.set([](const ActorPtr& actor, MonsterType type, double damageScale, double attributesScale,
                           const actors::ShapeChangeOptions& options) {
    // Every call makes a new shape changer; none is kept here.
    return std::make_shared<actors::ShapeChanger>(actor, type, damageScale, attributesScale, options);
  });
  // The thief's hunch reveals a secret the way the spell does, for the
  // seeker's party.
  abilities::secretReveal().revealNearest.set([](const std::shared_ptr<dungeon::Dungeon>& floor,
                                                 const ActorPtr& seeker, const std::string& lead) {
    // The seeker is tested before its party is read; without a seeker nothing is revealed and the
    // answer is false.
    return seeker && revealNearestSecret(floor, seeker->party(), lead);
  });
}

void wireConditionMakers() {
  actors::ActorDeps& deps = actors::actorDeps();
  // Each maker returns a new object per call, so turns set on one condition cannot reach another.
  // The spelled-out return type turns the concrete pointer into the base pointer.
  deps.newConditionZombieRot.set([]() -> std::shared_ptr<ConditionMold> { return std::make_shared<ConditionZombieRot>(); });
  deps.newConditionLycanthropy.set(
      []() -> std::shared_ptr<ConditionMold> { return std::make_shared<ConditionLycanthropy>(); });
  deps.newConditionPetrify.set([](int32_t turns) -> std::shared_ptr<ConditionMold> {
    auto c = std::make_shared<ConditionPetrify>();
    // The caller picks the length here, while the item maker below takes no argument and fixes it
    // at 4.
    c->activeTurns = turns;
    return c;
  });
  items::ItemDeps& itemDeps = items::itemDeps();
  itemDeps.newConditionZombieRot.set([]() -> std::shared_ptr<ConditionMold> { return std::make_shared<ConditionZombieRot>(); });
  itemDeps.newConditionPoison.set([]() -> std::shared_ptr<ConditionMold> { return std::make_shared<ConditionPoison>(); });
  itemDeps.newConditionPetrify.set([]() -> std::shared_ptr<ConditionMold> {
    auto c = std::make_shared<ConditionPetrify>();
    c->activeTurns = 4;
    return c;
  });
}

}  // namespace magic
