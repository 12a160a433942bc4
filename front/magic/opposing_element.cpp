/*
 * A stateless switch. Starting from Fire it passes through five elements before coming back to
 * Fire, so the relation is not symmetric: Fire gives Water, but Water gives Sky.
 */
#include "magic/opposing_element.h"

namespace magic {

Element opposingElement(Element element) {
  switch (element) {
    case Element::Fire: return Element::Water;
    case Element::Water: return Element::Sky;
    case Element::Sky: return Element::Earth;
    case Element::Earth: return Element::Ice;
    case Element::Ice: return Element::Fire;
    case Element::Death: return Element::Life;
    case Element::Life: return Element::Death;
    case Element::Holy: return Element::Unholy;
    case Element::Unholy: return Element::Holy;
    default: return Element::None;
  }
}

}  // namespace magic
