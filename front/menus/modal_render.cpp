/*
 * Draws a modal's view as page buttons and passes their focus and clicks back to the view. render
 * asks the view for its title, description, rows and actions, changes just what differs from the
 * last drawing, then decides which control gets the focus and the selected mark. The drawn state
 * lives in the ModalEntry shared with the modal stack. Clicks run the activate of their row or
 * action and schedule a redraw through renderSoon. Such calls run under guarded, which closes the
 * modal on a throw.
 */
#include "menus/dialog_speech.h"
#include "menus/modal_entry.h"
#include "page/focus.h"
#include "speech/speech_manager.h"

namespace menus::detail {
namespace {

std::weak_ptr<ModalEntry> weakOf(const EntryPtr& e) { return e; }

// The view has to learn of a focus the player moved, or the next render would put the selection
// back where selectedIndex still points.
void onRowFocus(const EntryPtr& entry, size_t index) {
  if (entry->closed || index >= entry->rowButtons.size()) return;
  entry->recorded = static_cast<int32_t>(index);
  markSelected(*entry, entry->rowButtons[index]);
  if (ModalView* view = entry->controller->view()) guarded(entry, [&] { view->focus(static_cast<int32_t>(index)); });
}

void onRowClick(const EntryPtr& entry, size_t index) {
  if (entry->closed || index >= entry->rows.size()) return;
  entry->recorded = static_cast<int32_t>(index);
  ModalView* view = entry->controller->view();
  if (view && !guarded(entry, [&] { view->focus(static_cast<int32_t>(index)); })) return;
  auto activate = entry->rows[index].activate;  // drawing again replaces the rows
  if (activate && !guarded(entry, activate)) return;
  // Activate may have changed the view, so it is drawn again, but from a timer: the click handler
  // ends before the buttons are touched. If activate closed the modal, renderSoon does nothing.
  renderSoon(entry);
}

void onActionFocus(const EntryPtr& entry, size_t index) {
  if (entry->closed || index >= entry->actionButtons.size()) return;
  markSelected(*entry, entry->actionButtons[index]);
  if (speech::speechManager().selfVoiced()) sayDialogLine(entry->actionRows[index].label, true);
}

void onActionClick(const EntryPtr& entry, size_t index) {
  if (entry->closed || index >= entry->actionRows.size()) return;
  auto activate = entry->actionRows[index].activate;
  if (activate && !guarded(entry, activate)) return;
  renderSoon(entry);
}

// The buttons of a row of controls, made to match the rows: reused where
// they exist, so that the focused one keeps the focus. The holder hears
// their focus and clicks, for every button at once.
void matchButtons(ModalEntry& entry, page::Element holder, std::vector<page::Element>& buttons,
                  const std::vector<ModalRow>& before, const std::vector<ModalRow>& rows) {
  // Surplus buttons go from the back, so data-index stays right for those that remain. With 5
  // buttons and 3 rows, buttons 4 and 3 are released.
  while (buttons.size() > rows.size()) {
    // The mark is forgotten before its button is released; markSelected would otherwise touch a
    // released element later.
    if (entry.marked == buttons.back()) entry.marked.reset();
    page::releaseElement(buttons.back());
    buttons.pop_back();
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    bool made = i >= buttons.size();
    if (made) {
      page::Element b = page::createElement("button");
      b.setAttribute("type", "button");
      b.setAttribute("data-index", std::to_string(i));
      holder.append(b);
      buttons.push_back(b);
    }
    if (made || i >= before.size() || before[i].label != rows[i].label) buttons[i].setText(rows[i].label);
    bool wasDisabled = !made && i < before.size() && before[i].disabled;
    if (rows[i].disabled != wasDisabled) {
      if (rows[i].disabled) {
        buttons[i].setAttribute("disabled", "");
      } else {
        buttons[i].removeAttribute("disabled");
      }
    }
  }
}

// The index a button of the holder carries.
std::optional<size_t> indexOf(const std::vector<page::Element>& buttons, page::Element target) {
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] == target) return i;
  return std::nullopt;
}

void listenToButtons(const EntryPtr& entry, page::Element holder, bool isRow) {
  // The listeners hold the entry weakly, so a handler the page still keeps does not keep the modal
  // alive.
  auto weak = weakOf(entry);
  page::addFocusListener(holder, [weak, isRow](page::Element target) {
    auto e = weak.lock();
    if (!e || e->closed) return;
    auto i = indexOf(isRow ? e->rowButtons : e->actionButtons, target);
    if (i) isRow ? onRowFocus(e, *i) : onActionFocus(e, *i);
  });
  page::addClickListener(holder, [weak, isRow](page::Element target) {
    auto e = weak.lock();
    if (!e || e->closed) return;
    auto i = indexOf(isRow ? e->rowButtons : e->actionButtons, target);
    if (i) isRow ? onRowClick(e, *i) : onActionClick(e, *i);
  });
}

