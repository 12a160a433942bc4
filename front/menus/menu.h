#pragma once
// A menu: a typed list of rows with a wrapping selection, optional
// categories, the menu it was opened from, and the flags that say whether
// it may be cancelled, whether Escape goes back, and whether its speech is
// held. Menus are built fresh by their builders and never saved.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "menus/menu_payload.h"

namespace menus {

struct MenuItem {
  std::string name;  // spoken and shown
  // The builder's choice: the row's position, or a command code that the
  // select handler switches on.
  int32_t id = 0;
  MenuPayload element;
  std::optional<std::string> previewCue;  // played after the name is spoken
  int32_t previewCount = 0;               // plays of the preview; 0: none
  std::optional<double> previewSizePitch;
  // Tells rows apart when a flow must know whether the row it began with
  // is still the one selected; copies of a row are the same row.
  uint64_t serial = nextSerial();

  static uint64_t nextSerial();
};

struct MenuCategory {
  int32_t id = 0;    // what the builder filters by
  std::string name;  // spoken when the category is entered
};

class Menu {
 public:
  explicit Menu(std::vector<MenuItem> items = {}, MenuType type = MenuType::None);

  // One row per element: named by label(element), numbered by position,
  // carrying the element.
  template <typename T, typename Label>
  static std::shared_ptr<Menu> fromList(const std::vector<T>& list, Label label, MenuType type = MenuType::None) {
    std::vector<MenuItem> items;
    items.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      MenuItem item;
      item.name = label(list[i]);
      item.id = static_cast<int32_t>(i);
      item.element = MenuPayload::of(list[i]);
      items.push_back(std::move(item));
    }
    return std::make_shared<Menu>(std::move(items), type);
  }

  // The fields in their order.
  int32_t id = -1;  // a hero's battle menu carries the hero's actor id
  int32_t categoryId = 0;
  int32_t categories = 1;
  MenuType type = MenuType::None;
  std::vector<MenuCategory> categoryList;
  std::vector<MenuItem> items;

 private:
  int32_t selection_ = 0;

 public:
  bool active = false;      // the menu is open
  bool changed = false;     // the selection or the rows changed and are to be spoken
  bool repeatName = false;  // speak name before the selection, once per opening
  bool spoken = false;      // name has been spoken for this opening
  std::shared_ptr<Menu> previousMenu;  // where a return goes
  bool canCancel = true;
  bool returnToPrevious = true;
  bool wait = false;     // selection and speech are held
  bool waitOne = false;  // speech is held for one step
  bool placeholder = false;
  bool hasCategories = false;
  std::string name;
  int32_t spellMenuStage = 0;

  int32_t selection() const { return selection_; }
  // Past the last row wraps to the first, below the first to the last; an
  // empty menu keeps 0 (or -1 after a step backwards).
  void setSelection(int32_t value);
  void step(int32_t by) { setSelection(selection_ + by); }

  // The selected row, or null.
  const MenuItem* current() const;
  MenuItem* current();
  std::string getSelectionName() const;     // "" without a selected row
  MenuPayload getSelectionObject() const;   // empty without one
  int32_t getSelectionId() const;           // -1 without one

  // Removes the row at index and numbers every row by its new position.
  // A menu left empty closes; otherwise a selection past the end moves to
  // the last row and the menu is to be spoken again.
  void removeSelection(int32_t index);
  // The same, keeping every row's id: for menus whose ids are command codes.
  void removeItemKeepingIds(int32_t index);
  void addSelection(MenuItem item);

 private:
  bool removeAt(int32_t index);
};

}  // namespace menus
