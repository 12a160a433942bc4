#include "boot/interface_slots.h"

#include <memory>

#include "boot/boot_slots.h"
#include "core/global_reset.h"
#include "ui/game_interface.h"

namespace boot {
namespace {

// The interface of the running game; none between games and in direct
// play, where the page is stripped.
std::unique_ptr<ui::GameInterface>& current() {
  static std::unique_ptr<ui::GameInterface> ui;
  return ui;
}

// The page and the game it was built over are gone by now.
const core::ResetHook kReset([] {
  if (current()) current()->abandon();
  current().reset();
});

}  // namespace

void fillInterfaceSlots(BootSlots& slots) {
  slots.createGameInterface.fill([](game::Game& game, InterfaceQuestions questions) {
    if (current()) current()->dispose();
    current() = std::make_unique<ui::GameInterface>(game, std::move(questions.firstPersonPicture),
                                                     std::move(questions.touchPlay));
  });
  slots.renderInterface.fill([] {
    if (current()) current()->render();
  });
  slots.disposeInterface.fill([] {
    if (!current()) return;
    current()->dispose();
    current().reset();
  });
}

}  // namespace boot
