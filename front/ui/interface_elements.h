#pragma once
// The page's fixed elements of the game interface, and the small questions
// about the page and the keys that its parts share.
#include <optional>
#include <string_view>

#include "page/document.h"
#include "page/keys.h"

namespace game {
class Game;
}

namespace ui {

inline constexpr std::string_view kInterfaceSection = "game-interface";
inline constexpr std::string_view kMenuSection = "active-menu";
inline constexpr std::string_view kMenuTitle = "active-menu-title";
inline constexpr std::string_view kMenuCategory = "active-menu-category";
inline constexpr std::string_view kMenuItems = "active-menu-items";
inline constexpr std::string_view kMenuActions = "menu-actions";
inline constexpr std::string_view kCommandSection = "game-commands";
inline constexpr std::string_view kCommandItems = "game-command-items";

inline std::optional<page::Element> pageElement(std::string_view id) { return page::getElementById(id); }

// Nothing on the page has the focus but the page itself.
bool focusOnBody();
// The key is bound to a category action of the menus.
bool isCategoryKey(const game::Game& game, const page::KeyEvent& e);
// Which category action the key is bound to, or nothing.
std::optional<std::string_view> categoryAction(const game::Game& game, const page::KeyEvent& e);

}  // namespace ui
