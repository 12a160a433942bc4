#include <algorithm>

#include "input/key_names.h"
#include "menus/modal_entry.h"
#include "page/focus.h"

namespace menus::detail {

void openFormModal(std::string title, FormBuild build, std::function<void()> broken) {
  auto entry = std::make_shared<ModalEntry>();
  auto& state = modals();
  entry->form = true;
  entry->number = ++state.counter;
  entry->broken = std::move(broken);
  ++state.count;
  entry->returnFocus = page::activeElement();
  state.stack.push_back(entry);
  syncInput();
  buildFrame(*entry, title);
  page::Element panel = *entry->section;
  page::Element actions = page::createElement("div");
  actions.addClass("dialog-actions");
  entry->actions = actions;

  std::weak_ptr<ModalEntry> weak = entry;
  // The control that takes the focus is the one selected.
  page::addFocusListener(panel, [weak](page::Element target) {
    auto e = weak.lock();
    if (e && !e->closed && target != *e->section) markSelected(*e, target);
  });
  // Tab goes round the panel's controls.
  page::addElementKeyDownListener(panel, [weak](const page::KeyEvent& ev, page::KeyDecision& d) {
    auto e = weak.lock();
    if (!e || e->closed || input::keyNameOf(ev) != "Tab") return;
    d.preventDefault = d.stopPropagation = true;
    std::vector<page::Element> cycle = formFocusCycle(*e->section);
    if (cycle.empty()) return;
    std::optional<page::Element> focused = page::activeElement();
    auto it = focused ? std::find(cycle.begin(), cycle.end(), *focused) : cycle.end();
    int64_t at = it == cycle.end() ? -1 : it - cycle.begin();
    int64_t last = static_cast<int64_t>(cycle.size()) - 1;
    int64_t to = ev.shift ? (at <= 0 ? last : at - 1) : (at < 0 || at >= last ? 0 : at + 1);
    page::focusElement(cycle[static_cast<size_t>(to)], false);
  });

  // A key the player presses while the focus is outside the dialog (before
  // its first control takes it, or after a click elsewhere) is the
  // dialog's all the same.
  entry->windowDown = page::addKeyDownListener(
      page::KeyPhase::Capture, [weak](const page::KeyEvent& ev, page::KeyDecision& d) {
        auto e = weak.lock();
        if (!e || !active(*e) || topmostActive() != e) return;
        if (ev.element && e->section->contains(*ev.element)) return;
        d.preventDefault = d.stopPropagation = true;
        page::dispatchKeyDown(*e->section, ev);
      });

  int32_t number = entry->number;
  if (!guarded(entry, [&] { build(panel, actions, number, [weak] { return closeEntry(weak.lock()); }); }))
    return;
  if (!entry->closed) panel.append(actions);
}

}  // namespace menus::detail
