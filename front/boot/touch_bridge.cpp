/*
 * Keeps the page's record of how touch stands (touchExploring and directTouch) and derives the
 * page's touch behaviour from it in one function, refreshTouchAccess. The record changes through
 * the questions asked at the start, through the shell's calls to the exposed functions, and
 * through the answer to setDirectTouchWanted; a refresh follows in each case. Gestures run the
 * other way, from the touch controls or the back button into routeGesture, which picks the modal,
 * the speech history or the game's action queue.
 */
#include "boot/touch_bridge.h"

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/boot.h"
#include "boot/boot_slots.h"
#include "boot/speech_keys.h"
#include "core/flow.h"
#include "core/host_command.h"
#include "game/dialog_place.h"
#include "menus/modal_stack.h"
#include "menus/navigation.h"
#include "page/console.h"
#include "page/element_events.h"
#include "page/document.h"
#include "page/host_traits.h"
#include "page/shell.h"
#include "saves/host_flags.h"
#include "saves/view_flags.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace boot {
namespace {

void say(std::string_view key) { speech::speechManager().speak(text::text(key)); }

// The shell's answer laid over the state; nothing for an answer that is no
// record, which changes nothing.
std::optional<DirectTouchState> stateFrom(const nlohmann::json& answer, DirectTouchState state) {
  if (!answer.is_object()) return std::nullopt;
  // A field that is missing or not a boolean keeps its old value: {"on": true} laid over a state
  // with passing set changes only on.
  auto take = [&](const char* name, bool& field) {
    auto it = answer.find(name);
    if (it != answer.end() && it->is_boolean()) field = it->get<bool>();
  };
  take("on", state.on);
  take("passing", state.passing);
  take("wanted", state.wanted);
  take("bridge", state.bridge);
  return state;
}

core::Task<void> sendPageHidden(bool hidden) {
  try {
    nlohmann::json args = {{"hidden", hidden}};
    co_await core::hostCommand("page_hidden", args.dump());
  } catch (...) {
    page::consoleWarn("The page wasn't hidden from TalkBack.");
  }
}

core::Task<void> openAccessibilitySettings() {
  try {
    co_await core::hostCommand("accessibility_settings", "{}");
  } catch (...) {
    page::consoleWarn("The accessibility settings didn't open.");
  }
}

core::Task<void> askTouchExploration() {
  try {
    nlohmann::json answer = co_await core::hostCommand("touch_exploration", "{}");
    if (answer.is_boolean()) bootPage().touchExploring = answer.get<bool>();
  } catch (...) {
    // The shell keeps it to itself: nothing changes.
  }
}

core::Task<void> askDirectTouch() {
  try {
    nlohmann::json answer = co_await core::hostCommand("direct_touch", "{}");
    // The answer is laid over the state as it stands once the answer is in. A failed command or an
    // answer that is no object leaves that state alone.
    if (auto state = stateFrom(answer, bootPage().directTouch)) bootPage().directTouch = *state;
  } catch (...) {
  }
}

// Each question swallows its own failure, so a shell that refuses a command still lets the signal
// settle. The refresh comes first because startGame waits on touchBridgeReady and then builds the
// game on the flags set here.
core::Task<void> askTheShell() {
  std::vector<core::Task<void>> asks;
  asks.push_back(askTouchExploration());
  if (page::hostTraits().directTouchShell) asks.push_back(askDirectTouch());
  co_await core::all(std::move(asks));
  Page& p = bootPage();
  refreshTouchAccess(p);
  p.touchBridgeReady.settle();
}

}  // namespace

bool gesturesOn(const Page& p) {
  // With exploring on, passing off and a bridge present, gestures are on while direct touch is
  // off. Once direct touch is on, they stay off until the shell reports passing.
  return !p.touchExploring || p.directTouch.passing || (p.directTouch.bridge && !p.directTouch.on);
}

// Works everything out again from the record, so it can be called after any change and in any
// state. Callers must store the new state first.
void refreshTouchAccess(Page& p) {
  bool gestures = gesturesOn(p);
  bootSlots().setTouchPlayOn(gestures);
  saves::setTouchPlay(gestures);
  game::publishDialogPlace();
  // The screen reader explores, yet gestures go to the game: the app's elements are then taken out
  // of its reach. Without exploring, the app is never made inert here.
  bool inert = p.touchExploring && gestures;
  if (auto app = page::getElementById("app")) {
    if (inert) {
      app->setAttribute("inert", "");
    } else {
      app->removeAttribute("inert");
    }
  }
  // The refresh runs often, so the shell is told only when the value differs from the last one
  // sent.
  if (page::hostTraits().directTouchShell && p.lastPageHidden != inert) {
    p.lastPageHidden = inert;
    core::detach(sendPageHidden(inert));
  }
  speech::speechManager().pageRead = p.touchExploring && !gestures;
  // Handing back makes sense only while direct touch is both on and wanted; otherwise an empty
  // function clears the earlier callback.
  if (p.touchExploring && p.directTouch.on && p.directTouch.wanted) {
    saves::setTouchHandBack([] { core::detach(setDirectTouchWanted(false)); });
  } else {
    saves::setTouchHandBack({});
  }
  if (auto offer = page::getElementById("direct-touch-offer"))
    offer->setHidden(!(page::hostTraits().directTouchShell && p.touchExploring && !gestures));
  if (auto about = page::getElementById("direct-touch-about")) {
    about->setHidden(p.directTouch.on);
    about->setText(text::text("view.directTouch.about"));
  }
  if (auto button = page::getElementById("direct-touch"))
    button->setText(text::text(p.directTouch.on ? "view.directTouch.resume" : "view.directTouch.setUp"));
}

