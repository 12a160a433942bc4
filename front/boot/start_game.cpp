#include "boot/start_game.h"

#include <exception>
#include <string>
#include <utility>

#include "audio/sound_engine.h"
#include "boot/boot.h"
#include "boot/boot_slots.h"
#include "boot/closing.h"
#include "boot/speech_keys.h"
#include "boot/touch_bridge.h"
#include "game/engine_wiring.h"
#include "input/controller_style.h"
#include "input/gamepad_poller.h"
#include "menus/modal_stack.h"
#include "page/console.h"
#include "boot/page_elements.h"
#include "page/element_events.h"
#include "page/focus.h"
#include "page/document.h"
#include "page/host.h"
#include "page/host_traits.h"
#include "page/keys.h"
#include "page/speech.h"
#include "saves/host_flags.h"
#include "saves/key_value_store.h"
#include "saves/preferences.h"
#include "saves/view_flags.h"
#include "speech/native_connect.h"
#include "speech/page_binding.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace boot {
namespace {

void setHidden(const char* id, bool hidden) {
  if (auto e = page::getElementById(id)) e->setHidden(hidden);
}

void say(std::string_view key, const text::Params& params = {}) {
  speech::speechManager().speak(text::text(key, params));
}

// The status line, and whether VoiceOver speaks over the effects.
void updateSpeechStatus() {
  audio::soundEngine().setVoiceOverActive(speech::speechManager().usingVoiceOver());
  speech::updateSpeechStatus();
}

// In direct play the host's own voice speaks and the screen reader reads
// nothing of the page: what it could read goes.
void stripForDirectPlay() {
  for (const char* id : {"game-interface", "modal-root", "direct-touch-offer", "start", "intro", "live"})
    if (auto e = page::getElementById(id)) e->remove();
  for (const char* box : {"show-view", "first-person"})
    if (auto option = enclosing(box, "option")) option->remove();
  if (auto status = page::getElementById("status")) status->removeAttribute("role");
  if (auto transcript = page::getElementById("transcript")) transcript->removeAttribute("tabindex");
  if (auto app = page::getElementById("app")) app->setAttribute("aria-hidden", "true");
}

core::Task<void> connectSpeech() {
  speech::NativeConnectHooks hooks;
  hooks.desktop = saves::isDesktop();
  hooks.setScreenReaderAtStart = saves::setScreenReaderAtStart;
  hooks.loadSpeakMode = []() -> core::Task<std::string> {
    co_await bootPage().storeLoaded;
    co_return saves::loadPreferences().prefs.speakMode();
  };
  auto native = co_await speech::connectNativeSpeech(speech::speechManager(), std::move(hooks));
  speech::speechManager().useBackend(native);
  if (speech::speechManager().directPlay()) {
    stripForDirectPlay();
  } else if (page::hostTraits().appInertAtLoad) {
    if (auto app = page::getElementById("app")) app->removeAttribute("inert");
  }
}

void installPads(Page& p) {
  p.input->gamepad = std::make_unique<input::GamepadPoller>();
  p.input->gamepad->onConnect = [](input::ControllerStyle style, const std::string&) {
    say("menus.controller.connected", {{"layout", input::controllerStyleName(style)}});
  };
  p.input->gamepad->onDisconnect = [] { say("menus.controller.disconnected"); };
  p.input->padSink = [](const std::string& token) { return padSink(token); };
}

void repaint(double) {
  Page& p = bootPage();
  if (!p.currentGame) return;
  if (p.picture) p.picture->paint(*p.currentGame);
  p.repaintFrame = page::requestAnimationFrame(repaint);
}

void gameStep(double stepMs) {
  Page& p = bootPage();
  std::shared_ptr<game::Game> g = p.currentGame;  // the step may end the game
  if (!g) return;
  p.steps += 1;
  p.input->update();
  if (p.picture) p.picture->handleInput(*g);
  g->update(stepMs);
  if (p.currentGame == g) bootSlots().renderInterface();
  testingStep(p);
}

// The game has exited: everything built for it goes, and the page either
// closes or offers a new start.
void onGameExit() {
  Page& p = bootPage();
  std::shared_ptr<game::Game> ended = std::move(p.currentGame);
  if (p.loop) p.loop->stop();
  page::cancelAnimationFrame(p.repaintFrame);
  bootSlots().stopMusic();
  removeSpeechKeys(p);
  menus::bindModalInput(nullptr);
  if (p.input) p.input->dispose();
  bootSlots().disposeInterface();
  // The game and its input are let go once the exit's own calls are done.
  page::queueMicrotask([ended, input = std::shared_ptr<input::InputState>(std::move(p.input)),
                        loop = std::shared_ptr<core::FixedStepLoop>(std::move(p.loop))]() mutable {
    ended.reset();
    loop.reset();
    input.reset();
  });
  if (page::hasHost()) {
    core::detach(closeApp());
    return;
  }
  setHidden("start", false);
  setHidden("intro", false);
  if (auto start = page::getElementById("start")) page::focusElement(*start);
}

}  // namespace

