/*
 * Keeps a menu's selected index in line with its rows. setSelection wraps it, removal pulls it
 * back from past the end, and current() checks it against the row count before the getters read a
 * row, which is why they can answer for an empty menu.
 */
#include "menus/menu.h"

namespace menus {

uint64_t MenuItem::nextSerial() {
  static uint64_t next = 0;
  return ++next;
}

Menu::Menu(std::vector<MenuItem> rows, MenuType menuType) : type(menuType), items(std::move(rows)) {}

void Menu::setSelection(int32_t value) {
  int32_t last = static_cast<int32_t>(items.size()) - 1;
  // With three rows, 3 wraps to 0 and -1 wraps to 2.
  if (value > last) {
    selection_ = 0;
  } else if (value < 0) {
    selection_ = last;
  } else {
    selection_ = value;
  }
}

const MenuItem* Menu::current() const {
  if (selection_ < 0 || selection_ >= static_cast<int32_t>(items.size())) return nullptr;
  return &items[static_cast<size_t>(selection_)];
}

// Reuses the const version's range check; casting const away is allowed because this object was
// not const on entry.
MenuItem* Menu::current() { return const_cast<MenuItem*>(static_cast<const Menu*>(this)->current()); }

std::string Menu::getSelectionName() const {
  const MenuItem* item = current();
  return item ? item->name : std::string();
}

MenuPayload Menu::getSelectionObject() const {
  const MenuItem* item = current();
  return item ? item->element : MenuPayload();
}

int32_t Menu::getSelectionId() const {
  const MenuItem* item = current();
  return item ? item->id : -1;
}

bool Menu::removeAt(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(items.size())) return false;
  items.erase(items.begin() + index);
  if (items.empty()) {
    active = false;
    return true;
  }
  int32_t last = static_cast<int32_t>(items.size()) - 1;
  if (selection_ > last) selection_ = last;
  changed = true;
  return true;
}

void Menu::removeSelection(int32_t index) {
  if (!removeAt(index)) return;
  for (size_t i = 0; i < items.size(); ++i) items[i].id = static_cast<int32_t>(i);
}

void Menu::removeItemKeepingIds(int32_t index) { removeAt(index); }

void Menu::addSelection(MenuItem item) { items.push_back(std::move(item)); }

}  // namespace menus
