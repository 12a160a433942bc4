#pragma once
// Changes to the page made only when they change something: a screen
// reader re-reads a text or a section whose content is written again, even
// with the same value.
#include <string_view>

#include "page/document.h"

namespace ui {

inline void writeText(page::Element e, std::string_view text) {
  if (e.text() != text) e.setText(text);
}

inline void writeHidden(page::Element e, bool hidden) {
  if (e.hidden() != hidden) e.setHidden(hidden);
}

inline void writeAttribute(page::Element e, std::string_view name, std::string_view value) {
  if (e.attribute(name) != value) e.setAttribute(name, value);
}

inline void dropAttribute(page::Element e, std::string_view name) {
  if (e.attribute(name)) e.removeAttribute(name);
}

}  // namespace ui
