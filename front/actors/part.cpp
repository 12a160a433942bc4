/*
 * Gives a body part its id, keeps its natural weapon and flag in step, copies it, and builds the
 * texts spoken about it. Describing what a part holds and wears goes through its spoken name,
 * while its condition is worked out apart and looks at the parent first. Ids come from the actor
 * dependencies, so these must be wired before a part is made.
 */
#include "actors/part.h"

#include "actors/actor_deps.h"
#include "text/text.h"

namespace actors {

Part::Part() : id(actorDeps().getNewID()) {}

void Part::setBodyItem(std::shared_ptr<items::Item> item) {
  bodyItem = std::move(item);
  hasBodyWeapon = bodyItem != nullptr;
}

// The copy keeps the original's id, and its parent and connected links still point into the
// original body.
std::shared_ptr<Part> Part::clone() const {
  auto copy = std::make_shared<Part>(*this);
  if (m) copy->m = m->clone();
  return copy;
}

std::string Part::displayName() const {
  if (auto spoken = text::tryText("actors.parts", name)) return *spoken;
  // A grafted part: the longest known part name that ends the name after a
  // blank, spoken with the words before it.
  std::string best;
  for (const std::string& known : text::textKeys("actors.parts")) {
    // The length check leaves room for a blank and at least one position before it, so at - 1
    // stays in range. For "Wolf Left Hand", both "Hand" and "Left Hand" could fit; the longer
    // wins, leaving "Wolf" as the race.
    if (known.size() + 1 > name.size() || known.size() <= best.size()) continue;
    size_t at = name.size() - known.size();
    if (name[at - 1] == ' ' && name.compare(at, known.size(), known) == 0) best = known;
  }
  if (best.empty()) return name;
  std::string race = name.substr(0, name.size() - best.size() - 1);
  return text::text("actors.grafted", {{"race", race}, {"part", text::textOr("actors.parts", best)}});
}

namespace {
const char* lossKey(bool severed, bool broken, bool useless) {
  if (severed) return "actors.partCondition.missing";
  if (broken) return "actors.partCondition.broken";
  if (useless) return "actors.partCondition.mangled";
  return nullptr;
}
}  // namespace

std::string Part::condition() const {
  // A lost parent decides the answer, so a sound hand on a severed arm is reported missing.
  if (auto p = parent.lock())
    if (const char* key = lossKey(p->severed, p->broken, p->useless)) return text::text(key);
  if (const char* key = lossKey(severed, broken, useless)) return text::text(key);
  // Each bound is exclusive: 5 of 10 points gives 0.5, which counts as badly injured.
  double ratio = hp / maxHP;
  if (ratio >= 1) return {};
  if (ratio > 0.7) return text::text("actors.partCondition.slightlyInjured");
  if (ratio > 0.5) return text::text("actors.partCondition.injured");
  if (ratio > 0.3) return text::text("actors.partCondition.badlyInjured");
  return text::text("actors.partCondition.criticallyInjured");
}

std::string Part::describe(const std::function<std::string(const items::Item&)>& itemName) const {
  std::string out;
  std::string part = displayName();
  if (canWield) {
    if (wielding && equipped)
      out += text::text("actors.partDescribe.holding", {{"item", itemName(*equipped)}, {"part", part}});
    else
      out += text::text("actors.partDescribe.holdingNothing", {{"part", part}});
    out += " ";
  }
  if (canWear) {
    out += " ";
    if (wearing && worn)
      out += text::text("actors.partDescribe.wearing", {{"item", itemName(*worn)}, {"part", part}});
    else
      out += text::text("actors.partDescribe.wearingNothing", {{"part", part}});
  }
  return out;
}

}  // namespace actors
