#include "boot/boot.h"

#include <stdexcept>

#include "actors/page_tests.h"
#include "audio/page_tests.h"
#include "boot/background.h"
#include "boot/boot_slots.h"
#include "boot/closing.h"
#include "boot/page_tests.h"
#include "boot/picture_slots.h"
#include "boot/start_game.h"
#include "boot/store_connection.h"
#include "boot/touch_bridge.h"
#include "boot/view_binding.h"
#include "core/global_reset.h"
#include "dungeon/blueprint_reader.h"
#include "input/page_tests.h"
#include "items/maker_page_tests.h"
#include "items/page_tests.h"
#include "magic/page_tests.h"
#include "menus/page_tests.h"
#include "page/clock.h"
#include "page/document.h"
#include "page/host.h"
#include "page/host_traits.h"
#include "page/testing.h"
#include "saves/host_flags.h"
#include "saves/page_tests.h"
#include "speech/page_binding.h"
#include "ui/page_texts.h"

namespace boot {
namespace {

std::unique_ptr<Page>& slot() {
  static auto p = std::make_unique<Page>();
  return p;
}

const core::ResetHook kReset([] { slot() = std::make_unique<Page>(); });

}  // namespace

Page& bootPage() { return *slot(); }

void testingStep(Page& p) {
  if (!p.testing) return;
  // The page tests' own input is updated after the game's.
  input::stepPageTests();
  if (p.steps == 1) page::setTestingValue("firstStepAt", page::now());
  page::setTestingValue("steps", p.steps);
}

Page& onModuleLoad() {
  Page& p = bootPage();
  p.testing = page::queryParameter("testing").value_or("") == "1";
  ui::bindPageTexts();
  // Lines said before a game starts (a warning, a page test's dialog) reach
  // the transcript and the live region too.
  speech::attachSpeechToPage();
  ui::DungeonViewOptions view;
  view.portrait = view.fill = saves::isMobile();
  p.picture = bootSlots().createDungeonView(view);
  bindViewFlags(p);
  if (page::hasHost()) {
    startStoreLoad(p);
    installClipboardAdapter();
  }
  installBackgroundHandlers(p);
  if (page::hasHost()) installCloseHandler();
  if (saves::isMobile()) createTouchPlay(p);
  // "app" stays inert only where the screen reader would otherwise read it
  // before the game is ready.
  if (auto app = page::getElementById("app")) {
    if (page::hostTraits().appInertAtLoad) {
      app->setAttribute("inert", "");
    } else {
      app->removeAttribute("inert");
    }
  }
  wireDirectTouchButton(p);
  startTouchBridge(p);
  // The hand-drawn floors in the data; one with problems is reported and left out.
  dungeon::registerEmbeddedBlueprints();
  if (page::hasHost()) {
    core::detach(startGame());
  } else {
    armStartButton();
  }
  if (p.testing) {
    audio::exposeToPageTests();
    input::exposeToPageTests();
    menus::exposeToPageTests();
    actors::exposeToPageTests();
    items::exposeToPageTests();
    exposeGameToPageTests();
    exposePictureToPageTests(p);
    saves::exposeToPageTests();
    magic::exposeToPageTests();
    items::exposeMakerToPageTests();
    page::setTestingValue("booted", 1);
    speech::exposeSpeechForTesting();
    // Page tests check that an exception escaping a page callback is
    // reported and leaves the module running.
    if (page::queryParameter("selfcheck").value_or("") == "throw") {
      page::setTimeout([] { throw std::runtime_error("self-check: a callback threw"); }, 0);
    }
  }
  return p;
}

}  // namespace boot