void buildViewParts(const EntryPtr& entry) {
  ModalEntry& e = *entry;
  page::Element description = page::createElement("p");
  description.addClass("dialog-description");
  description.setHidden(true);
  page::Element list = page::createElement("div");
  list.addClass("control-list");
  page::Element actions = page::createElement("div");
  actions.addClass("control-actions");
  actions.addClass("dialog-actions");
  e.section->append(description);
  e.section->append(list);
  e.section->append(actions);
  e.description = description;
  e.list = list;
  e.actions = actions;
  listenToButtons(entry, list, true);
  listenToButtons(entry, actions, false);
}

}  // namespace

// Moves data-selected from the marked control to the given one, so that at most one carries it;
// nullopt only takes it away. Without a section the frame is gone and nothing is touched.
void markSelected(ModalEntry& entry, std::optional<page::Element> control) {
  if (!entry.section || entry.marked == control) return;
  if (entry.marked) entry.marked->removeAttribute("data-selected");
  entry.marked = control;
  if (control) control->setAttribute("data-selected", "true");
}

void render(const EntryPtr& entry, bool focus) {
  if (entry->closed || !entry->section || !entry->controller) return;
  ModalView* view = entry->controller->view();
  if (!view) return;
  std::string title;
  std::optional<std::string> description;
  std::optional<int32_t> selectedIndex;
  std::vector<ModalRow> rowsNow, actionsNow;
  // The answers are collected into locals first. If one of them throws, guarded closes the modal
  // and nothing has been half drawn.
  if (!guarded(entry, [&] {
        title = view->title();
        description = view->description();
        rowsNow = view->items();
        actionsNow = view->actions();
        selectedIndex = view->selectedIndex();
      }))
    return;
  ModalEntry& e = *entry;
  if (!e.list) buildViewParts(entry);
  if (e.title != title) e.heading->setText(title);
  if (e.descriptionText != description) {
    e.description->setText(description.value_or(""));
    e.description->setHidden(!description);
  }
  e.title = title;
  e.descriptionText = description;
  // matchButtons compares with the rows of the last drawing, so these are replaced only
  // afterwards.
  matchButtons(e, *e.list, e.rowButtons, e.rows, rowsNow);
  matchButtons(e, *e.actions, e.actionButtons, e.actionRows, actionsNow);
  e.rows = std::move(rowsNow);
  e.actionRows = std::move(actionsNow);
  e.actions->setHidden(e.actionRows.empty());

  int32_t rows = static_cast<int32_t>(e.rowButtons.size());
  // The view's own selection wins over the recorded one. An index outside the rows falls back to
  // the first: recorded 4 with 3 rows left gives 0.
  int32_t index = selectedIndex.value_or(e.recorded);
  if (index < 0 || index >= rows) index = 0;
  std::optional<page::Element> row;
  if (rows > 0) row = e.rowButtons[static_cast<size_t>(index)];
  if (!focus || e.isSuspended || topmostActive() != entry) {
    // Drawn without the focus: the mark stays on one control.
    if (auto focused = page::activeElement(); focused && e.section->contains(*focused) && *focused != *e.section) {
      markSelected(e, *focused);
    } else if (row) {
      markSelected(e, row);
    }
    return;
  }
  auto& speech = speech::speechManager();
  bool native = speech.nativeMenuSpeech();
  // The row is the usual target. With native menu speech the section takes the focus instead; with
  // no rows the first action button does, or the section when there are no actions either.
  std::optional<page::Element> target = row;
  if (native || !target) target = e.section;
  if (!native && !row && !e.actionButtons.empty()) target = e.actionButtons.front();
  e.recorded = index;
  page::focusElement(*target, false);
  if (entry->closed) return;  // the view's focus handler may close it
  markSelected(e, row ? row : target);
  if (touchPlay() || native) page::scrollIntoView(row ? *row : *target);
}

void renderSoon(const EntryPtr& entry) {
  // One redraw is pending at a time: further calls before the timer runs are dropped, and the
  // single render shows what has changed by then.
  if (entry->closed || entry->renderTimer || !entry->section) return;
  std::weak_ptr<ModalEntry> weak = entry;
  entry->renderTimer = page::setTimeout(
      [weak] {
        auto e = weak.lock();
        if (!e || e->closed) return;
        // Cleared before drawing, so that a renderSoon called during render can schedule the next
        // one.
        e->renderTimer = 0;
        render(e, true);
      },
      0);
}

}  // namespace menus::detail
