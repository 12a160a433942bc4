#include "magic/ability_factory.h"

#include "abilities/shape_change.h"
#include "actors/ability_classes.h"
#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "game/save_classes.h"
#include "magic/ability_mold.h"

#include <stdexcept>
#include <string>

namespace magic {
namespace {

// The id tables name every ability class the game will have; one whose
// class has not joined the saved classes yet teaches nothing rather than
// stopping the making of a hero or a foe.
std::shared_ptr<AbilityMold> madeIfBuilt(const std::string& cls) {
  try {
    return abilityClassNamed(cls);
  } catch (const std::invalid_argument&) {
    return nullptr;
  }
}

}  // namespace

std::shared_ptr<AbilityMold> abilityClassNamed(std::string_view name) { return game::newAbilityOfClass(name); }

std::shared_ptr<AbilityMold> createAbility(AbilityId id, const std::shared_ptr<actors::Actor>& host) {
  const auto& table = actors::abilityClassForId();
  auto found = table.find(id);
  if (found == table.end()) return nullptr;
  std::shared_ptr<AbilityMold> made = madeIfBuilt(found->second.cls);
  if (!made) return nullptr;
  switch (found->second.holding) {
    case actors::AbilityHolding::Caster:
      made->setCaster(host);
      break;
    case actors::AbilityHolding::Host:
      made->host = host;
      break;
    case actors::AbilityHolding::None:
      break;
  }
  made->abilityID = id;
  return made;
}

std::shared_ptr<AbilityMold> createRacialAbility(AbilityId id, MonsterType species) {
  const auto& table = actors::racialAbilityClassForId();
  auto found = table.find(id);
  if (found == table.end()) return nullptr;
  std::shared_ptr<AbilityMold> made = madeIfBuilt(found->second.cls);
  if (!made) return nullptr;
  made->abilityID = id;
  made->racial = true;
  // A ratkin's unstable form makes it a wererat.
  if (auto* form = dynamic_cast<abilities::AbilityShapeChangePassive*>(made.get()); form && species == MonsterType::Ratkin)
    form->changeTo = MonsterType::Wererat;
  return made;
}

void wireAbilityFactory() {
  actors::ActorDeps& deps = actors::actorDeps();
  deps.createAbility.set([](AbilityId id, const std::shared_ptr<actors::Actor>& host) { return createAbility(id, host); });
  deps.createRacialAbility.set([](AbilityId id, MonsterType species) { return createRacialAbility(id, species); });
}

}  // namespace magic
