#include "magic/magic_wiring.h"

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/death.h"
#include "actors/death_condition.h"
#include "actors/undeath.h"
#include "actors/wounds.h"
#include "actors/monster_template.h"
#include "actors/shape_changer.h"
#include "dungeon/path_finder.h"
#include "magic/lycanthropy.h"
#include "magic/magic_deps.h"
#include "magic/petrify.h"
#include "magic/seams.h"
#include "magic/zombie_rot.h"

namespace magic {

void wireMagicDeps() {
  MagicDeps& deps = magicDeps();
  deps.monsterTemplate.set([](MonsterType type) { return actors::monsterTemplate(type); });
  deps.allMonsterTypes.set([] { return actors::allMonsterTypes(); });
  deps.newActor.set([](const actors::MonsterTemplate& t, bool hero) { return actors::newActor(t, hero); });
  deps.newBareActor.set([](const actors::MonsterTemplate& t, bool hero) { return actors::newBareActor(t, hero); });
  deps.findPath.set([](const std::shared_ptr<dungeon::Dungeon>& floor, const dungeon::Point& from,
                        const dungeon::Point& to) {
    return floor ? dungeon::pathFromStart(*floor, from, to) : std::vector<dungeon::Point>{};
  });
  deps.shapeChanger.set([](const ActorPtr& actor, MonsterType type, double damageScale, double attributesScale,
                           const actors::ShapeChangeOptions& options) {
    return std::make_shared<actors::ShapeChanger>(actor, type, damageScale, attributesScale, options);
  });
}

void wireMagicSeams() {
  Seams& s = seams();
  s.mayTakeDamage.set([](const actors::Actor& a) { return actors::mayTakeDamage(a); });
  s.removeFromDamage.set([](actors::Actor& a, const std::shared_ptr<actors::Part>& p, bool severed) {
    actors::removeFromDamage(a, p, severed);
  });
  s.kill.set([](const std::shared_ptr<actors::Actor>& a) { actors::kill(a); });
  s.recordConditionDeath.set([](actors::Actor& a, const std::shared_ptr<ConditionMold>& c) {
    actors::recordConditionDeath(a, c);
  });
  s.turnIntoUndead.set([](actors::Actor& a, UndeadType kind, bool testOnly) {
    return actors::turnIntoUndead(a.shared_from_this(), kind, testOnly);
  });
}

void wireConditionMakers() {
  actors::ActorDeps& deps = actors::actorDeps();
  deps.newConditionZombieRot.set([]() -> std::shared_ptr<ConditionMold> { return std::make_shared<ConditionZombieRot>(); });
  deps.newConditionLycanthropy.set(
      []() -> std::shared_ptr<ConditionMold> { return std::make_shared<ConditionLycanthropy>(); });
  deps.newConditionPetrify.set([](int32_t turns) -> std::shared_ptr<ConditionMold> {
    auto c = std::make_shared<ConditionPetrify>();
    c->activeTurns = turns;
    return c;
  });
}

}  // namespace magic
