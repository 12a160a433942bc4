#include "boot/boot_slots.h"

#include "core/global_reset.h"

namespace boot {
namespace {

std::unique_ptr<BootSlots>& slots() {
  static auto s = std::make_unique<BootSlots>();
  return s;
}

const core::ResetHook kReset([] { slots() = std::make_unique<BootSlots>(); });

}  // namespace

BootSlots& bootSlots() { return *slots(); }

}  // namespace boot
