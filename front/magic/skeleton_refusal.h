#pragma once
// Why a corpse's bones cannot be raised as a skeleton, if they cannot.
#include <optional>
#include <string>

namespace actors {
class Actor;
}

namespace magic {

// Nothing when the bones can rise; else "noBones" (the creature has none),
// "tooBattered" (a hero's bones, unless the party raises them and one part
// is whole; other bones that could not become a skeleton) or "tooWilful"
// (a boss or a major encounter's champion).
std::optional<std::string> skeletonRefusal(actors::Actor& corpse, bool byPlayer = false);
// The refusal spoken about the corpse; any word but noBones and tooWilful
// reads as tooBattered.
std::string skeletonRefusalText(const std::string& word, const std::string& corpseName);

}  // namespace magic
