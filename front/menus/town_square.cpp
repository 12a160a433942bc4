/*
 * Runs the town square as a modal list: it opens the modal, turns keys and row activations into
 * actions, and reports through its leave state which way the party went. Keys enter at onKey and
 * rows at their activate callbacks, and both end in act, which either leaves at once or starts a
 * coroutine through runBusy. The busy flag lets one such flow run at a time and is shared by key
 * handling and row drawing. Leaving sets the state and clears the in-town flag before closing,
 * because the code waiting on show reads both afterwards.
 */
#include "menus/town_square.h"

#include <utility>

#include "actors/actor.h"
#include "actors/player.h"
#include "audio/sound_engine.h"
#include "content/calendar.h"
#include "core/flow.h"
#include "core/global_reset.h"
#include "dungeon/shop.h"
#include "game/game.h"
#include "menus/town_screens.h"
#include "saves/host_flags.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

// This is an owning pointer, so the shown square stays alive until onClose or the reset hook lets
// go of it.
std::shared_ptr<TownSquare> gCurrent;
bool gInTown = false;
const core::ResetHook resetTown([] {
  gCurrent.reset();
  gInTown = false;
});

const char* spokenKey(TownButton b) {
  switch (b) {
    case TownButton::LookAround:
      return "town.square.buttons.lookAround";
    case TownButton::Store:
      return "town.square.buttons.store";
    case TownButton::Tavern:
      return "town.square.buttons.tavern";
    case TownButton::LeaveUp:
      return "town.square.buttons.leaveUp";
    case TownButton::LeaveDown:
      return "town.square.buttons.leaveDown";
    case TownButton::Portal:
      return "town.square.buttons.portal";
  }
  return "town.square.buttons.lookAround";
}

const char* rowKey(TownButton b) {
  switch (b) {
    case TownButton::LookAround:
      return "town.square.items.lookAround";
    case TownButton::Store:
      return "town.square.items.store";
    case TownButton::Tavern:
      return "town.square.items.tavern";
    case TownButton::LeaveUp:
      return "town.square.items.leaveUp";
    case TownButton::LeaveDown:
      return "town.square.items.leaveDown";
    case TownButton::Portal:
      return "town.square.items.portal";
  }
  return "town.square.items.lookAround";
}

void speakWithoutHistory(const std::string& line) {
  speech::speechManager().speak(line, speech::SpeakOptions::withoutHistory());
}

}  // namespace

// Control is taken even when nothing is busy, so key handlers call this first and stop when it
// returns true. Otherwise a key could both skip speech and trigger an action.
bool skipWhileBusy(bool busy, ModalKeyEvent& event) {
  if (event.key == "LeftControl" || event.key == "RightControl" || busy) {
    event.preventDefault();
    speech::speechManager().skipCurrent();
    return true;
  }
  return false;
}

TownSquare::TownSquare(game::Game& game) : game_(game) {}

std::shared_ptr<TownSquare>& TownSquare::current() { return gCurrent; }
bool& TownSquare::inTown() { return gInTown; }

// The portal is appended last, so the first five buttons keep their indexes whether or not it is
// open. The list therefore has five or six entries, and callers ask for it anew instead of keeping
// a copy.
std::vector<TownButton> TownSquare::buttons() const {
  std::vector<TownButton> out = {TownButton::LookAround, TownButton::Store, TownButton::Tavern, TownButton::LeaveUp,
                                 TownButton::LeaveDown};
  if (game_.player && game_.player->portalOpen) out.push_back(TownButton::Portal);
  return out;
}

