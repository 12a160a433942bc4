#pragma once
// What the examine key says about the selection of an open menu, by the
// menu's type; types without an entry say nothing.
namespace menus {

class MenuController;

void examineMenu(MenuController& c);

}  // namespace menus
