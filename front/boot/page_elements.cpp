/*
 * Climbs from an element through its parents until one carries the class or none is left.
 */
#include "boot/page_elements.h"

namespace boot {

std::optional<page::Element> enclosing(std::string_view id, std::string_view className) {
  for (std::optional<page::Element> e = page::getElementById(id); e; e = e->parent())
    if (e->hasClass(className)) return e;
  return std::nullopt;
}

}  // namespace boot
