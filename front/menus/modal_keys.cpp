/*
 * Turns page key events and pad tokens into controller calls, focus moves and clicks for an open
 * modal. The window listener runs in the capture phase and leaves keys from inside the dialog to
 * the section's listener, except in direct play, where it handles them itself. Pad tokens enter
 * through deliverToList or deliverToForm instead of a key listener. The controller's onKey,
 * onKeyUp and capturing run under guarded, which closes the modal when they throw, so the state is
 * tested again before work goes on.
 */
#include <cstdlib>
#include <algorithm>

#include "input/key_names.h"
#include "input/pad_tokens.h"
#include "menus/dialog_speech.h"
#include "menus/modal_entry.h"
#include "page/fields.h"
#include "page/focus.h"
#include "speech/speech_manager.h"

namespace menus::detail {
namespace {

// Counts the bytes that do not continue a UTF-8 sequence: the two bytes of "é" count as one
// character, while "Enter" counts as five. Control characters are refused, and an empty key fails
// the count before key[0] is read.
bool oneCharacter(const std::string& key) {
  size_t chars = 0;
  for (char c : key) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return chars == 1 && static_cast<unsigned char>(key[0]) >= 0x20 && key[0] != 0x7f;
}

bool isArrowKey(const std::string& key) {
  return key == "Up" || key == "Down" || key == "Left" || key == "Right" || key == "Home" || key == "End";
}

// The keys that change values in a modal whose arrows do.
bool isValueKey(const std::string& key) { return isArrowKey(key) || key == "PageUp" || key == "PageDown"; }

std::vector<page::Element> enabled(const std::vector<page::Element>& buttons) {
  std::vector<page::Element> out;
  for (page::Element b : buttons)
    if (!b.attribute("disabled")) out.push_back(b);
  return out;
}

// The position one step (or to an end) from at, wrapping; at -1 counts as
// before the first.
size_t stepped(int64_t at, size_t size, const std::string& key, bool shift) {
  // size must not be zero, which the callers check first. In a group of 4, forward from 3 gives 0
  // and back from 0 gives 3; from -1, forward gives 0 and back gives 3.
  auto last = static_cast<int64_t>(size) - 1;
  if (key == "Home") return 0;
  if (key == "End") return static_cast<size_t>(last);
  bool back = key == "Up" || key == "Left" || (key == "Tab" && shift);
  if (back) return static_cast<size_t>(at <= 0 ? last : at - 1);
  return static_cast<size_t>(at < 0 || at >= last ? 0 : at + 1);
}

// No element and an element outside the group both give -1, which stepped accepts as a start.
int64_t positionOf(const std::vector<page::Element>& group, std::optional<page::Element> e) {
  if (!e) return -1;
  auto it = std::find(group.begin(), group.end(), *e);
  return it == group.end() ? -1 : it - group.begin();
}

// The local copy keeps the controller alive during its own call, even if that call makes the entry
// let go of it. The event goes by reference, so the caller sees a preventDefault made by the
// controller.
bool callOnKey(const EntryPtr& entry, ModalKeyEvent& m) {
  auto controller = entry->controller;
  return guarded(entry, [&] { controller->onKey(m); });
}

// A controller that throws here reads as not capturing, but its modal is then closed, so callers
// test closed as well as the answer.
bool capturingNow(const EntryPtr& entry) {
  bool capturing = false;
  auto controller = entry->controller;
  guarded(entry, [&] { capturing = controller->capturing(); });
  return capturing;
}

void onWindowDown(const EntryPtr& entry, const page::KeyEvent& ev, page::KeyDecision& d) {
  // The entry is null once the modal is gone. When several modals listen at the window, only the
  // topmost active one acts.
  if (!entry || !active(*entry) || topmostActive() != entry) return;
  ModalKeyEvent m = modalEventOf(ev);
  if (entry->direct) {
    if (ev.meta && m.key != "V") return;  // the system's own chords
    // In direct play the key is claimed before the controller runs, whether or not the controller
    // has a use for it.
    d.preventDefault = d.stopPropagation = true;
    callOnKey(entry, m);
    return;
  }
  // Keys inside the dialog are the dialog section's.
  if (entry->section && ev.element && entry->section->contains(*ev.element)) return;
  // Listeners further along never see the key, even if the controller ignores it. The page's
  // default action is stopped only for a capturing screen, a value key or a controller that asks
  // for it.
  d.stopPropagation = true;
  bool capturing = capturingNow(entry);
  if (entry->closed) return;
  if (capturing) {
    d.preventDefault = true;
    callOnKey(entry, m);
    return;
  }
  ModalArrows arrows = entry->controller->arrows();
  // Set before the call so that the page does not scroll on an arrow that changes a value; the
  // flag is copied to the decision afterwards.
  if (arrows != ModalArrows::List && isValueKey(m.key)) m.preventDefault();
  if (!callOnKey(entry, m)) return;
  d.preventDefault = m.defaultPrevented;
  renderSoon(entry);
}

void onWindowUp(const EntryPtr& entry, const page::KeyEvent& ev, page::KeyDecision& d) {
  // Key releases matter only to a capturing screen. The controller is asked after the cheaper
  // tests, and closed is read last because that question can itself close the modal.
  if (!entry || !active(*entry) || topmostActive() != entry || !capturingNow(entry) || entry->closed) return;
  d.preventDefault = d.stopPropagation = true;
  ModalKeyEvent m = modalEventOf(ev);
  auto controller = entry->controller;
  guarded(entry, [&] { controller->onKeyUp(m); });
}

// Tab walks one ring of enabled rows followed by enabled actions, while arrows, Home and End stay
// within the group that has the focus. With three rows and two actions, all enabled, Tab on the
// last row reaches the first action, but Down on it returns to the first row.
void moveAmongButtons(const EntryPtr& entry, const ModalKeyEvent& m, page::KeyDecision& d) {
  ModalEntry& e = *entry;
  std::optional<page::Element> focused = page::activeElement();
  bool sectionFocused = focused == e.section;
  bool native = speech::speechManager().nativeMenuSpeech();
  if (m.key == "Tab") {
    d.preventDefault = d.stopPropagation = true;
    std::vector<page::Element> all = enabled(e.rowButtons);
    for (page::Element b : enabled(e.actionButtons)) all.push_back(b);
    if (all.empty()) return;
    // With the focus on the dialog itself, Tab goes to the recorded row rather than the one after
    // it, because the focus has not been on that row yet. A disabled or absent row gives way to
    // the first enabled control.
    if (native && sectionFocused) {
      std::optional<page::Element> row;
      if (e.recorded >= 0 && static_cast<size_t>(e.recorded) < e.rowButtons.size())
        row = e.rowButtons[static_cast<size_t>(e.recorded)];
      page::focusElement(m.shift ? all.back() : (row && !row->attribute("disabled") ? *row : all.front()), false);
      return;
    }
    page::focusElement(all[stepped(positionOf(all, focused), all.size(), "Tab", m.shift)], false);
    return;
  }
  // A focus outside both groups counts as being among the rows.
  bool inActions = positionOf(e.actionButtons, focused) >= 0;
  std::vector<page::Element> group = enabled(inActions ? e.actionButtons : e.rowButtons);
  if (group.empty()) return;
  d.preventDefault = d.stopPropagation = true;
  std::optional<page::Element> from = focused;
  // The recorded row stands in for the focus while the section holds it: from recorded row 1, Down
  // leads to row 2 when both are enabled. If the recorded row is disabled it is not in the group,
  // and Down starts at the first enabled row.
  if (sectionFocused && e.recorded >= 0 && static_cast<size_t>(e.recorded) < e.rowButtons.size())
    from = e.rowButtons[static_cast<size_t>(e.recorded)];
  page::Element to = group[stepped(positionOf(group, from), group.size(), m.key, m.shift)];
  if (native && sectionFocused && !inActions) {
    // The screen reader stays on the dialog; the host speaks the row.
    auto index = static_cast<size_t>(positionOf(e.rowButtons, to));
    // index counts disabled rows too, as e.rows does. With row 1 of four disabled, the second
    // place in the group is row 2.
    e.recorded = static_cast<int32_t>(index);
    if (ModalView* view = e.controller->view())
      if (!guarded(entry, [&] { view->focus(static_cast<int32_t>(index)); })) return;
    markSelected(e, to);
    page::scrollIntoView(to);
    sayDialogLine(e.rows[index].label, true);
    return;
  }
  page::focusElement(to, touchPlay());
}

void onSectionKey(const EntryPtr& entry, const page::KeyEvent& ev, page::KeyDecision& d) {
  if (!entry || !active(*entry)) return;
  ModalKeyEvent m = modalEventOf(ev);
  // Asked before any key is sorted, since a capturing screen takes even Tab, the arrows and Enter.
  bool capturing = capturingNow(entry);
  if (entry->closed) return;
  if (capturing) {
    d.preventDefault = d.stopPropagation = true;
    callOnKey(entry, m);
    return;
  }
  ModalArrows arrows = entry->controller->arrows();
  if (arrows != ModalArrows::List && isValueKey(m.key)) {
    // The arrows change values: the modal moves no focus.
    d.preventDefault = d.stopPropagation = true;
    m.preventDefault();
    if (callOnKey(entry, m)) renderSoon(entry);
    return;
  }
  // Tab moves the focus in every arrow mode. The arrows get here only in List mode, where PageUp
  // and PageDown pass on to the controller below.
  if (m.key == "Tab" || isArrowKey(m.key)) {
    moveAmongButtons(entry, m, d);
    return;
  }
  if (m.key == "Enter" || m.key == "Space") {
    // The section itself focused: the selected button is pressed; a
    // focused button presses itself.
    if (page::activeElement() == entry->section) {
      d.preventDefault = d.stopPropagation = true;
      if (entry->marked) page::clickElement(*entry->marked);
    }
    // The default is left alone for a focused button, because it is the browser's default action
    // that turns Enter or Space into a click.
    return;
  }
  d.stopPropagation = true;
  if (!callOnKey(entry, m)) return;
  d.preventDefault = m.defaultPrevented;
  renderSoon(entry);
}

// The text a control is known by: its field's label, else its own text.
std::string labelOf(page::Element panel, page::Element control) {
  if (auto aria = control.attribute("aria-label")) return *aria;
  std::string tag = control.tag();
  if (tag == "input" || tag == "select" || tag == "textarea") {
    auto id = control.attribute("id");
    std::vector<page::Element> pending{panel};
    while (!pending.empty()) {
      page::Element at = pending.back();
      pending.pop_back();
      // The test of id matters: without it, a control with no id would match a label with no
      // "for", as two empty optionals compare equal.
      if (at.tag() == "label" && id && at.attribute("for") == id) return at.text();
      for (page::Element c : at.children()) pending.push_back(c);
    }
    // Failing that, a label wrapped around the control names it; the search ends at the panel.
    for (std::optional<page::Element> p = control.parent(); p && *p != panel; p = p->parent())
      if (p->tag() == "label") return p->text();
  }
  return control.text();
}

void collectFocusable(page::Element at, std::vector<page::Element>& out) {
  // A hidden element takes its whole subtree out, so nothing below it is visited.
  if (at.attribute("hidden")) return;
  std::string tag = at.tag();
  bool disabled = at.attribute("disabled").has_value();
  auto tabindex = at.attribute("tabindex");
  bool take = false;
  if (tag == "button" || tag == "select" || tag == "textarea") {
    take = !disabled;
  } else if (tag == "input") {
    take = !disabled && at.attribute("type").value_or("text") != "hidden";
  } else if (tabindex) {
    // tabindex is read only for elements that are not buttons or fields: "0" is taken and "-1" is
    // not.
    take = std::strtol(tabindex->c_str(), nullptr, 10) >= 0;
  }
  if (take) out.push_back(at);
  for (page::Element c : at.children()) collectFocusable(c, out);
}

std::optional<page::Element> formAround(page::Element e, page::Element panel) {
  for (std::optional<page::Element> at = e; at; at = at->parent()) {
    // The form test comes before the panel test, so a panel that is itself the form is found.
    if (at->tag() == "form") return at;
    if (*at == panel) break;
  }
  return std::nullopt;
}

}  // namespace

ModalKeyEvent modalEventOf(const page::KeyEvent& event) {
  ModalKeyEvent m;
  // A key without a known name gets an empty one, yet may still carry the character it types.
  m.key = input::keyNameOf(event).value_or(std::string());
  if (oneCharacter(event.key)) m.character = event.key;
  m.shift = event.shift;
  m.ctrl = event.ctrl;
  m.alt = event.alt;
  m.meta = event.meta;
  return m;
}

void listenAtWindow(const EntryPtr& entry) {
  // A non-zero id means the modal is listening already, so a second call adds nothing.
  if (entry->windowDown) return;
  // The listeners hold the entry weakly, so that being registered does not keep a finished modal
  // alive.
  std::weak_ptr<ModalEntry> weak = entry;
  entry->windowDown = page::addKeyDownListener(page::KeyPhase::Capture,
                                                [weak](const page::KeyEvent& e, page::KeyDecision& d) {
                                                  onWindowDown(weak.lock(), e, d);
                                                });
  entry->windowUp = page::addKeyUpListener(page::KeyPhase::Capture,
                                           [weak](const page::KeyEvent& e, page::KeyDecision& d) {
                                             onWindowUp(weak.lock(), e, d);
                                           });
}

void stopListeningAtWindow(ModalEntry& entry) {
  if (entry.windowDown) page::removeKeyListener(entry.windowDown);
  if (entry.windowUp) page::removeKeyListener(entry.windowUp);
  // Back to zero, so that listenAtWindow can register the modal again.
  entry.windowDown = entry.windowUp = 0;
}

void listenInSection(const EntryPtr& entry) {
  // The section must have been built before this call. The weak pointer lets the entry go even
  // while the element still has its listener.
  std::weak_ptr<ModalEntry> weak = entry;
  page::addElementKeyDownListener(
      *entry->section, [weak](const page::KeyEvent& e, page::KeyDecision& d) { onSectionKey(weak.lock(), e, d); });
}

void deliverToList(const EntryPtr& entry, std::string_view token) {
  bool capturing = capturingNow(entry);
  if (entry->closed) return;
  ModalKeyEvent m;
  // A capturing screen gets the raw token, even one that stands for no dialog key. Otherwise the
  // token is translated first and dropped if it has no translation.
  if (capturing) {
    m.key = std::string(token);
    callOnKey(entry, m);
    return;
  }
  const input::DialogPadKey* chord = input::dialogPadKey(token);
  if (!chord) return;
  m.key = std::string(chord->key);
  m.shift = chord->shift;
  if (callOnKey(entry, m)) renderSoon(entry);
}

std::vector<page::Element> formFocusCycle(page::Element panel) {
  std::vector<page::Element> out;
  // Starts from the children, so the panel never appears in its own cycle, even with a tabindex.
  for (page::Element c : panel.children()) collectFocusable(c, out);
  return out;
}

void deliverToForm(const EntryPtr& entry, std::string_view token) {
  const input::DialogPadKey* chord = input::dialogPadKey(token);
  if (!chord || !entry->section) return;
  page::Element panel = *entry->section;
  std::string key(chord->key);
  std::optional<page::Element> focused = page::activeElement();
  // A focus outside the panel counts as none: steps then start from an end, and Escape is sent to
  // the panel.
  if (focused && !panel.contains(*focused)) focused.reset();
  // Directions from the pad only move the focus here: Up and Left go back, Down and Right go
  // forward, and Tab follows shift.
  if (key == "Up" || key == "Down" || key == "Left" || key == "Right" || key == "Tab") {
    std::vector<page::Element> cycle = formFocusCycle(panel);
    if (cycle.empty()) return;
    page::Element to = cycle[stepped(positionOf(cycle, focused), cycle.size(), key, chord->shift)];
    page::focusElement(to, false);
    markSelected(*entry, to);
    if (touchPlay()) page::scrollIntoView(to);
    if (speech::speechManager().selfVoiced()) sayDialogLine(labelOf(panel, to), true);
  } else if (key == "Enter") {
    // Enter tries three things in turn: click the focused button, submit the form around the
    // focused control, or click the first enabled button among the actions.
    if (focused && focused->tag() == "button") {
      page::clickElement(*focused);
    } else if (auto form = focused ? formAround(*focused, panel) : std::nullopt) {
      page::submitForm(*form);
    } else if (entry->actions) {
      for (page::Element b : formFocusCycle(*entry->actions))
        if (b.tag() == "button") {
          page::clickElement(b);
          break;
        }
    }
  } else if (key == "Escape") {
    // Sent as a key press on the page, so the listeners that handle Escape from a keyboard handle
    // this one too.
    page::KeyEvent escape;
    escape.code = escape.key = "Escape";
    page::dispatchKeyDown(focused ? *focused : panel, escape);
  }
}

}  // namespace menus::detail
