/*
 * Types keys into a simulated page and shows which side they reached, a modal's controller or the
 * game. open() gives a Recorder to openModal and returns it with the close function, the controls
 * and the pending result. After press(), the Recorder's vectors tell what the modal received,
 * while inventoryPressed() tells what the game saw. SetUp attaches the input and binds it to the
 * modal stack before a test opens a modal.
 */
#pragma once
// A page with the modal root and the game's input bound to the modal stack,
// and a list-modal controller that records what reaches it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "input/actions.h"
#include "input/input_state.h"
#include "input/keymap.h"
#include "menu_fixture.h"
#include "menus/modal_stack.h"
#include "page/document.h"
#include "page/focus.h"
#include "page/sim/document.h"
#include "page/sim/keys.h"

// Controller and view in one, so a single object records keys, row presses and focus calls. Its
// fields are read when each method is called, so a label changed by a test shows at the next
// drawing, not before.
class Recorder : public menus::ViewController, public menus::ModalView {
 public:
  void onKey(menus::ModalKeyEvent& e) override {
    keys.push_back((e.shift ? "Shift+" : "") + e.key);
    if (throwOnKey) throw std::runtime_error("a controller fault");
  }
  void onKeyUp(menus::ModalKeyEvent& e) override { ups.push_back(e.key); }
  void onClose() override { ++closes; }
  bool capturing() override { return capture; }
  menus::ModalArrows arrows() override { return arrowMode; }
  menus::ModalView* view() override { return withView ? this : nullptr; }
  std::string title() override { return titleText; }
  std::optional<std::string> description() override { return descriptionText; }
  std::vector<menus::ModalRow> items() override {
    if (throwOnItems) throw std::runtime_error("the rows could not be made");
    std::vector<menus::ModalRow> out;
    for (size_t i = 0; i < labels.size(); ++i)
      out.push_back({labels[i], false, [this, i] {
                       // The row holds a bare pointer to the Recorder, which must outlive it.
                       // Pressing "third" adds 2 to activated.
                       if (throwOnActivate) throw std::runtime_error("the row could not act");
                       activated.push_back(static_cast<int>(i));
                     }});
    return out;
  }
  std::vector<menus::ModalRow> actions() override {
    std::vector<menus::ModalRow> out;
    for (const auto& a : actionLabels) out.push_back({a, false, [this, a] { activatedActions.push_back(a); }});
    return out;
  }
  std::optional<int32_t> selectedIndex() override { return selected; }
  void focus(int32_t index) override { focused.push_back(index); }

  std::vector<std::string> keys, ups;
  std::vector<int> activated, focused;
  std::vector<std::string> activatedActions;
  int closes = 0;
  bool capture = false, withView = true, throwOnKey = false, throwOnItems = false, throwOnActivate = false;
  menus::ModalArrows arrowMode = menus::ModalArrows::List;
  std::string titleText = "Choose";
  std::optional<std::string> descriptionText;
  std::vector<std::string> labels = {"first", "second", "third"};
  std::vector<std::string> actionLabels;
  std::optional<int32_t> selected;
};

class ModalTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    root = page::sim::addElement("modal-root");
    root.setAttribute("data-game-ui", "");
    input.attach();
    input.update();  // the game's first step
    menus::bindModalInput(&input);
  }

  struct Opened {
    std::shared_ptr<Recorder> recorder;
    std::function<void(int)> close;
    menus::ModalControls controls;
    core::Task<int> result;
  };
  Opened open(std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>()) {
    Opened o;
    o.recorder = recorder;
    // The factory, not the caller, receives the close function and the controls. These shared
    // holders carry them out, and copying them below relies on the factory having run before
    // openModal returns.
    auto close = std::make_shared<std::function<void(int)>>();
    auto controls = std::make_shared<menus::ModalControls>();
    o.result = menus::openModal<int>(
        [recorder, close, controls](std::function<void(int)> c, menus::ModalControls k) {
          *close = c;
          *controls = k;
          return recorder;
        },
        -1);
    o.close = *close;
    o.controls = *controls;
    return o;
  }

  static page::sim::SimKey key(std::string code, std::string value, bool shift = false) {
    page::sim::SimKey k(std::move(code), std::move(value));
    k.shift = shift;
    return k;
  }
  // A key typed where the focus is.
  static void press(const std::string& code, const std::string& value, bool shift = false) {
    page::sim::typeKey(key(code, value, shift));
  }
  std::vector<page::Element> backdrops() const { return root.children(); }
  static page::Element sectionOf(page::Element backdrop) { return backdrop.children().front(); }
  static std::vector<page::Element> buttonsIn(page::Element e) {
    std::vector<page::Element> out;
    for (page::Element c : e.children()) {
      // A button is added before its own children are searched, which gives document order: the
      // rows first, then the actions.
      if (c.tag() == "button") out.push_back(c);
      for (page::Element b : buttonsIn(c)) out.push_back(b);
    }
    return out;
  }
  static int markedIn(page::Element e) {
    // Goes by the attribute's presence, whatever its value, and counts the element passed in as
    // well.
    int n = e.attribute("data-selected") ? 1 : 0;
    for (page::Element c : e.children()) n += markedIn(c);
    return n;
  }
  // The game's view of the step after typing.
  bool inventoryPressed(const std::function<void()>& typing) {
    typing();
    input.update();
    return actions.pressed("explore.inventory");
  }

  page::Element root{0};
  input::InputState input;
  input::Keymap keymap{input::defaultKeymapFile(false)};
  // Built from input and keymap, so it is declared after them: members are initialised in
  // declaration order.
  input::Actions actions{input, keymap};
};