core::Task<TownLeaveState> TownSquare::show() {
  auto self = shared_from_this();
  current() = self;
  button = 0;
  shown_ = true;
  speech::speechManager().cancel();
  speakButton();
  // The callback stores the modal's close function and controls in the square; until it has run
  // they are empty, which is why other methods test them before calling. The local self keeps the
  // square alive during the wait.
  TownLeaveState left = co_await openModal<TownLeaveState>(
      [self](std::function<void(TownLeaveState)> close, ModalControls controls) -> std::shared_ptr<ViewController> {
        self->close_ = std::move(close);
        self->controls_ = std::move(controls);
        return self;
      },
      TownLeaveState::None);
  co_return left;
}

void TownSquare::suspend() {
  if (controls_.suspend) controls_.suspend();
}

void TownSquare::resume() {
  if (controls_.resume) controls_.resume();
}

bool TownSquare::enabled() const { return shown_ && !(controls_.suspended && controls_.suspended()); }

void TownSquare::close() {
  // Passes on whatever state holds: None unless leave has set a direction first.
  if (close_) close_(state);
}

void TownSquare::onClose() {
  shown_ = false;
  // Another square may have become current in the meantime, and closing this one must not clear
  // that one.
  if (current().get() == this) current().reset();
}

void TownSquare::speakButton() {
  auto list = buttons();
  // The list shrinks when the portal closes, so index 5 can fall outside a list of five; it then
  // goes back to the first button.
  if (button < 0 || button >= static_cast<int32_t>(list.size())) button = 0;
  speakWithoutHistory(text::text(spokenKey(list[static_cast<size_t>(button)])));
}

void TownSquare::runBusy(std::function<core::Task<void>()> flow) {
  // A flow asked for while another runs is dropped, not queued.
  if (busy_) return;
  game_.startFlow(busyFlow(std::move(flow)));
}

core::Task<void> TownSquare::busyFlow(std::function<core::Task<void>()> flow) {
  auto self = shared_from_this();
  busy_ = true;
  if (controls_.refresh) controls_.refresh();
  try {
    co_await flow();
  } catch (...) {
    // Without this reset a flow that throws would leave the square busy for good, with every later
    // key taken as a skip.
    busy_ = false;
    throw;
  }
  busy_ = false;
  // The flow may have closed the square, in which case there is no list left to redraw.
  if (controls_.refresh && shown_) controls_.refresh();
}

void TownSquare::onKey(ModalKeyEvent& event) {
  if (skipWhileBusy(busy_, event)) return;
  const auto count = static_cast<int32_t>(buttons().size());
  const std::string& key = event.key;
  auto move = [&](int32_t by) {
    event.preventDefault();
    speech::speechManager().cancel();
    // The second modulo makes the wrap work backwards: from button 0 with by -1 and five buttons,
    // -1 % 5 is -1, plus 5 is 4, the last button.
    button = ((button + by) % count + count) % count;
    speakButton();
    if (controls_.refresh) controls_.refresh();
  };
  if (key == "Enter" || key == "Space") {
    event.preventDefault();
    act(buttons()[static_cast<size_t>(button)]);
  } else if (key == "OemPeriod") {
    event.preventDefault();
    leaveDownwards();
  } else if (key == "OemComma") {
    event.preventDefault();
    leaveUpwards();
  } else if (key == "Tab") {
    move(event.shift ? -1 : 1);
  } else if (key == "Down" || key == "Right") {
    move(1);
  } else if (key == "Up" || key == "Left") {
    move(-1);
  } else if (key == "Escape") {
    event.preventDefault();
    if (onEscape) onEscape();
  } else if (key == "F1") {
    event.preventDefault();
    if (onF1) runBusy(onF1);
  }
}

void TownSquare::act(TownButton which) {
  auto self = shared_from_this();
  switch (which) {
    case TownButton::LookAround:
      return runBusy([self] { return self->lookAround(); });
    case TownButton::Store:
      return runBusy([self] { return self->visitGeneralStore(); });
    case TownButton::Tavern:
      return runBusy([self] { return self->visitTavern(); });
    case TownButton::LeaveUp:
      return leaveUpwards();
    case TownButton::LeaveDown:
      return leaveDownwards();
    case TownButton::Portal:
      if (onF1) runBusy(onF1);
      return;
  }
}

