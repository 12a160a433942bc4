#pragma once
// Internal to the modal stack: one open modal, the stack, and the pieces
// the stack's files share.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menus/modal_key_event.h"
#include "menus/modal_stack.h"
#include "menus/view_controller.h"
#include "page/clock.h"
#include "page/document.h"
#include "page/element_events.h"
#include "page/keys.h"

namespace menus::detail {

struct ModalEntry {
  int32_t number = 0;
  bool form = false;
  bool closed = false;
  bool isSuspended = false;
  bool direct = false;  // direct play: no page structure
  std::shared_ptr<ViewController> controller;  // a list modal's
  std::function<void()> broken;
  std::optional<page::Element> returnFocus;

  // The page structure (none in direct play or without a view).
  std::optional<page::Element> backdrop, section, heading, description, list, actions;
  std::vector<page::Element> rowButtons, actionButtons;
  std::vector<ModalRow> rows, actionRows;  // as last drawn
  std::string title;
  std::optional<std::string> descriptionText;
  int32_t recorded = 0;                    // the row focused last
  std::optional<page::Element> marked;     // the one control marked selected

  page::KeyListenerId windowDown = 0, windowUp = 0;
  page::TimerId renderTimer = 0;
};

using EntryPtr = std::shared_ptr<ModalEntry>;

struct ModalState {
  std::vector<EntryPtr> stack;  // in opening order
  int32_t count = 0;
  int32_t counter = 0;  // numbers the dialogs
  bool open = false;
};
// In touch play the control that takes the focus is scrolled into view.
bool touchPlay();
ModalState& modals();

bool active(const ModalEntry& e);
// The topmost modal that is open and not suspended, or null.
EntryPtr topmostActive();
// modalOpen and the game input, from the stack: one rule for every kind.
void syncInput();
// Every backdrop but the topmost one is hidden from assistive technology.
void hideBackdropsBelow();

// Runs a call into a controller or an opener; when it throws, the fault is
// reported and the modal closes. False when it threw.
bool guarded(const EntryPtr& entry, const std::function<void()>& fn);
// Closes the modal, once: true the first time.
bool closeEntry(const EntryPtr& entry);

// The page structure of a modal: backdrop, dialog section and heading,
// placed in the modal root.
void buildFrame(ModalEntry& entry, const std::string& title);
void removeFrame(ModalEntry& entry);

// Drawing a list modal's view.
void render(const EntryPtr& entry, bool focus);
// Draws it again once the current task is done, so that the controller's
// change of state is seen first.
void renderSoon(const EntryPtr& entry);
void markSelected(ModalEntry& entry, std::optional<page::Element> control);

// Keys.
ModalKeyEvent modalEventOf(const page::KeyEvent& event);
void listenAtWindow(const EntryPtr& entry);
void stopListeningAtWindow(ModalEntry& entry);
void listenInSection(const EntryPtr& entry);
void deliverToList(const EntryPtr& entry, std::string_view token);
void deliverToForm(const EntryPtr& entry, std::string_view token);

// The controls a form's focus moves among, in document order.
std::vector<page::Element> formFocusCycle(page::Element panel);

}  // namespace menus::detail
