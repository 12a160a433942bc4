#pragma once
// What the opener of a list modal hands the modal stack: a controller that
// receives the keys and, for a modal the page shows, a view that describes
// its title, its rows and its row of actions.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "menus/modal_key_event.h"

namespace menus {

// What the arrow keys do in a modal: move between its rows ("list"), or
// change values, so they reach onKey ("values", and "settings" for the
// preferences screen).
enum class ModalArrows { List, Values, Settings };

struct ModalRow {
  std::string label;
  bool disabled = false;
  std::function<void()> activate;
};

class ModalView {
 public:
  virtual ~ModalView() = default;
  virtual std::string title() = 0;
  virtual std::optional<std::string> description() { return std::nullopt; }
  virtual std::vector<ModalRow> items() = 0;
  virtual std::vector<ModalRow> actions() { return {}; }
  // The row to focus when the modal is drawn with focus; nothing: the one
  // focused last.
  virtual std::optional<int32_t> selectedIndex() { return std::nullopt; }
  // The page focused the row at index.
  virtual void focus(int32_t index) { (void)index; }
};

class ViewController {
 public:
  virtual ~ViewController() = default;
  virtual void onKey(ModalKeyEvent& event) = 0;
  // Key releases, heard only while capturing.
  virtual void onKeyUp(ModalKeyEvent& event) { (void)event; }
  virtual void onClose() {}
  // While true every key, and every pad token as itself, goes to onKey.
  virtual bool capturing() { return false; }
  virtual ModalArrows arrows() { return ModalArrows::List; }
  // The view of a modal the page shows; null for one it does not.
  virtual ModalView* view() { return nullptr; }
};

}  // namespace menus
