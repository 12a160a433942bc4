#include "boot/boot.h"
#include "boot/closing.h"
#include "boot/store_connection.h"

#include <stdexcept>

#include "actors/page_tests.h"
#include "audio/page_tests.h"
#include "dungeon/blueprint_reader.h"
#include "input/page_tests.h"
#include "items/maker_page_tests.h"
#include "items/page_tests.h"
#include "menus/page_tests.h"
#include "page/clock.h"
#include "page/console.h"
#include "page/document.h"
#include "page/host.h"
#include "page/host_traits.h"
#include "page/testing.h"
#include "speech/page_binding.h"
#include "ui/page_texts.h"

namespace boot {
namespace {

void step(Page& p, double stepMs) {
  p.steps += 1;
  if (!p.testing) return;
  // Until the game attaches its input, the page tests' input is updated
  // first in the step, where the game's will be.
  input::stepPageTests();
  if (p.steps == 1) page::setTestingValue("firstStepAt", page::now());
  page::setTestingValue("steps", p.steps);
}

}  // namespace

Page& onModuleLoad() {
  static Page p;
  p.testing = page::queryParameter("testing").value_or("") == "1";
  // "app" stays inert only where the screen reader would otherwise read it
  // before the game is ready.
  if (auto app = page::getElementById("app")) {
    if (page::hostTraits().appInertAtLoad) {
      app->setAttribute("inert", "");
    } else {
      app->removeAttribute("inert");
    }
  }
  ui::bindPageTexts();
  // The hand-drawn floors in the data; one with problems is reported and left out.
  dungeon::registerEmbeddedBlueprints();
  if (page::hasHost()) {
    p.pendingStoreLoad = connectNativeStore();
    installCloseHandler();
  }
  speech::startPageSpeech(ui::pageText("title"));
  p.loop = std::make_unique<core::FixedStepLoop>([](double ms) { step(p, ms); });
  p.loop->start();
  if (p.testing) {
    audio::exposeToPageTests();
    input::exposeToPageTests();
    menus::exposeToPageTests();
    actors::exposeToPageTests();
    items::exposeToPageTests();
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
