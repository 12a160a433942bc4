/*
 * Holds the one table of late-bound services for the magic module and classifies the targets of
 * casts. The constructor fills the entries that have defaults, configureMagicDeps lays wired
 * entries over them, and a reset hook swaps in a freshly built table.
 */
#include "magic/magic_deps.h"

#include "combat/combatant.h"
#include "core/global_reset.h"

namespace magic {

ObjectType objectTypeOf(const CastTarget& target) {
  if (const auto* a = std::get_if<ActorPtr>(&target)) return *a ? ObjectType::Actor : ObjectType::None;
  if (const auto* i = std::get_if<ItemPtr>(&target)) return *i ? ObjectType::Item : ObjectType::None;
  // Only the first element decides: a list holding null and then an actor gives None.
  if (const auto* as = std::get_if<ActorList>(&target))
    return !as->empty() && as->front() ? ObjectType::ListActor : ObjectType::None;
  if (const auto* is = std::get_if<ItemList>(&target))
    return !is->empty() && is->front() ? ObjectType::ListItem : ObjectType::None;
  return ObjectType::None;
}

MagicDeps::MagicDeps() {
  getObjectType.set(objectTypeOf);
  playFinalBattleMusic.set([] {});
  newCombatant.set([](const ActorPtr& fighter, int32_t delay, const std::string& battleName) {
    auto c = std::make_shared<combat::Combatant>();
    c->fighter = fighter;
    c->delay = delay;
    c->battleName = battleName;
    return c;
  });
  earnPlagueCard.set([](const ActorPtr&) {});
}

namespace {
MagicDeps& table() {
  static MagicDeps t;
  return t;
}
const core::ResetHook kReset([] { table() = MagicDeps(); });
}  // namespace

MagicDeps& magicDeps() { return table(); }

void configureMagicDeps(const MagicDeps& entries) {
  MagicDeps::forEachEntry(table(), entries, [](auto& into, const auto& from) {
    // Skipping unwired entries keeps a partly filled argument from erasing services wired earlier.
    if (from.wired()) into = from;
  });
}

}  // namespace magic