core::Task<void> TownSquare::lookAround() {
  co_await speech::speechManager().speakAndWait(text::text("town.square.lookAround"));
}

core::Task<void> TownSquare::visitGeneralStore() {
  auto self = shared_from_this();
  if (!town) co_return;
  if (!town->shop) town->shop = dungeon::newTownStore();
  const int32_t deepest = game_.player ? game_.player->lowestLevel : 0;
  // Restocking happens on entering the store, judged by the deepest level reached and the current
  // day. Without a player the depth counts as 0.
  if (dungeon::restockTownStore(*town, deepest, core::Calendar::dayNumber())) {
    const std::string keeper = town->shop->shopKeeper ? town->shop->shopKeeper->name() : std::string();
    game_.say("town.square.restocked", {{"keeper", keeper}});
  }
  co_await showStore(game_, town->shop);
  // Names the square's selected button again, since the store has been speaking over it.
  speakButton();
}

core::Task<void> TownSquare::visitTavern() {
  auto self = shared_from_this();
  if (!town) co_return;
  co_await speech::speechManager().speakAndWait(text::text("town.square.enterTavern"));
  co_await showTavern(game_, town, branchAt);
  speakButton();
}

void TownSquare::leave(TownLeaveState how) {
  state = how;
  // Leaving the way the party came in returns to the floor it left.
  const ::TownEntered back = how == TownLeaveState::LeavingDown ? ::TownEntered::FromBelow : ::TownEntered::FromAbove;
  // Entering FromAbove and leaving up makes back equal to townEntered, so the return is announced.
  // Floors count from zero internally: floor() 4 is spoken as 5.
  if (town && town->townEntered == back && game_.player)
    game_.say("town.square.returnToFloor", {{"floor", game_.player->floor() + 1}});
  // Must come before close, because mainTownForm_FormClosing uses this flag to decide whether to
  // restore the dungeon's ambience and music.
  inTown() = false;
  audio::soundEngine().play("GateOpen");
  close();
}

void TownSquare::leaveDownwards() { leave(TownLeaveState::LeavingDown); }
void TownSquare::leaveUpwards() { leave(TownLeaveState::LeavingUp); }

std::string TownSquare::title() { return text::text("town.square.title"); }

std::optional<std::string> TownSquare::description() {
  return text::text(saves::isTouchPlay() ? "town.square.descriptionTouch" : "town.square.description");
}

std::vector<ModalRow> TownSquare::items() {
  std::vector<ModalRow> rows;
  std::weak_ptr<TownSquare> weak = weak_from_this();
  for (TownButton b : buttons()) {
    ModalRow row;
    row.label = text::text(rowKey(b));
    row.disabled = busy_;
    // The weak pointer keeps a row from holding the square alive. Busy is tested again here
    // because the row may have been built before a flow began.
    row.activate = [weak, b] {
      if (auto self = weak.lock(); self && !self->busy_) self->act(b);
    };
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ModalRow> TownSquare::actions() {
  std::weak_ptr<TownSquare> weak = weak_from_this();
  ModalRow options;
  options.label = text::text("town.square.gameOptions");
  options.activate = [weak] {
    if (auto self = weak.lock(); self && self->onEscape) self->onEscape();
  };
  ModalRow silence;
  silence.label = text::text("town.silenceSpeech");
  silence.activate = [] { speech::speechManager().cancel(); };
  return {options, silence};
}

void TownSquare::focus(int32_t index) {
  const auto count = static_cast<int32_t>(buttons().size());
  // Focusing the selected row again does nothing, so its name is not repeated.
  if (index < 0 || index >= count || index == button) return;
  button = index;
  if (speech::speechManager().selfVoiced()) {
    speech::speechManager().cancel();
    speakButton();
  }
}

}  // namespace menus