core::Task<void> startGame() {
  Page& p = bootPage();
  if (p.starting || p.currentGame) co_return;
  p.starting = true;
  // 1.
  setHidden("start", true);
  setHidden("intro", true);
  // 2. Inside the host its speech takes over, once it is known which.
  if (page::hasHost()) co_await connectSpeech();
  // 3.
  co_await p.storeLoaded;
  // 4.
  game::engineWiring();
  speech::attachSpeechToPage();
  if (!p.folderRead) say("game.save.folderUnreadable");
  // 5.
  saves::setStoreWriteErrorHandler([](const std::string& key, const std::string& error) {
    page::consoleError("Couldn't write " + key + ": " + error);
    say("game.save.diskWriteFailed", {{"reason", error}});
  });
  // 6.
  if (!p.statusFollowed) {
    p.statusFollowed = true;
    speech::speechManager().onStatus(updateSpeechStatus);
    if (page::hasSpeechSynthesis()) page::addVoicesChangedListener(updateSpeechStatus);
  }
  updateSpeechStatus();
  audio::soundEngine().unlock();
  // 7.
  p.input = std::make_unique<input::InputState>();
  p.input->attach();
  menus::bindModalInput(p.input.get());
  co_await p.touchBridgeReady;
  // 8.
  p.currentGame = std::make_shared<game::Game>(*p.input);
  game::Game& g = *p.currentGame;
  // 9.
  if (!speech::speechManager().directPlay()) {
    InterfaceQuestions questions;
    questions.firstPersonPicture = [] { return saves::viewFlags().view && saves::viewFlags().firstPerson; };
    questions.touchPlay = [] { return saves::isTouchPlay(); };
    bootSlots().createGameInterface(g, std::move(questions));
  }
  // 10.
  installSpeechKeys(p);
  installPads(p);
  // 11.
  p.loop = std::make_unique<core::FixedStepLoop>(gameStep);
  // 12.
  g.onExit = onGameExit;
  // 13. A failure here is a crash, and the loop never starts.
  std::exception_ptr failure;
  try {
    g.initialize();
    bootSlots().renderInterface();
    offerDirectTouch(p);
  } catch (...) {
    failure = std::current_exception();
  }
  p.starting = false;
  if (failure) {
    g.crash(failure);
    co_return;
  }
  p.loop->start();
  p.repaintFrame = page::requestAnimationFrame(repaint);
}

void armStartButton() {
  if (auto start = page::getElementById("start"))
    page::addClickListener(*start, [](page::Element) { core::detach(startGame()); });
  // Enter while the button is shown (and no dialog has the keys). Its
  // default is prevented: the browser would otherwise press whichever
  // button has the focus once the game is up (the interface's first), and
  // that press would skip the intro.
  page::addKeyDownListener(page::KeyPhase::Capture, [](const page::KeyEvent& e, page::KeyDecision& decision) {
    auto start = page::getElementById("start");
    if (e.key == "Enter" && !e.repeat && start && !start->hidden() && !menus::modalOpen()) {
      decision.preventDefault = true;
      core::detach(startGame());
    }
  });
}

}  // namespace boot
