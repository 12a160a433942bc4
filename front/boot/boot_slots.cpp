#include "boot/boot_slots.h"

#include "boot/interface_slots.h"
#include "boot/music_slots.h"
#include "boot/picture_slots.h"
#include "boot/touch_slots.h"
#include "core/global_reset.h"

namespace boot {
namespace {

// Fresh slots with those of the subsystems built so far filled.
std::unique_ptr<BootSlots> freshSlots() {
  auto s = std::make_unique<BootSlots>();
  fillInterfaceSlots(*s);
  fillMusicSlots(*s);
  fillPictureSlots(*s);
  fillTouchSlots(*s);
  return s;
}

std::unique_ptr<BootSlots>& slots() {
  static auto s = freshSlots();
  return s;
}

const core::ResetHook kReset([] { slots() = freshSlots(); });

}  // namespace

BootSlots& bootSlots() { return *slots(); }

}  // namespace boot
