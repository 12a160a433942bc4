#pragma once
// The element each element is weak against, for elemental damage.
#include "core/enums.h"

namespace magic {

// Fire to Water, Water to Sky, Sky to Earth, Earth to Ice, Ice to Fire;
// Death and Life, Holy and Unholy each other's; any other None.
Element opposingElement(Element element);

}  // namespace magic
