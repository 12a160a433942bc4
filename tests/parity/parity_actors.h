#pragma once
// What the seeded programs that print creatures share: a bare creature of
// a species on a side, and one line of its hit points, whole and by part.
#include <memory>
#include <string>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "core/numbers.h"

namespace parity {

inline std::shared_ptr<actors::Actor> bare(MonsterType type, bool hero) {
  auto a = actors::newBareActor(*actors::monsterTemplate(type), hero);
  a->setIsPlayerCharacter(hero);
  return a;
}

inline std::string parts(const actors::Actor& a) {
  std::string out = core::formatNumber(a.hp) + " |";
  for (const auto& p : a.body) out += " " + core::formatNumber(p->hp);
  return out;
}

}  // namespace parity
