/*
 * Keeps the stack of open modals and decides which one gets the keys and pad presses. A list modal
 * is pushed first, then its factory makes the controller, then the frame is built and drawn if
 * there is a view, and last the window listeners start. A change to the stack or to a suspended
 * flag has to be followed by syncInput, which derives the open flag and the game input's enabled
 * flag. Factory and controller calls run under guarded, which closes the modal on a throw through
 * closeEntry.
 */
#include "menus/modal_stack.h"

#include <stdexcept>

#include "core/global_reset.h"
#include "input/input_state.h"
#include "menus/dialog_environment.h"
#include "menus/modal_entry.h"
#include "page/callbacks.h"
#include "page/focus.h"
#include "speech/speech_manager.h"

namespace menus {
namespace detail {
namespace {

input::InputState*& boundInput() {
  static input::InputState* input = nullptr;
  return input;
}

// The modals of an old page are gone with it; so is the input bound to it.
const core::ResetHook kReset([] {
  modals() = ModalState{};
  boundInput() = nullptr;
});

}  // namespace

ModalState& modals() {
  static ModalState state;
  return state;
}

bool touchPlay() { return dialogEnvironment().touchPlay; }

bool active(const ModalEntry& e) { return !e.closed && !e.isSuspended; }

// Searches from the top and passes over suspended modals, and over one that is closed but still on
// the stack while its onClose runs. With A, B and a suspended C on top, B is the answer.
EntryPtr topmostActive() {
  auto& stack = modals().stack;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if (active(**it)) return *it;
  return nullptr;
}

void syncInput() {
  bool any = topmostActive() != nullptr;
  modals().open = any;
  if (boundInput()) boundInput()->enabled = !any;
}

// The highest entry with a backdrop loses aria-hidden and those under it get it. This has to be
// worked out again whenever a backdrop is added or removed.
void hideBackdropsBelow() {
  std::optional<page::Element> top;
  for (const auto& e : modals().stack)
    if (e->backdrop) top = e->backdrop;
  for (const auto& e : modals().stack) {
    if (!e->backdrop) continue;
    if (e->backdrop == top) {
      e->backdrop->removeAttribute("aria-hidden");
    } else {
      e->backdrop->setAttribute("aria-hidden", "true");
    }
  }
}

// True means only that fn did not throw; fn may still have closed the modal itself. broken is
// called only if this very call closed the modal, so a throw after a close does not settle the
// task a second time.
bool guarded(const EntryPtr& entry, const std::function<void()>& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    page::reportCallbackError(e.what());
  } catch (...) {
    page::reportCallbackError("unknown exception");
  }
  if (closeEntry(entry) && entry->broken) entry->broken();
  return false;
}

bool closeEntry(const EntryPtr& entry) {
  if (!entry || entry->closed) return false;
  // Set before anything else, so that an onClose that calls close again, or throws into guarded,
  // finds the entry closed and gets false.
  entry->closed = true;
  stopListeningAtWindow(*entry);
  if (entry->renderTimer) page::clearTimeout(entry->renderTimer);
  entry->renderTimer = 0;
  if (entry->controller) {
    auto controller = entry->controller;
    guarded(entry, [&] { controller->onClose(); });
  }
  auto& stack = modals().stack;
  for (auto it = stack.begin(); it != stack.end(); ++it)
    if (*it == entry) {
      stack.erase(it);
      break;
    }
  removeFrame(*entry);
  --modals().count;
  hideBackdropsBelow();
  syncInput();
  if (entry->returnFocus && entry->returnFocus->connected()) page::focusElement(*entry->returnFocus, false);
  return true;
}

void buildFrame(ModalEntry& entry, const std::string& title) {
  std::optional<page::Element> root = page::getElementById("modal-root");
  page::Element backdrop = page::createElement("div");
  backdrop.addClass("modal-backdrop");
  backdrop.setAttribute("data-game-ui", "");
  page::Element section = page::createElement("section");
  section.addClass("game-dialog");
  section.setAttribute("role", "dialog");
  section.setAttribute("aria-modal", "true");
  section.setAttribute("tabindex", "-1");
  std::string headingId = "game-dialog-" + std::to_string(entry.number) + "-title";
  section.setAttribute("aria-labelledby", headingId);
  page::Element heading = page::createElement("h2");
  heading.setAttribute("id", headingId);
  heading.setText(title);
  entry.title = title;
  section.append(heading);
  backdrop.append(section);
  (root ? *root : page::documentBody()).append(backdrop);
  entry.backdrop = backdrop;
  entry.section = section;
  entry.heading = heading;
  hideBackdropsBelow();
}

// Only the backdrop is released because the other parts sit inside it. With the handles cleared,
// render and markSelected see no section and return.
void removeFrame(ModalEntry& entry) {
  if (entry.backdrop) page::releaseElement(*entry.backdrop);
  entry.backdrop = entry.section = entry.heading = entry.description = entry.list = entry.actions = std::nullopt;
  entry.rowButtons.clear();
  entry.actionButtons.clear();
  entry.marked.reset();
}

namespace {

void suspend(const EntryPtr& e) {
  if (!e || e->closed || e->isSuspended) return;
  // Set before syncInput, which reads it: with no other active modal the game input is enabled
  // again.
  e->isSuspended = true;
  stopListeningAtWindow(*e);
  syncInput();
  if (e->backdrop) e->backdrop->setHidden(true);
}

void resume(const EntryPtr& e) {
  if (!e || e->closed || !e->isSuspended) return;
  e->isSuspended = false;
  listenAtWindow(e);
  syncInput();
  if (e->backdrop) e->backdrop->setHidden(false);
  // Drawn last, because render gives the focus only to a modal that is no longer suspended.
  render(e, true);
}

}  // namespace

void openListModal(ListFactory factory, std::function<void()> broken) {
  auto entry = std::make_shared<ModalEntry>();
  auto& state = modals();
  // counter is not lowered on closing as count is, so two open modals do not share an id such as
  // game-dialog-3-title.
  entry->number = ++state.counter;
  entry->broken = std::move(broken);
  entry->direct = speech::speechManager().directPlay();
  ++state.count;
  if (!entry->direct) entry->returnFocus = page::activeElement();
  // On the stack before the factory runs, so that the game input is already off and a factory that
  // throws can be closed like other modals.
  state.stack.push_back(entry);
  syncInput();

  // The closures hold the entry weakly. The entry owns the controller, which may keep these
  // closures, and a strong pointer would then form a cycle.
  std::weak_ptr<ModalEntry> weak = entry;
  ModalControls controls;
  controls.suspend = [weak] { suspend(weak.lock()); };
  controls.resume = [weak] { resume(weak.lock()); };
  controls.refresh = [weak] {
    if (auto e = weak.lock(); e && !e->closed) render(e, true);
  };
  controls.suspended = [weak] {
    auto e = weak.lock();
    return e && e->isSuspended;
  };
  std::shared_ptr<ViewController> controller;
  bool made = guarded(entry, [&] {
    controller = factory([weak] { return closeEntry(weak.lock()); }, controls);
    if (!controller) throw std::logic_error("a modal was opened without a controller");
  });
  if (!made || entry->closed) return;
  entry->controller = controller;
  ModalView* view = nullptr;
  std::string title;
  if (!guarded(entry, [&] {
        view = entry->direct ? nullptr : controller->view();
        if (view) title = view->title();
      }))
    return;
  if (view) {
    buildFrame(*entry, title);
    listenInSection(entry);
    render(entry, true);
  }
  if (!entry->closed) listenAtWindow(entry);
}

}  // namespace detail

void bindModalInput(input::InputState* input) {
  detail::boundInput() = input;
  detail::syncInput();
}

bool modalOpen() { return detail::modals().open; }

int32_t openModalCount() { return detail::modals().count; }

std::optional<ModalArrows> activeModalArrows() {
  auto top = detail::topmostActive();
  if (!top) return std::nullopt;
  if (top->form) return ModalArrows::List;
  // List stays the answer when arrows throws; guarded has closed that modal by then.
  ModalArrows arrows = ModalArrows::List;
  detail::guarded(top, [&] { arrows = top->controller->arrows(); });
  return arrows;
}

bool activeModalCapturing() {
  auto top = detail::topmostActive();
  if (!top || top->form) return false;
  bool capturing = false;
  detail::guarded(top, [&] { capturing = top->controller->capturing(); });
  return capturing;
}

bool deliverToModal(std::string_view padToken) {
  auto top = detail::topmostActive();
  if (!top) return false;
  if (top->form) {
    detail::deliverToForm(top, padToken);
  } else {
    detail::deliverToList(top, padToken);
  }
  // True says that a modal was there to take the press, whether or not it used the token.
  return true;
}


}  // namespace menus
