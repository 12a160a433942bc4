#pragma once
// The active conditions that bear on an actor in a fight: those whose
// effect lists it, in the tracker's order.
#include <functional>
#include <memory>
#include <vector>

#include "core/enums.h"

namespace actors {
class Actor;
}
namespace magic {
class ConditionMold;
}

namespace combat {

using ConditionList = std::vector<std::shared_ptr<magic::ConditionMold>>;

ConditionList conditionsOn(const actors::Actor& actor);
// The first of them that passes the test, or null.
std::shared_ptr<magic::ConditionMold> firstConditionOn(const actors::Actor& actor,
                                                       const std::function<bool(const magic::ConditionMold&)>& test);
bool effectOn(SpellEffectType type, const actors::Actor& actor);

}  // namespace combat
