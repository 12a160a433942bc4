/*
 * Answers pad reads from one shared script set by tests, and counts the reads whatever they
 * return.
 */
#include "page/sim/gamepads.h"

#include "page/sim/loop.h"

namespace page {
namespace {

struct Pads {
  PadSupport support = PadSupport::None;
  std::vector<PadState> pads;
  int reads = 0;
};

Pads& pads() {
  static Pads p;
  return p;
}

}  // namespace

PadReading readGamepads() {
  ++pads().reads;
  PadReading r;
  r.support = pads().support;
  // Pads set earlier stay stored while support is not Ok but are left out of the reading; setting
  // support back to Ok shows them again.
  if (r.support == PadSupport::Ok) r.pads = pads().pads;
  return r;
}

namespace sim {

void setGamepads(std::vector<PadState> list) {
  // Setting pads turns support on, so a test that wants another support value has to set it after
  // this call.
  pads().support = PadSupport::Ok;
  pads().pads = std::move(list);
}

void setGamepadSupport(PadSupport support) { pads().support = support; }

int gamepadReads() { return pads().reads; }

PadState standardPad(int32_t index, const std::string& id) {
  PadState p;
  p.index = index;
  p.id = id;
  p.standard = true;
  p.buttons.resize(17);
  p.axes.assign(4, 0.0);
  return p;
}

namespace detail {
void resetGamepads() { pads() = Pads{}; }
}  // namespace detail

}  // namespace sim
}  // namespace page
