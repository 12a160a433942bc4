/*
 * Tells the interface whether the focus is unclaimed and which category action, if any, a key
 * event is bound to.
 */
#include "ui/interface_elements.h"

#include <string>

#include "game/game.h"
#include "input/key_names.h"
#include "page/focus.h"

namespace ui {

bool focusOnBody() {
  std::optional<page::Element> active = page::activeElement();
  return !active || *active == page::documentBody();
}

std::optional<std::string_view> categoryAction(const game::Game& game, const page::KeyEvent& e) {
  // Without a keymap, or for a key with no name, no action matches.
  if (!game.keymap) return std::nullopt;
  std::optional<std::string> name = input::keyNameOf(e);
  if (!name) return std::nullopt;
  input::Modifiers held;
  held.ctrl = e.ctrl;
  held.alt = e.alt;
  held.shift = e.shift;
  // The next category is tried first and wins if one key is bound to both.
  for (std::string_view action : {std::string_view("menu.nextCategory"), std::string_view("menu.previousCategory")})
    if (game.keymap->matchesEvent(action, *name, held)) return action;
  return std::nullopt;
}

bool isCategoryKey(const game::Game& game, const page::KeyEvent& e) { return categoryAction(game, e).has_value(); }

}  // namespace ui
