#pragma once
// Dialogs and full screens over the game. While one is active it has the
// keyboard and the pad: the game's input takes no key presses, selection is
// ignored and pad presses are handed to the topmost active modal. A list
// modal is driven by a controller that receives keys and may describe a
// view the page draws as buttons; a form modal is a panel its opener fills
// with page controls. Each settles its task with the value it is closed
// with, once.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/signal.h"
#include "core/task.h"
#include "menus/view_controller.h"
#include "page/document.h"

namespace input {
class InputState;
}

namespace menus {

// The game input that modals hold off: its enabled flag is on exactly when
// no modal is active. Null unbinds it.
void bindModalInput(input::InputState* input);
// Some modal on the stack is open and not suspended.
bool modalOpen();
// Open modals, suspended ones included.
int32_t openModalCount();
// What the arrows do in the topmost active modal; nothing with none.
std::optional<ModalArrows> activeModalArrows();
// Whether the topmost active modal takes raw keys.
bool activeModalCapturing();
// Hands a pad press to the topmost active modal; false when none is active.
bool deliverToModal(std::string_view padToken);

// What the opener of a list modal may do with it besides closing it.
struct ModalControls {
  // Hides the modal and gives the keys back to the game; it stays open.
  std::function<void()> suspend;
  // Shows it again, with the keys.
  std::function<void()> resume;
  // Draws its view again.
  std::function<void()> refresh;
  std::function<bool()> suspended;
};

// The parts a form modal's opener fills, and how it closes the modal.
template <typename T>
struct FormParts {
  page::Element panel;    // the dialog, its heading in place
  page::Element actions;  // placed after the panel's controls
  int32_t number;         // the dialog's number, for the ids of its controls
  std::function<void(T)> close;
};

namespace detail {

// close() closes the modal and answers true the first time only.
using ListFactory = std::function<std::shared_ptr<ViewController>(std::function<bool()> close, ModalControls)>;
// broken() settles the modal's task when its controller failed.
void openListModal(ListFactory factory, std::function<void()> broken);
using FormBuild = std::function<void(page::Element panel, page::Element actions, int32_t number,
                                     std::function<bool()> close)>;
void openFormModal(std::string title, FormBuild build, std::function<void()> broken);

template <typename T>
struct Outcome {
  core::Signal done;
  std::optional<T> value;
  void settle(T v) {
    if (value) return;
    value = std::move(v);
    done.settle();
  }
};

template <typename T>
core::Task<T> awaitOutcome(std::shared_ptr<Outcome<T>> outcome) {
  core::Signal done = outcome->done;
  co_await done;
  co_return std::move(*outcome->value);
}

}  // namespace detail

// Opens a list modal. The factory gets the close function and the
// controls and returns the controller. A controller that throws is
// reported and its modal closes with whenBroken.
template <typename T>
core::Task<T> openModal(
    std::function<std::shared_ptr<ViewController>(std::function<void(T)> close, ModalControls controls)> factory,
    T whenBroken = T{}) {
  auto outcome = std::make_shared<detail::Outcome<T>>();
  detail::openListModal(
      [factory = std::move(factory), outcome](std::function<bool()> closeModal, ModalControls controls) {
        return factory(
            [outcome, closeModal](T value) {
              if (closeModal()) outcome->settle(std::move(value));
            },
            std::move(controls));
      },
      [outcome, whenBroken] { outcome->settle(whenBroken); });
  return detail::awaitOutcome(outcome);
}

// Opens a form modal titled title; build fills its panel. A build that
// throws is reported and the modal closes with whenBroken.
template <typename T>
core::Task<T> openFormModal(std::string title, std::function<void(FormParts<T>)> build, T whenBroken = T{}) {
  auto outcome = std::make_shared<detail::Outcome<T>>();
  detail::openFormModal(
      std::move(title),
      [build = std::move(build), outcome](page::Element panel, page::Element actions, int32_t number,
                                          std::function<bool()> closeModal) {
        build(FormParts<T>{panel, actions, number, [outcome, closeModal](T value) {
                             if (closeModal()) outcome->settle(std::move(value));
                           }});
      },
      [outcome, whenBroken] { outcome->settle(whenBroken); });
  return detail::awaitOutcome(outcome);
}

}  // namespace menus
