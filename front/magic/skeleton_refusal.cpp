/*
 * Decides whether a corpse may be raised and words the refusal. The tests run in the order bones,
 * condition, rank and stop at the first failure, so a boss without bones reads as noBones, not
 * tooWilful.
 */
#include "magic/skeleton_refusal.h"

#include <algorithm>

#include "actors/actor.h"
#include "magic/seams.h"
#include "text/text.h"

namespace magic {

std::optional<std::string> skeletonRefusal(actors::Actor& corpse, bool byPlayer) {
  if (!corpse.hasBones) return "noBones";
  // Heroes are judged by their parts, and one that is neither useless nor severed is enough.
  // Others go through turnIntoUndead with testOnly set, so that asking does not transform the
  // corpse.
  if (corpse.isPlayerCharacter()) {
    bool whole = std::any_of(corpse.body.begin(), corpse.body.end(),
                             [](const auto& p) { return p && !p->useless && !p->severed; });
    if (!byPlayer || !whole) return "tooBattered";
  } else if (!seams().turnIntoUndead(corpse, UndeadType::Skeleton, true)) {
    return "tooBattered";
  }
  if (corpse.challenge == ChallengeType::Boss || corpse.challenge == ChallengeType::MajorEncounter) return "tooWilful";
  return std::nullopt;
}

std::string skeletonRefusalText(const std::string& word, const std::string& corpseName) {
  const char* key = word == "noBones"     ? "magic.spells.summonSkeleton.noBones"
                    : word == "tooWilful" ? "magic.spells.summonSkeleton.tooWilful"
                                          : "magic.spells.summonSkeleton.tooBattered";
  return text::text(key, {{"corpse", corpseName}});
}

}  // namespace magic
