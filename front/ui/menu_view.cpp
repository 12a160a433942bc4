// The active menu as a titled list of buttons: built when the menu or its
// rows change, and otherwise only its selection moved.
#include <string>

#include "game/game.h"
#include "menus/navigation.h"
#include "page/element_events.h"
#include "menus/modal_stack.h"
#include "page/focus.h"
#include "text/text.h"
#include "ui/game_interface.h"
#include "ui/interface_elements.h"
#include "ui/page_writes.h"

namespace ui {
namespace {

std::string categoryLine(const menus::Menu& menu) {
  // Categories are counted from 0 and shown from 1, so id 2 of 5 reads as number 3. An id outside
  // the list, or a category without a name, falls back to the text with the number alone.
  int32_t number = menu.categoryId + 1;
  std::string name;
  if (menu.categoryId >= 0 && menu.categoryId < static_cast<int32_t>(menu.categoryList.size()))
    name = menu.categoryList[static_cast<size_t>(menu.categoryId)].name;
  if (name.empty()) return text::text("view.menu.categoryNumber", {{"number", number}, {"total", menu.categories}});
  return text::text("view.menu.category", {{"name", name}, {"number", number}, {"total", menu.categories}});
}

}  // namespace

void GameInterface::renderMenu(bool rebuild) {
  auto menuSection = pageElement(kMenuSection);
  auto list = pageElement(kMenuItems);
  auto actions = pageElement(kMenuActions);
  if (!menuSection || !list || !actions) return;
  // A copy, so the menu stays alive to the end of this call even if the game replaces its active
  // one.
  const std::shared_ptr<menus::Menu> menu = game_.activeMenu();
  // 1.
  writeHidden(*menuSection, false);
  if (auto commands = pageElement(kCommandSection)) writeHidden(*commands, true);
  if (auto title = pageElement(kMenuTitle)) writeText(*title, menuName());
  // 2.
  if (auto category = pageElement(kMenuCategory)) {
    // The text is written before the line is revealed, so an old category does not show first.
    if (menu->hasCategories) writeText(*category, categoryLine(*menu));
    writeHidden(*category, !menu->hasCategories);
  }
  // 3.
  if (rebuild) {
    clearList(*list);
    // Goes together with clearList(), which has just released the elements these handles refer to.
    itemButtons_.clear();
    std::weak_ptr<menus::Menu> weak = menu;
    for (size_t i = 0; i < menu->items.size(); ++i) {
      int32_t index = static_cast<int32_t>(i);
      const std::string& name = menu->items[i].name;
      page::Element entry = page::createElement("li");
      page::Element button = page::createElement("button");
      button.setAttribute("type", "button");
      // A row without a name still needs something to read: the first becomes option 1.
      button.setText(name.empty() ? text::text("view.menu.option", {{"number", index + 1}}) : name);
      entry.append(button);
      list->append(entry);
      page::addClickListener(button, [this, weak, index](page::Element) {
        std::shared_ptr<menus::Menu> m = weak.lock();
        if (stale(m)) return;
        // The row is selected first because the injected key acts on whatever is selected when the
        // next step handles it.
        game_.menuDriver.select(index);
        game_.actions->pushKey("system.select");
      });
      page::addFocusListener(button, [this, weak, index](page::Element) {
        std::shared_ptr<menus::Menu> m = weak.lock();
        if (stale(m)) return;
        game_.menuDriver.select(index);
        // Focus has already arrived here, by Tab or by pointer, so the marks are updated without
        // moving it again.
        syncSelection(false);
      });
      page::addElementKeyDownListener(
          button, [this, weak](const page::KeyEvent& e, page::KeyDecision& d) { itemKey(weak, e, d); });
      itemButtons_.push_back(button);
    }
    clearList(*actions);
    // The row shares the list's test: its buttons are live only while this menu is the active one.
    fillButtons(*actions, menuActions(), [this, weak] { return !stale(weak.lock()); });
  }
  // 4.
  if (rebuild || menu->selection() != lastSelection_) {
    syncSelection(true);
  } else {
    focusSectionWhenOnBody(kMenuSection);
  }
}

// On a menu's button: the category keys, then the aim of a target menu,
// then the arrows, Home and End. What is handled here reaches neither the
// page nor the game's own key handling.
void GameInterface::itemKey(const std::weak_ptr<menus::Menu>& weak, const page::KeyEvent& e, page::KeyDecision& d) {
  std::shared_ptr<menus::Menu> menu = weak.lock();
  if (stale(menu)) return;
  bool handled = false;
  if (menu->hasCategories) {
    if (auto action = categoryAction(game_, e)) {
      game_.actions->pushKey(*action);
      handled = true;
    }
  }
  // In a target menu left and right aim west and east; in other menus they fall through and step
  // like up and down.
  bool sideways = e.key == "ArrowLeft" || e.key == "ArrowRight";
  if (!handled && sideways && menus::isTargetMenu(*menu)) {
    menus::moveKey(game_.menuContext(), e.key == "ArrowLeft" ? Direction::West : Direction::East);
    handled = true;
  }
  int32_t rows = static_cast<int32_t>(menu->items.size());
  if (!handled && rows > 0) {
    int32_t at = menu->selection();
    int32_t target = -1;
    if (e.key == "ArrowDown" || e.key == "ArrowRight") target = (at + 1) % rows;
    // The remainder of a negative number is negative in C++, hence the second addition: from row 0
    // of 4, (-1 + 4) % 4 is 3, the last row. Down from row 3 wraps to 0.
    if (e.key == "ArrowUp" || e.key == "ArrowLeft") target = ((at - 1) % rows + rows) % rows;
    if (e.key == "Home") target = 0;
    if (e.key == "End") target = rows - 1;
    if (target >= 0) {
      game_.menuDriver.select(target);
      syncSelection(true);
      handled = true;
    }
  }
  // A key not used here passes on to the page and the game.
  if (handled) {
    d.preventDefault = true;
    d.stopPropagation = true;
  }
}

void GameInterface::syncSelection(bool moveFocus) {
  // A question open over the game keeps the focus in its field.
  if (menus::modalOpen()) moveFocus = false;
  const std::shared_ptr<menus::Menu>& menu = game_.activeMenu();
  int32_t selection = menu->selection();
  // Worked out before the focus moves: the row's focus listener can call this method again and
  // overwrite lastSelection_.
  bool changed = selection != lastSelection_;
  for (size_t i = 0; i < itemButtons_.size(); ++i) {
    bool chosen = static_cast<int32_t>(i) == selection;
    writeAttribute(itemButtons_[i], "data-selected", chosen ? "true" : "false");
    // Only the chosen row is in the Tab order, so Tab leaves the list in one press and the arrows
    // move within it.
    writeAttribute(itemButtons_[i], "tabindex", chosen ? "0" : "-1");
  }
  // A selection outside the buttons, such as -1, marks no row and scrolls nothing.
  if (selection >= 0 && selection < static_cast<int32_t>(itemButtons_.size())) {
    page::Element chosen = itemButtons_[static_cast<size_t>(selection)];
    if (moveFocus && !directSpeech_) page::focusElement(chosen, false);
    bool inView = directSpeech_ || (keepSelectionInView_ && keepSelectionInView_());
    // Scrolling is for players who need the row brought into view, and only when it moved or the
    // focus was asked for.
    if ((moveFocus || changed) && inView) page::scrollIntoView(chosen);
  }
  lastSelection_ = selection;
  // In direct speech the game's own speech reads the menu: the focus stays
  // on the section, never on a row the screen reader would read again.
  if (moveFocus && directSpeech_)
    if (auto section = pageElement(kMenuSection)) page::focusElement(*section, false);
}

}  // namespace ui
