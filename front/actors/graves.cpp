/*
 * Keeps the graves in one function-local static list, shared by reference with callers, and
 * matches bodies to actors by value, not by pointer.
 */
#include "actors/graves.h"

#include <algorithm>

#include "actors/actor.h"
#include "core/global_reset.h"

namespace actors {

namespace {
std::vector<std::shared_ptr<Grave>>& list() {
  static std::vector<std::shared_ptr<Grave>> l;
  return l;
}
const core::ResetHook kReset([] { list().clear(); });
}  // namespace

std::vector<std::shared_ptr<Grave>>& graves() { return list(); }

bool graveHolds(const Grave& grave, const Actor& actor) {
  const Actor* body = grave.body.get();
  return body && body->id == actor.id && body->firstName_ == actor.firstName_ && body->lastName == actor.lastName;
}

void removeGraveOf(const Actor& actor) {
  auto& l = list();
  // Null entries and graves without a body stay, and the remaining graves keep their order.
  l.erase(std::remove_if(l.begin(), l.end(), [&](const auto& g) { return g && graveHolds(*g, actor); }), l.end());
}

}  // namespace actors
