/*
 * Lays out the elements that the tests look up by id, then leaves each test to call
 * startWithInterface, openMenu and frame, in that order. openMenu just hands the menu to the game;
 * its rows reach the page when frame runs a step and renders. The static helpers read the page
 * afresh at each call, while element handles kept by a test may belong to rows since replaced.
 */
#pragma once
// A started game on a page holding the interface's fixed elements, with the
// interface built over it and drawn as the boot draws it after every step.
#include <memory>
#include <string>
#include <vector>

#include "game/game_fixture.h"
#include "menus/menu.h"
#include "page/document.h"
#include "page/sim/document.h"
#include "ui/game_interface.h"

class InterfaceTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    page::Element root = page::sim::addElement("game-interface", "section");
    root.setHidden(true);
    page::Element menu = page::sim::addChildElement(root, "active-menu", "section");
    menu.setAttribute("aria-labelledby", "active-menu-title");
    menu.setHidden(true);
    page::sim::addChildElement(menu, "active-menu-title", "h2");
    page::sim::addChildElement(menu, "active-menu-category", "p").setHidden(true);
    page::sim::addChildElement(menu, "active-menu-items", "ul");
    page::sim::addChildElement(menu, "menu-actions", "div");
    page::Element commands = page::sim::addChildElement(root, "game-commands", "section");
    commands.setAttribute("aria-labelledby", "game-commands-title");
    commands.setHidden(true);
    page::sim::addChildElement(commands, "game-commands-title", "h2");
    page::sim::addChildElement(commands, "game-command-items", "div");
  }
  void TearDown() override {
    // The interface was built over *game, so it is destroyed before the base class takes down its
    // own part.
    ui.reset();
    GameTest::TearDown();
  }

  void startWithInterface(game::GameOptions options = {}) {
    started(std::move(options));
    // Both callbacks capture the fixture and read its flags when called, so a test can change
    // firstPerson between frames. Until this line runs ui is null and frame must not be called.
    ui = std::make_unique<ui::GameInterface>(*game, [this] { return firstPerson; }, [this] { return touchPlay; });
  }
  // A step of the boot's loop: the game, then the interface.
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      step();
      ui->render();
    }
  }
  // An open menu made active, with rows of those names.
  std::shared_ptr<menus::Menu> openMenu(const std::vector<std::string>& names, MenuType type = MenuType::Inventory) {
    std::vector<menus::MenuItem> items;
    for (size_t i = 0; i < names.size(); ++i) {
      menus::MenuItem item;
      item.name = names[i];
      // The id equals the row's index, so rows with the same or an empty name can still be told
      // apart.
      item.id = static_cast<int32_t>(i);
      items.push_back(item);
    }
    auto menu = std::make_shared<menus::Menu>(std::move(items), type);
    menu->active = true;
    game->setActiveMenu(menu);
    return menu;
  }

  // The result is dereferenced without a check, so the id must be one that is on the page.
  static page::Element element(const char* id) { return *page::getElementById(id); }
  // The menu's row buttons, in order.
  static std::vector<page::Element> rowButtons() {
    std::vector<page::Element> out;
    // Each list item holds its button as the first child; at(0) throws if an item has none.
    for (page::Element li : element("active-menu-items").children()) out.push_back(li.children().at(0));
    return out;
  }
  static std::vector<page::Element> buttonsOf(const char* id) { return element(id).children(); }
  static std::vector<std::string> labels(const std::vector<page::Element>& buttons) {
    std::vector<std::string> out;
    for (const page::Element& b : buttons) out.push_back(b.text());
    return out;
  }
  static std::vector<std::string> texts(const std::vector<const char*>& keys) {
    std::vector<std::string> out;
    for (const char* k : keys) out.push_back(text::text(k));
    return out;
  }

  bool firstPerson = false;
  bool touchPlay = false;
  std::unique_ptr<ui::GameInterface> ui;
};