// Nothing on the page changes before a usable answer arrives. A failed command and an answer that
// is no object both leave the state empty and end in the same warning, with nothing spoken.
core::Task<void> setDirectTouchWanted(bool want) {
  std::optional<DirectTouchState> state;
  try {
    nlohmann::json args = {{"want", want}};
    nlohmann::json answer = co_await core::hostCommand("direct_touch_wanted", args.dump());
    state = stateFrom(answer, bootPage().directTouch);
  } catch (...) {
  }
  if (!state) {
    page::consoleWarn("Direct touch didn't change.");
    co_return;
  }
  Page& p = bootPage();
  p.directTouch = *state;
  refreshTouchAccess(p);
  say(want ? "view.directTouch.on" : "view.directTouch.handedBack");
}

void offerDirectTouch(Page& p) {
  // Gestures being off while direct touch is off also means that the shell has no bridge and
  // passes nothing on, so a shell with a bridge never triggers this offer.
  if (page::hostTraits().directTouchShell && p.touchExploring && !gesturesOn(p) && !p.directTouch.on)
    say("view.directTouch.offered");
}

void routeGesture(const std::string& gesture) {
  Page& p = bootPage();
  // This copy keeps the game alive for the whole call, even if handling the gesture ends it.
  std::shared_ptr<game::Game> g = p.currentGame;
  if (!g) return;
  std::optional<std::string> token = bootSlots().gesturePadToken(gesture);
  if (token && menus::deliverToModal(*token)) return;
  // An open modal swallows a gesture it has no use for, so the gesture can't reach the game behind
  // it.
  if (menus::modalOpen()) return;
  const menus::Menu& menu = *g->activeMenu();
  GestureContext context;
  context.inMenu = menu.active;
  context.menuHasCategories = menu.hasCategories;
  context.targeting = menus::isTargetMenu(menu);
  context.exploring = g->gameActive && !g->playingIntro && !menu.active;
  context.scrollSwipes = saves::viewFlags().scrollSwipes;
  // The sideways keys of a list its items can be worn from open the wear
  // menu; on the skill points they lower and raise the skill.
  if (g->wearMenuApplies()) {
    // The wear menu is checked first and wins over the skill points; both directions then open the
    // same menu.
    context.sidewaysLeft = context.sidewaysRight = "explore.equipment";
  } else if (menu.active && menu.type == MenuType::CharacterSkillSpend) {
    context.sidewaysLeft = "explore.skillPointDown";
    context.sidewaysRight = "explore.skillPointUp";
  }
  GestureMeaning meaning = bootSlots().gestureAction(gesture, context);
  // History steps come before the inputDisabled check, so they still work while the game takes no
  // input.
  if (meaning.history) {
    stepHistory(*meaning.history);
  } else if (meaning.action && !g->inputDisabled) {
    g->actions->pushKey(*meaning.action);
  }
}

void createTouchPlay(Page&) {
  bootSlots().createTouchPlay(
      [] {
        if (bootPage().currentGame) speech::speechManager().skipCurrent();
      },
      routeGesture);
}

void wireDirectTouchButton(Page&) {
  auto button = page::getElementById("direct-touch");
  if (!button) return;
  page::addClickListener(*button, [](page::Element) {
    // While direct touch is on, the press asks for it to be wanted again; while it is off, only
    // the system's settings can help.
    if (bootPage().directTouch.on) {
      core::detach(setDirectTouchWanted(true));
    } else {
      core::detach(openAccessibilitySettings());
    }
  });
}

void startTouchBridge(Page& p) {
  if (!saves::isMobile()) return;
  // The new signal has to be in place before askTheShell starts, since that task settles it.
  p.touchBridgeReady = core::Signal();
  // createTouchPlay must have run before this: the slot does nothing while there are no controls.
  bootSlots().attachTouchPlay();
  page::exposeShellFunction("__ambervaultTouchExploration", [](const std::string& argument) {
    // Parsing without exceptions yields a discarded value for bad text. That is no boolean, so it
    // counts as not exploring.
    nlohmann::json value = nlohmann::json::parse(argument, nullptr, false);
    Page& bp = bootPage();
    bp.touchExploring = value.is_boolean() && value.get<bool>();
    refreshTouchAccess(bp);
    if (bp.currentGame) offerDirectTouch(bp);
    return std::string("null");
  });
  page::exposeShellFunction("__ambervaultDirectTouch", [](const std::string& argument) {
    Page& bp = bootPage();
    std::optional<DirectTouchState> state = stateFrom(nlohmann::json::parse(argument, nullptr, false), bp.directTouch);
    if (!state) return std::string("null");
    // Compared before the state is overwritten, so the announcement comes only on the change from
    // off to on, not on each repeated report.
    bool cameOn = state->on && !bp.directTouch.on;
    bp.directTouch = *state;
    refreshTouchAccess(bp);
    if (cameOn && bp.touchExploring && bp.currentGame) say("view.directTouch.on");
    return std::string("null");
  });
  // The answer tells the shell whether a game was there to take the press, not whether the gesture
  // had any effect.
  page::exposeShellFunction("__ambervaultBack", [](const std::string&) {
    if (!bootPage().currentGame) return std::string("false");
    routeGesture("back");
    return std::string("true");
  });
  core::detach(askTheShell());
}

}  // namespace boot
